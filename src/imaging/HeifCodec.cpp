// HEIC/HEIF and AVIF through libheif: its HEVC and AV1 decoders read, x265 and aom write.
#include "imaging/CodecSupport.h"
#include "imaging/Geometry.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

namespace imaging {
namespace {

using codec::fail;

// The deleters let unique_ptr release every libheif object on any way out, including when fail
// throws.
struct ContextFree {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleFree {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageFree {
    void operator()(heif_image* i) const { heif_image_release(i); }
};
struct EncoderFree {
    void operator()(heif_encoder* e) const { heif_encoder_release(e); }
};
// One deleter type serves both options structures through overloads.
struct OptionsFree {
    void operator()(heif_decoding_options* o) const { heif_decoding_options_free(o); }
    void operator()(heif_encoding_options* o) const { heif_encoding_options_free(o); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleFree>;
using Image = std::unique_ptr<heif_image, ImageFree>;

// Fails with `what` followed by libheif's message in brackets whenever the call did not succeed.
void check(const heif_error& error, const char* what)
{
    if (error.code != heif_error_Ok)
        fail(std::string(what) + " (" + (error.message ? error.message : "unknown error") + ")");
}

// The file's primary picture; `data` must outlive the handle (it is read without a copy).
struct Primary {
    // Members are destroyed in reverse order, so the handle is released before its context is
    // freed.
    Context context;
    Handle handle;
};

// Each step's failure ends in fail(). A read error and a missing primary picture give the same
// message.
Primary openPrimary(const QByteArray& data)
{
    Primary primary;
    primary.context.reset(heif_context_alloc());
    if (!primary.context)
        fail("the HEIF reader could not start");
    // The side limit keeps a damaged header from asking for more memory than any picture we
    // take; the pixel limit of the request is checked once the size is known.
    heif_context_set_maximum_image_size_limit(primary.context.get(), kMaxPictureSide);
    const heif_error read = heif_context_read_from_memory_without_copy(primary.context.get(), data.constData(),
                                                                        size_t(data.size()), nullptr);
    if (read.code != heif_error_Ok)
        fail("the HEIF file is damaged or holds no picture");
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(primary.context.get(), &handle).code != heif_error_Ok || !handle)
        fail("the HEIF file is damaged or holds no picture");
    primary.handle.reset(handle);
    return primary;
}

bool isAv1(const QByteArray& data)
{
    return detectFormat(data) == FileFormat::Avif;
}

} // namespace

Picture codec::decodeHeif(const QByteArray& data, const DecodeRequest& request)
{
    const Primary primary = openPrimary(data);
    heif_image_handle* handle = primary.handle.get();
    const int width = heif_image_handle_get_width(handle);
    const int height = heif_image_handle_get_height(handle);
    // The side limit is checked first so the message can name the size. checkPictureSize then
    // applies the request's own limits.
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        fail("the picture is too large (" + std::to_string(width) + " x " + std::to_string(height)
             + " pixels; the program takes at most " + std::to_string(kMaxPictureSide) + " pixels a side)");
    checkPictureSize(width, height, request);

    // With alpha the picture is taken as RGBA, so that the 24-bit loader puts transparent areas
    // on white as it does for every format.
    const bool alpha = heif_image_handle_has_alpha_channel(handle);
    std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    // Deeper samples are reduced to 8 bits, so the interleaved plane has one byte per channel.
    options->convert_hdr_to_8bit = 1;
    heif_image* decoded = nullptr;
    check(heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()),
          "the picture data is damaged");
    const Image image(decoded);
    // The grid of a damaged file may decode to another size than its header declares.
    const int w = heif_image_get_width(decoded, heif_channel_interleaved);
    const int h = heif_image_get_height(decoded, heif_channel_interleaved);
    checkPictureSize(w, h, request);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    // A row must hold at least w × 3 or w × 4 bytes. For example, 1000 RGBA pixels need a stride
    // of 4000.
    if (!plane || stride < w * (alpha ? 4 : 3))
        fail("the picture data is damaged");
    // The view over libheif's plane is copied by the conversion before the image is released.
    const QImage view(plane, w, h, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    Picture picture = Picture::fromImage(view, request.bits);
    picture.detach();
    return picture;
}

// Read from the header alone, without decoding. The luma depth is taken as at least 8 bits and
// multiplied by 3 or 4 channels, so 10-bit with alpha gives 40.
PictureInfo codec::heifInfo(const QByteArray& data)
{
    const Primary primary = openPrimary(data);
    heif_image_handle* handle = primary.handle.get();
    PictureInfo info;
    info.format = detectFormat(data);
    info.width = heif_image_handle_get_width(handle);
    info.height = heif_image_handle_get_height(handle);
    const int luma = std::max(8, heif_image_handle_get_luma_bits_per_pixel(handle));
    info.bitsPerPixel = luma * (heif_image_handle_has_alpha_channel(handle) ? 4 : 3);
    info.compression = isAv1(data) ? QStringLiteral("AV1") : QStringLiteral("HEVC");
    return info;
}

// Every failure, including the throws from openPrimary, gives an empty array. Only the "prof" and
// "rICC" kinds carry raw ICC bytes; other kinds, such as nclx colour parameters, give nothing.
QByteArray codec::heifIccProfile(const QByteArray& data)
{
    try {
        const Primary primary = openPrimary(data);
        heif_image_handle* handle = primary.handle.get();
        const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
        if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC)
            return {};
        const size_t size = heif_image_handle_get_raw_color_profile_size(handle);
        // A profile larger than the whole file cannot be genuine, and this check also bounds the
        // allocation.
        if (size == 0 || size > size_t(data.size()))
            return {};
        QByteArray profile(qsizetype(size), Qt::Uninitialized);
        if (heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
            return {};
        return profile;
    } catch (const ImagingError&) {
        return {};
    }
}

namespace {

// libheif's write callback: each chunk is appended to the QByteArray passed as userdata, and
// success is always reported.
heif_error appendTo(heif_context*, const void* data, size_t size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

QByteArray encodeHeifWith(const Picture& picture, heif_compression_format compression,
                          int quality,
                          const EmbeddedData& embedded)
{
    if (picture.isNull())
        fail("there is no picture to encode");
    // Only 32-bit pictures keep alpha. 8-bit and 24-bit ones go through the display image to
    // packed RGB.
    const bool alpha = picture.bitsPerPixel() == 32;
    // Qt lays the picture out as libheif wants it: R, G, B(, A) bytes per pixel.
    const QImage rgb = picture.bitsPerPixel() == 8 || !alpha
        ? picture.toDisplayImage().convertToFormat(QImage::Format_RGB888)
        : picture.image().convertToFormat(QImage::Format_RGBA8888);
    const int width = rgb.width();
    const int height = rgb.height();

    Context context(heif_context_alloc());
    heif_encoder* rawEncoder = nullptr;
    // Which encoders exist depends on how libheif was built; a missing one ends with a message
    // naming the format.
    if (heif_context_get_encoder_for_format(context.get(), compression, &rawEncoder).code != heif_error_Ok
        || !rawEncoder)
        fail(compression == heif_compression_AV1 ? "this system has no AV1 encoder for AVIF files"
                                                 : "this system has no HEVC encoder for HEIC files");
    const std::unique_ptr<heif_encoder, EncoderFree> encoder(rawEncoder);
    check(heif_encoder_set_lossy_quality(encoder.get(), quality), "the encoder refused the quality");
    if (compression == heif_compression_AV1) {
        // aom's default speed takes minutes on a camera picture; 6 is its usual trade.
        heif_encoder_set_parameter_integer(encoder.get(), "speed", 6);
        // hardware_concurrency may return 0, so the count is clamped to between 1 and 16 threads.
        heif_encoder_set_parameter_integer(encoder.get(), "threads",
                                           int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u)));
    } else {
        heif_encoder_set_parameter_string(encoder.get(), "preset", "fast");
    }

