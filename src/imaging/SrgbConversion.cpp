// Colours of an embedded profile turned into sRGB, for the screen: the matrix-shaper fast path
// where the profile allows it, lcms2's general transform otherwise.
#include "imaging/ColourProfile.h"
#include "imaging/MatrixShaper.h"
#include "imaging/ParallelRows.h"

#include <lcms2.h>

#include <list>
#include <memory>
#include <mutex>

namespace imaging {
namespace {

struct ProfileFree {
    void operator()(void* p) const { cmsCloseProfile(p); }
};
using ProfileHandle = std::unique_ptr<void, ProfileFree>;

struct TransformFree {
    void operator()(void* t) const { cmsDeleteTransform(t); }
};
using TransformHandle = std::unique_ptr<void, TransformFree>;

// The byte layouts we convert: 24-bit pictures (B, G, R) into RGB32 for the screen or in
// place, and 32-bit ones (B, G, R, A) with their alpha.
enum class Layout { BgrToBgrx, BgrToBgr, BgraToBgra };

// Without the 1-pixel cache a transform may run on several threads at once.
constexpr cmsUInt32Number kFlags = cmsFLAGS_NOCACHE;

TransformHandle makeTransform(void* source, Layout layout)
{
    const ProfileHandle srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return {};
    switch (layout) {
    case Layout::BgrToBgrx:
        return TransformHandle(cmsCreateTransform(source, TYPE_BGR_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL, kFlags));
    case Layout::BgrToBgr:
        return TransformHandle(cmsCreateTransform(source, TYPE_BGR_8, srgb.get(), TYPE_BGR_8, INTENT_PERCEPTUAL, kFlags));
    case Layout::BgraToBgra:
        return TransformHandle(cmsCreateTransform(source, TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL,
                                                  kFlags | cmsFLAGS_COPY_ALPHA));
    }
    return {};
}

// How one profile's colours reach sRGB, made once and kept.
class Conversion {
public:
    // The cache outlives the caller's bytes, which may be a view of someone else's memory
    // (QByteArray::fromRawData), so the key is a copy of its own.
    explicit Conversion(const QByteArray& profile) : profile_(profile.constData(), profile.size())
    {
        const ProfileHandle handle(cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size())));
        if (!handle || cmsGetColorSpace(handle.get()) != cmsSigRgbData)
            return;
        shaper_ = colour::MatrixShaper::fromProfile(handle.get());
        if (shaper_) {
            usable_ = true;
            identity_ = shaper_->isIdentity();
            return;
        }
        for (Layout layout : {Layout::BgrToBgrx, Layout::BgrToBgr, Layout::BgraToBgra})
            transforms_[int(layout)] = makeTransform(handle.get(), layout);
        usable_ = transforms_[0] && transforms_[1] && transforms_[2];
    }

    const QByteArray& profile() const { return profile_; }
    bool usable() const { return usable_; }
    // An sRGB profile: the colours are shown as they are.
    bool identity() const { return identity_; }

    void convertRow(Layout layout, const uchar* in, uchar* out, int width) const
    {
        if (shaper_) {
            const int inStep = layout == Layout::BgraToBgra ? 4 : 3;
            const int outStep = layout == Layout::BgrToBgr ? 3 : 4;
            shaper_->convertRow(in, inStep, out, outStep, width);
            return;
        }
        if (layout == Layout::BgrToBgrx) // lcms2 leaves the unused fourth byte alone
            for (int x = 0; x < width; ++x)
                out[4 * x + 3] = 255;
        cmsDoTransform(transforms_[int(layout)].get(), in, out, cmsUInt32Number(width));
    }

private:
    QByteArray profile_;
    bool usable_ = false;
    bool identity_ = false;
    std::unique_ptr<colour::MatrixShaper> shaper_;
    TransformHandle transforms_[3];
};

