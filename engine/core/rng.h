#pragma once
// Seedable PCG32 random numbers with our own distributions: the standard
// library's distributions differ between libstdc++ and libc++, and the same
// seed must give the same game everywhere.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace engine {

class Rng {
  public:
    static constexpr uint64_t DEFAULT_STREAM = 0xda3e39cb94b95bdbULL;

    explicit Rng(uint64_t seed = 0, uint64_t stream = DEFAULT_STREAM) { this->seed(seed, stream); }

    void seed(uint64_t seed, uint64_t stream = DEFAULT_STREAM);

    uint32_t next_u32();
    uint64_t next_u64();

    // Uniform whole number in [a, b]; the bounds may come in either order.
    int64_t randi_range(int64_t a, int64_t b);
    // Uniform in [0, 1).
    double randf();
    // Uniform in [a, b).
    double randf_range(double a, double b);
    // Normally distributed (Box-Muller over our own uniform draws, so every
    // platform gives the same values); each call takes two uniform draws.
    double randfn(double mean = 0.0, double deviation = 1.0);
    // True with probability p (p <= 0 never, p >= 1 always).
    bool chance(double p);
    // Index drawn in proportion to the weights; negative weights count as 0.
    // -1 when nothing has weight.
    int weighted_index(std::span<const double> weights);

    template <class RandomIt>
    void shuffle(RandomIt first, RandomIt last) {
        const auto n = last - first;
        for (auto i = n - 1; i > 0; --i) {
            auto j = static_cast<decltype(i)>(randi_range(0, static_cast<int64_t>(i)));
            using std::swap;
            swap(first[i], first[j]);
        }
    }
    template <class Container>
    void shuffle(Container& c) {
        shuffle(std::begin(c), std::end(c));
    }

    // The whole generator state, to put a sequence aside and resume it.
    struct State {
        uint64_t state;
        uint64_t inc;
        bool operator==(const State&) const = default;
    };
    State state() const { return {state_, inc_}; }
    void set_state(State s) {
        state_ = s.state;
        inc_ = s.inc | 1u;
    }

  private:
    // Uniform in [0, bound) without modulo bias.
    uint64_t below(uint64_t bound);

    uint64_t state_ = 0;
    uint64_t inc_ = 1;
};

}  // namespace engine
