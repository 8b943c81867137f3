// Colours of an embedded profile turned into sRGB with lcms2, for the screen.
#include "imaging/ColourProfile.h"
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

// The transforms of one profile, made when first asked for.
struct ProfileTransforms {
    QByteArray profile;
    bool usable = false;
    TransformHandle transforms[3];
};

// Without the 1-pixel cache a transform may run on several threads at once.
constexpr cmsUInt32Number kFlags = cmsFLAGS_NOCACHE;

TransformHandle makeTransform(const QByteArray& profile, Layout layout)
{
    const ProfileHandle source(cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size())));
    const ProfileHandle srgb(cmsCreate_sRGBProfile());
    if (!source || !srgb)
        return {};
    switch (layout) {
    case Layout::BgrToBgrx:
        return TransformHandle(cmsCreateTransform(source.get(), TYPE_BGR_8, srgb.get(), TYPE_BGRA_8,
                                                  INTENT_PERCEPTUAL, kFlags));
    case Layout::BgrToBgr:
        return TransformHandle(cmsCreateTransform(source.get(), TYPE_BGR_8, srgb.get(), TYPE_BGR_8,
                                                  INTENT_PERCEPTUAL, kFlags));
    case Layout::BgraToBgra:
        return TransformHandle(cmsCreateTransform(source.get(), TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8,
                                                  INTENT_PERCEPTUAL, kFlags | cmsFLAGS_COPY_ALPHA));
    }
    return {};
}

bool rgbProfile(const QByteArray& profile)
{
    if (profile.isEmpty())
        return false;
    const ProfileHandle handle(cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size())));
    return handle && cmsGetColorSpace(handle.get()) == cmsSigRgbData;
}

// The last few profiles' transforms; pictures of one camera share one.
class TransformCache {
public:
    // The transform, or nullptr when the profile cannot be used. Transforms live as long as the
    // cache keeps their profile: a caller holds the returned entry while it converts.
    std::shared_ptr<ProfileTransforms> entryFor(const QByteArray& profile, Layout layout)
    {
        const std::lock_guard lock(mutex_);
        std::shared_ptr<ProfileTransforms> entry;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->profile == profile) {
                entry = *it;
                entries_.erase(it);
                break;
            }
        if (!entry) {
            entry = std::make_shared<ProfileTransforms>();
            entry->profile = profile;
            entry->usable = rgbProfile(profile);
        }
        entries_.push_front(entry);
        if (entries_.size() > kKept)
            entries_.pop_back();
        TransformHandle& transform = entry->transforms[int(layout)];
        if (entry->usable && !transform)
            transform = makeTransform(profile, layout);
        return entry->usable && transform ? entry : nullptr;
    }

private:
    static constexpr size_t kKept = 8;
    std::mutex mutex_;
    std::list<std::shared_ptr<ProfileTransforms>> entries_;
};

TransformCache& cache()
{
    static TransformCache instance;
    return instance;
}

// lcms2 reports a damaged profile on stderr unless told otherwise; we only need the failure.
void quietErrors(cmsContext, cmsUInt32Number, const char*) {}
const bool kQuiet = (cmsSetLogErrorHandler(quietErrors), true);

void transformRows(void* transform, const QImage& from, QImage& to, int width, int height)
{
    // Row addresses are taken here: QImage's own bookkeeping is not for several threads.
    const uchar* in = from.constBits();
    uchar* out = to.bits();
    const qsizetype inLine = from.bytesPerLine();
    const qsizetype outLine = to.bytesPerLine();
    parallelRows(height, qsizetype(width) * 12, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            cmsDoTransform(transform, in + y * inLine, out + y * outLine, cmsUInt32Number(width));
    });
}

} // namespace

bool isUsableRgbProfile(const QByteArray& iccProfile)
{
    (void)kQuiet;
    return !iccProfile.isEmpty() && cache().entryFor(iccProfile, Layout::BgrToBgr) != nullptr;
}

QImage toSrgbDisplayImage(const Picture& picture, const QByteArray& iccProfile)
{
    (void)kQuiet;
    const int bits = picture.bitsPerPixel();
    if (iccProfile.isEmpty() || (bits != 24 && bits != 32))
        return picture.toDisplayImage();
    const Layout layout = bits == 24 ? Layout::BgrToBgrx : Layout::BgraToBgra;
    const std::shared_ptr<ProfileTransforms> entry = cache().entryFor(iccProfile, layout);
    if (!entry)
        return picture.toDisplayImage();
    const QImage& from = picture.image();
    QImage to(picture.size(), bits == 24 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (to.isNull())
        return picture.toDisplayImage();
    if (bits == 24)
        to.fill(0xFF000000); // lcms2 leaves the unused fourth byte alone
    transformRows(entry->transforms[int(layout)].get(), from, to, picture.width(), picture.height());
    return to;
}

bool convertToSrgb(Picture& picture, const QByteArray& iccProfile)
{
    (void)kQuiet;
    const int bits = picture.bitsPerPixel();
    if (iccProfile.isEmpty() || (bits != 24 && bits != 32))
        return false;
    const Layout layout = bits == 24 ? Layout::BgrToBgr : Layout::BgraToBgra;
    const std::shared_ptr<ProfileTransforms> entry = cache().entryFor(iccProfile, layout);
    if (!entry)
        return false;
    picture.detach();
    // In place: each row is read whole before it is written.
    void* transform = entry->transforms[int(layout)].get();
    const int width = picture.width();
    parallelRows(picture.height(), qsizetype(width) * 12, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar* row = picture.scanLine(y);
            cmsDoTransform(transform, row, row, cmsUInt32Number(width));
        }
    });
    return true;
}

} // namespace imaging
