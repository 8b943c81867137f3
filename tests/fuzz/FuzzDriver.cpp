// Replays a deterministic stream of inputs into a fuzz target when libFuzzer is not in use:
// seeds from the target (if it offers any), then random bytes and mutations of the seeds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional: the target fills `seeds` with well-formed inputs worth mutating.
extern "C" __attribute__((weak)) void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds);

int main(int argc, char** argv)
{
    const long iterations = argc > 1 ? std::atol(argv[1]) : 10000;
    std::vector<std::vector<uint8_t>> seeds;
    if (KorvaniFuzzSeeds)
        KorvaniFuzzSeeds(&seeds);
    for (const auto& s : seeds)
        LLVMFuzzerTestOneInput(s.data(), s.size());

    std::mt19937 rng(12345);
    for (long i = 0; i < iterations; ++i) {
        std::vector<uint8_t> input;
        if (!seeds.empty() && (i % 4) != 0) {
            input = seeds[rng() % seeds.size()];
            const int edits = 1 + int(rng() % 8);
            for (int e = 0; e < edits && !input.empty(); ++e) {
                const size_t pos = rng() % input.size();
                switch (rng() % 4) {
                case 0: input[pos] = uint8_t(rng()); break;
                case 1: input[pos] ^= uint8_t(1u << (rng() % 8)); break;
                case 2: input.resize(pos); break;
                case 3: input[pos] = uint8_t(rng() % 2 ? 0xff : 0x00); break;
                }
            }
        } else {
            input.resize(rng() % 512);
            for (auto& b : input)
                b = uint8_t(rng());
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%ld inputs replayed without a fault\n", iterations + long(seeds.size()));
    return 0;
}
