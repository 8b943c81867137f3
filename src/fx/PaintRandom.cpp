#include "fx/PaintRandom.h"

#include <cstring>

namespace fx {

// Four draws side by side in 64-bit lanes. AVX-512 has the 64-bit multiply the steps need; AVX2
// and the baseline build it from 32-bit ones, which is slower but gives the same values.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define RANDOM_WIDE_VECTORS __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define RANDOM_WIDE_VECTORS
#endif

namespace {
using Lanes = std::uint64_t __attribute__((vector_size(32)));
using SignedLanes = std::int64_t __attribute__((vector_size(32)));
using Values = std::int32_t __attribute__((vector_size(16)));
} // namespace

// The values of the `count` draws after `state` (a multiple of 4) as operator()(n) takes them;
// false when one of the draws would have been rejected, and out is then of no use.
RANDOM_WIDE_VECTORS bool PaintRandom::fillWithoutRejection(std::uint64_t state, std::uint32_t n, std::int32_t* out,
                                                           int count)
{
    const std::uint32_t threshold = -n % n;
    Lanes z = {state + kStep, state + 2 * kStep, state + 3 * kStep, state + 4 * kStep};
    SignedLanes rejected = {};
    for (int k = 0; k < count; k += 4) {
        Lanes x = z;
        z += 4 * kStep;
        x = (x ^ (x >> 30)) * kMix1;
        x = (x ^ (x >> 27)) * kMix2;
        const Lanes m = ((x ^ (x >> 31)) >> 32) * n;
        rejected |= (m & 0xffffffffu) < threshold;
        const Values values = __builtin_convertvector(m >> 32, Values);
        std::memcpy(out + k, &values, sizeof values);
    }
    return !(rejected[0] | rejected[1] | rejected[2] | rejected[3]);
}

void PaintRandom::fill(int n, std::int32_t* out, int count)
{
    int done = 0;
    if (n > 0 && count >= 4 && fillWithoutRejection(state_, static_cast<std::uint32_t>(n), out, count & ~3)) {
        done = count & ~3;
        skip(done);
    }
    for (int i = done; i < count; ++i)
        out[i] = (*this)(n);
}

} // namespace fx
