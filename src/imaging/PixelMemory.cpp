#include "imaging/PixelMemory.h"

#include <QColorSpace>

#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace imaging {
namespace {

// Below this the ordinary allocator serves the picture: a mapping of its own would cost more.
constexpr std::size_t kLargeBytes = std::size_t(4) << 20;
// Mappings are made in whole steps of this, so pictures of nearly the same size share them.
constexpr std::size_t kStep = std::size_t(64) << 10;

struct Mapping {
    void* start;
    std::size_t length;
};

// `length` bytes of fresh memory, or null.
Mapping* map(std::size_t length)
{
    void* start = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return nullptr;
    return new Mapping{start, length};
}

// The last freed mappings, kept for the next pictures of about their size: a program that makes
// picture after picture (a copy per step, a result per effect) writes into pages already there,
// as it would with memory the ordinary allocator keeps.
class KeptMappings {
public:
    Mapping* take(std::size_t length)
    {
        const std::lock_guard lock(mutex_);
        auto best = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if ((*it)->length >= length && (*it)->length <= 2 * length
                && (best == kept_.end() || (*it)->length < (*best)->length))
                best = it;
        }
        if (best == kept_.end())
            return nullptr;
        Mapping* found = *best;
        kept_.erase(best);
        return found;
    }

    void give(Mapping* mapping)
    {
        Mapping* dropped = nullptr;
        {
            const std::lock_guard lock(mutex_);
            if (kept_.size() == kKept) {
                dropped = kept_.front();
                kept_.erase(kept_.begin());
            }
            kept_.push_back(mapping);
        }
        if (dropped) {
            ::munmap(dropped->start, dropped->length);
            delete dropped;
        }
    }

private:
    static constexpr std::size_t kKept = 2;
    std::mutex mutex_;
    std::vector<Mapping*> kept_;
};

// Never destroyed: pictures may still be freed while the program exits.
KeptMappings& keptMappings()
{
    static auto* kept = new KeptMappings;
    return *kept;
}

void release(void* info)
{
    keptMappings().give(static_cast<Mapping*>(info));
}

} // namespace

QImage uninitialisedImage(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) >> 5) << 2;
    const auto bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (bytes < kLargeBytes)
        return QImage(width, height, format);
    const std::size_t length = (bytes + kStep - 1) / kStep * kStep;
    Mapping* mapping = keptMappings().take(length);
    if (!mapping)
        mapping = map(length);
    if (!mapping)
        return {};
    QImage image(static_cast<uchar*>(mapping->start), width, height, bytesPerLine, format, release, mapping);
    if (image.isNull())
        release(mapping);
    return image;
}

QImage copiedImage(const QImage& source)
{
    if (source.isNull() || std::size_t(source.sizeInBytes()) < kLargeBytes)
        return source.copy();
    QImage copy = uninitialisedImage(source.width(), source.height(), source.format());
    if (copy.isNull())
        return copy;
    std::memcpy(copy.bits(), source.constBits(), std::size_t(source.sizeInBytes()));
    if (!source.colorTable().isEmpty())
        copy.setColorTable(source.colorTable());
    copy.setColorSpace(source.colorSpace());
    copy.setDotsPerMeterX(source.dotsPerMeterX());
    copy.setDotsPerMeterY(source.dotsPerMeterY());
    copy.setOffset(source.offset());
    copy.setDevicePixelRatio(source.devicePixelRatio());
    for (const QString& key : source.textKeys())
        copy.setText(key, source.text(key));
    return copy;
}

} // namespace imaging
