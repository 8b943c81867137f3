// The file list's entry texts come back from the list widget and go out to the modules: any text
// must parse without a fault, and a parsed entry written again must parse to the same entry.
#include "editor/FileList.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    editor::moduleLineFor(text);
    const auto parsed = editor::parseEntryText(text);
    if (!parsed)
        return 0;
    const auto again = editor::parseEntryText(editor::entryTextFor(parsed->thumbnail, parsed->displayName));
    if (!again || again->thumbnail != parsed->thumbnail || again->displayName != parsed->displayName)
        std::abort();
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    const QString samples[] = {
        editor::entryTextFor("/tmp/user/thumb/temp1/_THUMB_1a.jpg", "a.jpg"),
        editor::entryTextFor("/tmp/t h/\"q\"/_THUMB_2b.jpg", "b <x>.tif"),
        QStringLiteral("<IMG src=\"file://\" align=\"top\">"),
    };
    for (const QString& s : samples) {
        const QByteArray utf8 = s.toUtf8();
        seeds->emplace_back(utf8.begin(), utf8.end());
    }
}
