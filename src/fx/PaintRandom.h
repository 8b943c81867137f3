#pragma once
// The pseudo-random generator behind the noise effects: a seedable 64-bit counter generator
// (splitmix64 steps). One instance belongs to one caller; it is not shared between threads, so
// a given seed always yields the same sequence.

#include <cstdint>

namespace fx {

class PaintRandom {
public:
    static constexpr std::uint64_t defaultSeed = 0x4b6f7276616e6931ull;

    explicit PaintRandom(std::uint64_t seed = defaultSeed) : state_(seed) {}

    // A uniform integer in 0..n-1; 0 when n is 0 or less, without drawing.
    int operator()(int n)
    {
        if (n <= 0)
            return 0;
        // Multiply-shift with rejection of the short remainder keeps every value equally likely.
        const std::uint64_t range = static_cast<std::uint32_t>(n);
        std::uint64_t m = static_cast<std::uint64_t>(next32()) * range;
        auto low = static_cast<std::uint32_t>(m);
        if (low < range) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-static_cast<std::uint32_t>(range)) % range;
            while (low < threshold) {
                m = static_cast<std::uint64_t>(next32()) * range;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<int>(m >> 32);
    }

    // What `count` calls of operator()(n) would return, into out; several draws at a time.
    void fill(int n, std::int32_t* out, int count);

    // The state after `count` more draws, in one step. A value in operator() takes one draw
    // unless it is rejected and drawn again, which happens with a chance below n / 2^32.
    void skip(std::uint64_t count) { state_ += count * kStep; }

    bool operator==(const PaintRandom&) const = default;

private:
    std::uint32_t next32()
    {
        std::uint64_t z = (state_ += kStep);
        z = (z ^ (z >> 30)) * kMix1;
        z = (z ^ (z >> 27)) * kMix2;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    static bool fillWithoutRejection(std::uint64_t state, std::uint32_t n, std::int32_t* out, int count);

    static constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15ull;
    static constexpr std::uint64_t kMix1 = 0xbf58476d1ce4e5b9ull;
    static constexpr std::uint64_t kMix2 = 0x94d049bb133111ebull;
    std::uint64_t state_;
};

} // namespace fx
