/*
 * Holds the shared generator and deals distinct numbers by a partial shuffle.
 */
#include "display/Random.h"

#include <algorithm>

namespace display {

Random& Random::main() {
    static Random r;
    return r;
}

std::vector<int> Random::distinct(int count, int n) {
    std::vector<int> pool;
    for (int i = 0; i < n; ++i)
        pool.push_back(i);
    // Asking for 5 of 3 gives 3; a negative count or n gives an empty list.
    count = std::clamp(count, 0, std::max(n, 0));
    // The first `count` steps of a Fisher-Yates shuffle.
    for (int i = 0; i < count; ++i)
        std::swap(pool[static_cast<std::size_t>(i)],
                  pool[static_cast<std::size_t>(i + below(n - i))]);
    pool.resize(static_cast<std::size_t>(count));
    return pool;
}

} // namespace display
