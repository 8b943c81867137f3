// A decoding library of the wrong internal version, for the loader's refusal.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int RAWDECODE_Version(int32_t* version)
{
    *version = 5;
    return 0;
}