    heif_image* rawImage = nullptr;
    check(heif_image_create(width, height, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage),
          "the encoder has no memory for the picture");
    const Image image(rawImage);
    // One interleaved plane of 8 bits per sample, 3 or 4 bytes per pixel as chosen at creation.
    check(heif_image_add_plane(rawImage, heif_channel_interleaved, width, height, 8),
          "the encoder has no memory for the picture");
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(rawImage, heif_channel_interleaved, &stride);
    const qsizetype rowBytes = qsizetype(width) * (alpha ? 4 : 3);
    // Copied row by row because libheif's stride and QImage's may differ; exactly rowBytes bytes
    // are copied from each row.
    for (int y = 0; y < height; ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rowBytes));
    if (!embedded.iccProfile.isEmpty())
        check(heif_image_set_raw_color_profile(rawImage, "prof", embedded.iccProfile.constData(),
                                               size_t(embedded.iccProfile.size())),
              "the colour profile cannot be stored");

    std::unique_ptr<heif_encoding_options, OptionsFree> encoding(heif_encoding_options_alloc());
    heif_image_handle* rawHandle = nullptr;
    check(heif_context_encode_image(context.get(), rawImage, encoder.get(), encoding.get(), &rawHandle),
          "the encoder failed");
    const Handle handle(rawHandle);
    // The camera data is attached to the encoded picture's handle, so it can only be added after
    // encoding.
    if (!embedded.exif.isEmpty())
        check(heif_context_add_exif_metadata(context.get(), rawHandle, embedded.exif.constData(),
                                             int(embedded.exif.size())),
              "the camera data cannot be stored");

    QByteArray bytes;
    // Writer version 1; `bytes` reaches appendTo as its userdata.
    heif_writer writer{1, &appendTo};
    check(heif_context_write(context.get(), &writer, &bytes), "the file cannot be assembled");
    return bytes;
}

} // namespace

QByteArray encodeHeic(const Picture& picture, int quality, const EmbeddedData& embedded)
{
    return encodeHeifWith(picture, heif_compression_HEVC, quality, embedded);
}

QByteArray encodeAvif(const Picture& picture, int quality, const EmbeddedData& embedded)
{
    return encodeHeifWith(picture, heif_compression_AV1, quality, embedded);
}

} // namespace imaging