// The last few profiles' conversions; pictures of one camera share one.
class ConversionCache {
public:
    // The conversion, or nullptr when the profile cannot be used. A caller holds the returned
    // conversion while it converts, so the cache may drop it meanwhile.
    std::shared_ptr<const Conversion> conversionFor(const QByteArray& profile)
    {
        if (profile.isEmpty())
            return nullptr;
        const std::lock_guard lock(mutex_);
        std::shared_ptr<const Conversion> found;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->profile() == profile) {
                found = *it;
                entries_.erase(it);
                break;
            }
        if (!found)
            found = std::make_shared<const Conversion>(profile);
        entries_.push_front(found);
        if (entries_.size() > kKept)
            entries_.pop_back();
        return found->usable() ? found : nullptr;
    }

private:
    static constexpr size_t kKept = 8;
    std::mutex mutex_;
    std::list<std::shared_ptr<const Conversion>> entries_;
};

// lcms2 reports a damaged profile on stderr unless told otherwise; we only need the failure.
void quietErrors(cmsContext, cmsUInt32Number, const char*) {}

ConversionCache& cache()
{
    static const bool quiet = (cmsSetLogErrorHandler(quietErrors), true);
    (void)quiet;
    static ConversionCache instance;
    return instance;
}

// Rows are split over threads; their addresses are taken here, since QImage's own bookkeeping
// is not for several threads.
void convertRows(const Conversion& conversion, Layout layout, const uchar* in, qsizetype inLine, uchar* out,
                 qsizetype outLine, int width, int height)
{
    parallelRows(height, qsizetype(width) * 12, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            conversion.convertRow(layout, in + y * inLine, out + y * outLine, width);
    });
}

} // namespace

bool isUsableRgbProfile(const QByteArray& iccProfile)
{
    return cache().conversionFor(iccProfile) != nullptr;
}

bool needsSrgbConversion(const QByteArray& iccProfile)
{
    const std::shared_ptr<const Conversion> conversion = cache().conversionFor(iccProfile);
    return conversion && !conversion->identity();
}

void convertDisplayImageToSrgb(QImage& image, const QByteArray& iccProfile)
{
    const std::shared_ptr<const Conversion> conversion = cache().conversionFor(iccProfile);
    if (!conversion || conversion->identity() || image.isNull())
        return;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    uchar* rows = image.bits();
    // RGB32's fourth byte is 255, so both formats go as B, G, R, A, in place.
    convertRows(*conversion, Layout::BgraToBgra, rows, image.bytesPerLine(), rows, image.bytesPerLine(), image.width(),
                image.height());
}

QImage toSrgbDisplayImage(const Picture& picture, const QByteArray& iccProfile)
{
    const int bits = picture.bitsPerPixel();
    const std::shared_ptr<const Conversion> conversion =
        bits == 24 || bits == 32 ? cache().conversionFor(iccProfile) : nullptr;
    if (!conversion || conversion->identity())
        return picture.toDisplayImage();
    QImage to(picture.size(), bits == 24 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (to.isNull())
        return picture.toDisplayImage();
    const QImage& from = picture.image();
    convertRows(*conversion, bits == 24 ? Layout::BgrToBgrx : Layout::BgraToBgra, from.constBits(),
                from.bytesPerLine(), to.bits(), to.bytesPerLine(), picture.width(), picture.height());
    return to;
}

bool convertToSrgb(Picture& picture, const QByteArray& iccProfile)
{
    const int bits = picture.bitsPerPixel();
    const std::shared_ptr<const Conversion> conversion =
        bits == 24 || bits == 32 ? cache().conversionFor(iccProfile) : nullptr;
    if (!conversion)
        return false;
    if (conversion->identity())
        return true;
    picture.detach();
    uchar* rows = picture.scanLine(0);
    // In place: each pixel is read before it is written.
    convertRows(*conversion, bits == 24 ? Layout::BgrToBgr : Layout::BgraToBgra, rows, picture.bytesPerLine(), rows,
                picture.bytesPerLine(), picture.width(), picture.height());
    return true;
}

} // namespace imaging
