#pragma once
// Internal to the sRGB conversion: the fast path for the common profiles (Display P3, Adobe
// RGB, monitor profiles), which are three tone curves and a 3 x 3 matrix. Their colours go to
// sRGB through a table per input channel, an integer matrix and one output table, as lcms2's
// own optimised path for such profiles does, at a fraction of its general transform's cost.
// Built once per profile; converting is read-only and may run on several threads at once.

#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

namespace imaging::colour {

class MatrixShaper {
public:
    // nullptr unless the profile (an lcms2 profile handle) is an RGB matrix-shaper profile.
    static std::unique_ptr<MatrixShaper> fromProfile(void* profile);

    // One row of `width` pixels; source and target may be the same row. `inStep`/`outStep` are
    // the bytes per pixel (3: B, G, R; 4: B, G, R, A). A fourth output byte is 255 from a
    // 3-byte input and the input's alpha from a 4-byte one.
    void convertRow(const uchar* in, int inStep, uchar* out, int outStep, int width) const;
    // True when every colour comes out as it went in (an sRGB profile): nothing to convert.
    bool isIdentity() const { return identity_; }

private:
    static constexpr int kMatrixShift = 12;
    // Linear light is held in 14 bits: fine enough for a byte of sRGB at the dark end (its first
    // step is 5 units), small enough for the output table to stay in the first-level cache.
    static constexpr int kLinearMax = 16383;
    // Input byte -> linear light, 0..kLinearMax, per channel (red, green, blue).
    std::array<std::array<quint16, 256>, 3> linear_{};
    // Linear sRGB red, green, blue from the source's, scaled by 2^kMatrixShift.
    std::array<std::array<qint32, 3>, 3> matrix_{};
    // Linear light 0..kLinearMax -> sRGB byte.
    std::vector<uchar> encode_;
    bool identity_ = false;
};

} // namespace imaging::colour
