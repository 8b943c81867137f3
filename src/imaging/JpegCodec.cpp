// JPEG through libjpeg-turbo. Errors of the library come back through longjmp; every function
// that calls setjmp below holds only plain data, and the objects that own memory live in the
// caller's frame, so nothing is skipped when the library jumps out.
#include "imaging/CodecSupport.h"
#include "imaging/PixelMemory.h"

#include <algorithm>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace imaging {
namespace {

struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    char damage[JMSG_LENGTH_MAX]; // the first warning that means lost picture data
    bool truncated;
};

void jumpOnError(j_common_ptr cinfo)
{
    auto* error = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings after which the decoder fills what it could not decode with grey.
bool losesPictureData(const jpeg_error_mgr& error)
{
    switch (error.msg_code) {
    case JWRN_HIT_MARKER:    // the data ends (at a marker) before the picture does
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    case JWRN_EXTRANEOUS_DATA: // garbage inside the scan, not padding before the end marker
        return error.msg_parm.i[1] != 0xD9;
    default:
        return false;
    }
}

// A file that ends early would otherwise decode as a grey-filled picture with a warning.
void jumpOnTruncation(j_common_ptr cinfo, int level)
{
    auto* error = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    if (level >= 0)
        return;
    if (cinfo->err->msg_code == JWRN_JPEG_EOF) {
        error->truncated = true;
        std::longjmp(error->jump, 1);
    }
    if (error->damage[0] == '\0' && losesPictureData(error->base))
        (*cinfo->err->format_message)(cinfo, error->damage);
}

void silence(j_common_ptr) {}

void initErrorManager(JpegErrorManager& error)
{
    jpeg_std_error(&error.base);
    error.base.error_exit = jumpOnError;
    error.base.emit_message = jumpOnTruncation;
    error.base.output_message = silence;
    error.message[0] = '\0';
    error.damage[0] = '\0';
    error.truncated = false;
}

struct Decoder {
    jpeg_decompress_struct info{};
    JpegErrorManager error{};
    bool created = false;
    Decoder() { initErrorManager(error); info.err = &error.base; }
    ~Decoder() { if (created) jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    [[noreturn]] void fail() const
    {
        if (error.truncated)
            codec::fail("the file is truncated");
        codec::fail(std::string("the JPEG data is damaged (") + error.message + ")");
    }
};

bool readHeader(Decoder& d, const uchar* bytes, size_t size)
{
    if (setjmp(d.error.jump))
        return false;
    jpeg_create_decompress(&d.info);
    d.created = true;
    jpeg_mem_src(&d.info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&d.info, TRUE);
    return true;
}

bool startDecoding(Decoder& d, J_COLOR_SPACE outSpace, int denominator)
{
    if (setjmp(d.error.jump))
        return false;
    d.info.out_color_space = outSpace;
    d.info.scale_num = 1;
    d.info.scale_denom = static_cast<unsigned>(denominator);
    jpeg_start_decompress(&d.info);
    return true;
}

// Decodes straight into the picture's rows, from the current row up to `until`; `rows[0]` is
// row `first` (0 when `rows` holds every row of the picture).
bool readRows(Decoder& d, JSAMPROW* rows, JDIMENSION first, JDIMENSION until)
{
    if (setjmp(d.error.jump))
        return false;
    while (d.info.output_scanline < until)
        jpeg_read_scanlines(&d.info, rows + (d.info.output_scanline - first), until - d.info.output_scanline);
    return true;
}

// CMYK and YCCK come out as CMYK; Adobe files store the inks inverted (255 = no ink).
bool readCmykRows(Decoder& d, JSAMPROW* rows, uchar* cmyk, int outBytes)
{
    if (setjmp(d.error.jump))
        return false;
    const bool inverted = d.info.saw_Adobe_marker;
    const unsigned width = d.info.output_width;
    while (d.info.output_scanline < d.info.output_height) {
        uchar* out = rows[d.info.output_scanline];
        JSAMPROW in = cmyk;
        jpeg_read_scanlines(&d.info, &in, 1);
        for (unsigned x = 0; x < width; ++x, out += outBytes) {
            int c = cmyk[4 * x], m = cmyk[4 * x + 1], y = cmyk[4 * x + 2], k = cmyk[4 * x + 3];
            if (!inverted) {
                c = 255 - c; m = 255 - m; y = 255 - y; k = 255 - k;
            }
            out[0] = uchar((y * k + 127) / 255);
            out[1] = uchar((m * k + 127) / 255);
            out[2] = uchar((c * k + 127) / 255);
            if (outBytes == 4)
                out[3] = 255;
        }
    }
    return true;
}

// The encoder writes straight into the QByteArray the caller gets: no buffer that grows by
// copying, no copy at the end. `reserved` is a guess large enough for nearly every picture;
// memory reserved but never written costs no pages.
struct ByteArrayDestination {
    jpeg_destination_mgr base;
    QByteArray* bytes;
    qsizetype reserved;
};

void startDestination(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<ByteArrayDestination*>(info->dest);
    bool reserved = true;
    try {
        dest->bytes->resize(dest->reserved);
    } catch (const std::bad_alloc&) {
        reserved = false;
    }
    if (!reserved)
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    dest->base.next_output_byte = reinterpret_cast<JOCTET*>(dest->bytes->data());
    dest->base.free_in_buffer = size_t(dest->bytes->size());
}

// A failed allocation ends the encoding through the library's error exit, as its own
// destinations do; no exception may pass through the library's frames.
boolean growDestination(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<ByteArrayDestination*>(info->dest);
    const qsizetype used = dest->bytes->size();
    bool grown = true;
    try {
        dest->bytes->resize(used * 2);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown)
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    dest->base.next_output_byte = reinterpret_cast<JOCTET*>(dest->bytes->data()) + used;
    dest->base.free_in_buffer = size_t(dest->bytes->size() - used);
    return TRUE;
}

void finishDestination(j_compress_ptr info)
{
    auto* dest = reinterpret_cast<ByteArrayDestination*>(info->dest);
    dest->bytes->truncate(dest->bytes->size() - qsizetype(dest->base.free_in_buffer));
}

struct Encoder {
    jpeg_compress_struct info{};
    JpegErrorManager error{};
    ByteArrayDestination destination{};
    QByteArray bytes;
    bool created = false;
    Encoder() { initErrorManager(error); info.err = &error.base; }
    ~Encoder()
    {
        if (created)
            jpeg_destroy_compress(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

bool startCompressing(Encoder& e, int width, int height, int quality)
{
    if (setjmp(e.error.jump))
        return false;
    jpeg_create_compress(&e.info);
    e.created = true;
    e.destination.base.init_destination = startDestination;
    e.destination.base.empty_output_buffer = growDestination;
    e.destination.base.term_destination = finishDestination;
    e.destination.bytes = &e.bytes;
    e.destination.reserved = std::max<qsizetype>(qsizetype(width) * height / 2, 65536);
    e.info.dest = &e.destination.base;
    e.info.image_width = static_cast<JDIMENSION>(width);
    e.info.image_height = static_cast<JDIMENSION>(height);
    e.info.input_components = 3;
    e.info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, quality, TRUE);
    // Standard Huffman tables: optimised ones save about 4 % of the size but cost a second
    // pass over every coefficient.
    e.info.optimize_coding = FALSE;
    if (quality >= 90) {
        e.info.comp_info[0].h_samp_factor = 1;
        e.info.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&e.info, TRUE);
    return true;
}

// Encodes the rows up to `until`; `rows` holds every row of the picture.
bool compressRows(Encoder& e, JSAMPROW* rows, JDIMENSION until)
{
    if (setjmp(e.error.jump))
        return false;
    while (e.info.next_scanline < until)
        jpeg_write_scanlines(&e.info, rows + e.info.next_scanline, until - e.info.next_scanline);
    return true;
}

bool finishCompressing(Encoder& e)
{
    if (setjmp(e.error.jump))
        return false;
    jpeg_finish_compress(&e.info);
    return true;
}

bool compress(Encoder& e, JSAMPROW* rows, int width, int height, int quality)
{
    return startCompressing(e, width, height, quality) && compressRows(e, rows, JDIMENSION(height))
        && finishCompressing(e);
}

[[noreturn]] void failEncoding(const Encoder& e)
{
    throw ImagingError(std::string("the JPEG encoder failed (") + e.error.message + ")");
}

// How far one thread has come (rows decoded, strips taken), for another that waits on it.
class StripProgress {
public:
    void publish(int rows)
    {
        {
            const std::lock_guard lock(mutex_);
            ready_ = rows;
        }
        changed_.notify_one();
    }
    void end()
    {
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        changed_.notify_one();
    }
    void stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    bool stopped()
    {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }
    // The rows decoded so far once there are more than `done`; fewer when the decoding ended
    // early.
    int waitBeyond(int done)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ready_ > done || ended_; });
        return ready_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int ready_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
};

constexpr int kStripRows = 64;

} // namespace

std::optional<QByteArray> codec::transcodeJpeg(const QByteArray& data, const RowStreamOperation& operation, int quality,
                                               const DecodeRequest& request)
{
    Decoder d;
    if (!readHeader(d, reinterpret_cast<const uchar*>(data.constData()), size_t(data.size())))
        d.fail();
    checkPictureSize(d.info.image_width, d.info.image_height, request);
    if (d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK)
        return std::nullopt;
    if (!startDecoding(d, JCS_EXT_BGR, 1))
        d.fail();
    const int width = int(d.info.output_width), height = int(d.info.output_height);
    QImage image = uninitialisedImage(width, height, formatForBits(24));
    if (image.isNull())
        fail("there is not enough memory for a picture of this size");
    std::vector<JSAMPROW> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = image.scanLine(y);

    // The second thread decodes and runs the first stage on strips; this one runs the second
    // stage on what the first has passed on, and encodes the rows done.
    const DecodedRows pictureRows{rows[0], image.bytesPerLine(), width, height, 0};
    auto runStage = [&](const RowStage& stage, int ready) {
        if (!stage)
            return ready;
        DecodedRows available = pictureRows;
        available.available = ready;
        const int passed = stage(available);
        if (passed < 0 || passed > ready || (ready == height && passed != height))
            fail("the operation on the rows left " + std::to_string(height - passed) + " rows undone");
        return passed;
    };
    StripProgress progress;
    bool decoded = false;
    std::exception_ptr operationError;
    std::thread decoding([&] {
        try {
            for (int read = 0; read < height && !progress.stopped();) {
                const int until = std::min(height, read + kStripRows);
                if (!readRows(d, rows.data(), 0, JDIMENSION(until)))
                    break;
                read = until;
                progress.publish(runStage(operation.whileDecoding, until));
            }
            decoded = int(d.info.output_scanline) == height;
        } catch (...) {
            operationError = std::current_exception();
        }
        progress.end();
    });
    Encoder e;
    bool encoded = startCompressing(e, width, height, std::clamp(quality, 1, 100));
    try {
        for (int passed = 0, done = 0; encoded && done < height;) {
            const int ready = progress.waitBeyond(passed);
            if (ready <= passed)
                break; // the decoding ended early; the reason is in its thread's results
            passed = ready;
            const int now = runStage(operation.beforeEncoding, passed);
            if (now > done)
                encoded = compressRows(e, rows.data(), JDIMENSION(now));
            done = now;
        }
    } catch (...) {
        progress.stop();
        decoding.join();
        throw;
    }
    if (!encoded)
        progress.stop();
    decoding.join();
    if (operationError)
        std::rethrow_exception(operationError);
    if (!decoded)
        d.fail();
    if (!encoded || !finishCompressing(e))
        failEncoding(e);
    if (d.error.damage[0] != '\0')
        noteDamage(request, std::string("the JPEG data is damaged (") + d.error.damage + ")");
    return std::move(e.bytes);
}

bool codec::decodeJpegStrips(const QByteArray& data, const DecodeRequest& request,
                             const std::function<void(int width, int height)>& start,
                             const std::function<void(const uchar* firstRow, int rows, qsizetype bytesPerLine)>& take)
{
    Decoder d;
    if (!readHeader(d, reinterpret_cast<const uchar*>(data.constData()), size_t(data.size())))
        d.fail();
    checkPictureSize(d.info.image_width, d.info.image_height, request);
    if (d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK)
        return false;
    if (!startDecoding(d, JCS_EXT_BGR, 1))
        d.fail();
    const int width = int(d.info.output_width), height = int(d.info.output_height);
    const qsizetype bytesPerLine = (qsizetype(width) * 3 + 3) / 4 * 4;
    start(width, height);

    // A second thread decodes into a few strips in turn while this one takes them.
    constexpr int kStrips = 3;
    std::vector<std::vector<uchar>> strips(kStrips, std::vector<uchar>(size_t(bytesPerLine) * kStripRows));
    StripProgress decodedRows, takenStrips;
    bool decoded = false;
    std::exception_ptr decodingError;
    std::thread decoding([&] {
        try {
            std::vector<JSAMPROW> rows(kStripRows);
            for (int s = 0, first = 0; first < height; ++s, first += kStripRows) {
                if (s >= kStrips && takenStrips.waitBeyond(s - kStrips) <= s - kStrips)
                    break; // this strip is still to be taken, and the taking stopped
                const int count = std::min(kStripRows, height - first);
                for (int r = 0; r < count; ++r)
                    rows[size_t(r)] = strips[size_t(s % kStrips)].data() + r * bytesPerLine;
                if (!readRows(d, rows.data(), JDIMENSION(first), JDIMENSION(first + count)))
                    break;
                decodedRows.publish(first + count);
            }
            decoded = int(d.info.output_scanline) == height;
        } catch (...) {
            decodingError = std::current_exception();
        }
        decodedRows.end();
    });
    try {
        for (int s = 0, first = 0; first < height; ++s, first += kStripRows) {
            if (decodedRows.waitBeyond(first) <= first)
                break; // the decoding ended early; the reason is in its thread's results
            take(strips[size_t(s % kStrips)].data(), std::min(kStripRows, height - first), bytesPerLine);
            takenStrips.publish(s + 1);
        }
    } catch (...) {
        takenStrips.end();
        decoding.join();
        throw;
    }
    decoding.join();
    if (decodingError)
        std::rethrow_exception(decodingError);
    if (!decoded)
        d.fail();
    if (d.error.damage[0] != '\0')
        noteDamage(request, std::string("the JPEG data is damaged (") + d.error.damage + ")");
    return true;
}

int jpegQualityForFactor(int qualityFactor)
{
    return std::clamp(102 - 2 * qualityFactor, 5, 100);
}

Picture codec::decodeJpeg(const QByteArray& data, const DecodeRequest& request)
{
    const int denominator = request.denominator;
    if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8)
        fail("the scale 1/" + std::to_string(denominator) + " is not one of 1, 1/2, 1/4, 1/8");

    Decoder d;
    if (!readHeader(d, reinterpret_cast<const uchar*>(data.constData()), size_t(data.size())))
        d.fail();
    checkPictureSize(d.info.image_width, d.info.image_height, request);

    const J_COLOR_SPACE source = d.info.jpeg_color_space;
    const bool cmyk = source == JCS_CMYK || source == JCS_YCCK;
    const bool grey = source == JCS_GRAYSCALE;
    const int outBits = request.bits == 8 && grey ? 8 : request.bits == 32 ? 32 : 24;
    J_COLOR_SPACE outSpace = outBits == 8 ? JCS_GRAYSCALE : outBits == 32 ? JCS_EXT_BGRA : JCS_EXT_BGR;
    if (cmyk)
        outSpace = JCS_CMYK;
    if (!startDecoding(d, outSpace, denominator))
        d.fail();

    // Left uninitialised: the decoder writes every byte of every row.
    Picture picture = Picture::fromImage(
        uninitialisedImage(int(d.info.output_width), int(d.info.output_height), formatForBits(outBits)), outBits);
    if (picture.isNull())
        fail("there is not enough memory for a picture of this size");
    std::vector<JSAMPROW> rows(size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        rows[size_t(y)] = picture.scanLine(y);
    if (cmyk) {
        std::vector<uchar> cmykRow(size_t(d.info.output_width) * 4);
        if (!readCmykRows(d, rows.data(), cmykRow.data(), outBits / 8))
            d.fail();
    } else if (!readRows(d, rows.data(), 0, d.info.output_height)) {
        d.fail();
    }
    if (d.error.damage[0] != '\0')
        noteDamage(request, std::string("the JPEG data is damaged (") + d.error.damage + ")");
    if (request.bits != outBits)
        picture.convertTo(request.bits);
    return picture;
}

QByteArray encodeJpeg(const Picture& picture, int quality)
{
    if (picture.isNull())
        throw ImagingError("there is no picture to encode");
    const Picture source = codec::pictureAtDepth(picture, 24);
    std::vector<JSAMPROW> rows(size_t(source.height()));
    for (int y = 0; y < source.height(); ++y)
        rows[size_t(y)] = const_cast<uchar*>(source.scanLine(y));

    Encoder e;
    if (!compress(e, rows.data(), source.width(), source.height(), std::clamp(quality, 1, 100)))
        failEncoding(e);
    return std::move(e.bytes);
}

} // namespace imaging
