// Feeds arbitrary bytes to the RAW library's stream callbacks and to the library's information
// call through them; neither may read outside the file or crash.
#include "raw/RawDecodeJob.h"
#include "raw/RawLibrary.h"
#include "raw/RawStreamCallbacks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace {

// Returns the one path that every run overwrites; the static directory lives until exit, and the
// lambda points the RAW library at the program folder once, before the first open.
QString inputFile()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        // The environment variable, when set and not empty, takes the place of the compiled-in
        // fallback folder.
        const QByteArray program = qgetenv("KORVANI_PROGRAM_DIR");
        raw::setRawLibraryFolderForTesting(program.isEmpty() ? QStringLiteral(KORVANI_PROGRAM_DIR_FALLBACK)
                                                             : QString::fromLocal8Bit(program),
                                           false);
        return true;
    }();
    (void)ready;
    return dir.filePath("input.raw");
}

// Reads the whole stream with every callback: lines, bytes, blocks and seeks.
void walk(RawStream* s, const uint8_t* data, size_t size)
{
    // A 37-byte buffer makes long lines arrive in pieces over several calls.
    char line[37];
    while (raw::rawReadLine(line, sizeof line, s) != nullptr) {
    }
    // At most 64 steps. Each takes one byte times 7 as the offset, up to 255 * 7 = 1785, and the
    // next byte, wrapping to the first, modulo 4 as an origin code from 0 to 3.
    for (size_t i = 0; i < size && i < 64; ++i) {
        raw::rawSeek(s, int64_t(data[i]) * 7, int(data[(i + 1) % size] % 4));
        raw::rawGetByte(s);
        uint8_t block[300];
        // An element size of 1 to 3 times 100 elements asks for at most 300 bytes, the size of
        // block.
        raw::rawRead(block, 1 + data[i] % 3, 100, s);
        raw::rawEndOfFile(s);
        raw::rawTell(s);
    }
}

} // namespace

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    const QByteArray samples = qgetenv("KORVANI_TESTDATA_DIR");
    QFile kdc((samples.isEmpty() ? QStringLiteral(KORVANI_TESTDATA_FALLBACK) : QString::fromLocal8Bit(samples))
              + QStringLiteral("/digicam_corpus/Kodak/DC50/DC50IMG/DC0008L.KDC"));
    // Without the sample file the seed list stays empty.
    if (kdc.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = kdc.readAll();
        seeds->emplace_back(bytes.begin(), bytes.end());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = inputFile();
    {
        QFile file(path);
        // The stream is opened by path, so the input must sit in a real file; the inner scope
        // closes it before it is opened again.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    if (RawStream* s = raw::rawOpen(QFile::encodeName(path).constData(), "rb")) {
        // walk reads data[(i + 1) % size], which needs a size above zero.
        if (size > 0)
            walk(s, data, size);
        raw::rawClose(s);
    }
    // The information call opens the file by path on its own, after the stream above is closed.
    raw::readRawFileInfo(path);
    return 0;
}
