#pragma once
// Marks a loop function to be compiled twice, for AVX2 and for the baseline instruction set, with
// the processor's form chosen at load time (GCC's target clones; other compilers get the baseline
// form). AVX2 alone brings no fused multiply-add, so float operations round as written and both
// forms give the same values; integer loops give the same bytes anyway.

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KORVANI_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KORVANI_WIDE_VECTORS
#endif
