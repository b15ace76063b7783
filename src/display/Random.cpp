#include "display/Random.h"

namespace display {

Random& Random::main() {
    static Random r;
    return r;
}

} // namespace display
