// History files of recent pictures and series are outside data: any lines must read without a
// fault, and every path the program writes must come back whole, "|" and all.
#include "app/SettingsText.h"
#include "editor/RecentFiles.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs over 65536 bytes return before decoding.
    if (size > 1 << 16)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The bytes pass through the same decoding and line splitting as settings text.
    const QStringList lines = app::splitSettingsLines(app::decodeSettingsText(bytes));
    // Whatever the lines hold, the entries read from them may not outnumber kRecentMaxEntries.
    if (editor::recentEntriesOf(lines).size() > size_t(editor::kRecentMaxEntries))
        std::abort();

    // The first three lines, empty ones skipped, serve as paths whatever they contain, "|"
    // included.
    for (const QString& path : lines.mid(0, 3)) {
        if (path.isEmpty())
            continue;
        // Adding a path must put its own formatted line first and keep the list within the limit.
        const QStringList added = editor::addRecentLine(lines, path);
        if (added.size() > editor::kRecentMaxEntries || added.first() != editor::recentLine(path))
            std::abort();
        // One formatted line must read back as exactly one entry with the same path and display
        // text; the seeds with "|" inside paths aim at this.
        const auto back = editor::recentEntriesOf({editor::recentLine(path)});
        if (back.size() != 1 || back[0].path != path || back[0].displayText != editor::recentDisplayText(path))
            std::abort();
    }
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    const char* samples[] = {
        "/home/anna/a.jpg|/home/anna/a.jpg\r\n/home/...../Markusplatz.jpg|/home/anna/Bilder/Urlaub/2024/"
        "Sommer/Italien/Venedig/Markusplatz.jpg\r\n",
        "/p/a|b.jpg|/p/a|b.jpg\r\n/p/|\r\n||\r\nno bar\r\n",
        "/home/anna/Bilder|Urlaub/2024/Sommer/Italien/Venedig/Mark|usplatz.jpg\n/a/b/c\n",
    };
    for (const char* s : samples)
        seeds->emplace_back(s, s + std::char_traits<char>::length(s));
}
