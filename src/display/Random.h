#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace display {

// The game's one uniform random source; seedable so scripts and tests replay exactly.
class Random {
  public:
    static Random& main();
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform in [0, 1).
    double next() { return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform integer in [0, n); 0 when n <= 0.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n); }
    // `count` distinct integers of [0, n) in the order drawn (at most n of them): a deal.
    std::vector<int> distinct(int count, int n);

  private:
    std::mt19937_64 gen_{20261230};
};

} // namespace display
