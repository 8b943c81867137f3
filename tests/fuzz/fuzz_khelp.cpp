// The start-window text file is read from the installation: any bytes must decode and look up
// without a fault, and decoding what was encoded must give the text back.
#include "app/StartWindowTexts.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = app::decodeKhelpFile(bytes);
    for (const char* language : {"GERMAN", "ENGLISH", "FRANCE"}) {
        const QStringList section = app::khelpSection(lines, language);
        for (int n : {1, 2, 35})
            app::khelpCaption(section, n, "Korvani 2018");
    }

    // Latin-1 text without NUL encodes and decodes unchanged.
    QString text = QString::fromLatin1(bytes).remove(QChar(0)).remove(QChar('\r')).remove(QChar('\n'));
    QString encoded;
    if (!app::encodeKhelpLine(text, &encoded) || app::decodeKhelpLine(encoded) != text)
        std::abort();
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    QByteArray sample;
    app::encodeKhelpText(QString::fromUtf8("[GERMAN]\n1=Willkommen bei $PRG_NAME$\n35=OK\n[ENGLISH]\n1=Welcome\n"),
                         &sample);
    seeds->emplace_back(sample.begin(), sample.end());
}
