// Settings files are outside data: any bytes must parse, read and write back without a fault,
// and writing what was read must reach a fixed point.
#include "app/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs over 1 << 16 = 65536 bytes return before parsing, so every run stays small.
    if (size > 1 << 16)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    app::IniFile ini;
    ini.parse(bytes);
    // Upper and lower case, an empty name and a one-letter name are probed, whether or not the
    // input holds such sections.
    for (const char* section : {"SETTINGS", "settings", "", "A"}) {
        for (const QString& key : ini.keys(section)) {
            ini.readString(section, key, QString());
            ini.readInteger(section, key, 0);
            ini.readBool(section, key, false);
        }
        ini.readInteger(section, "Scaling", 100);
    }

    ini.writeInteger("SETTINGS", "Scaling", 150);
    // The value is up to 40 input bytes taken as Latin-1, so arbitrary characters reach the
    // written text.
    ini.writeString("Fuzz", "Key", QString::fromLatin1(bytes.left(40)));
    // The write used "SETTINGS" and "Scaling"; reading under other letter case must still give
    // 150, so section and key lookup ignore case.
    if (ini.readInteger("settings", "SCALING", 0) != 150)
        std::abort();

    // Parsing the written text once more must give bytes that parse and write back unchanged, with
    // the written Scaling still 150.
    app::IniFile second;
    second.parse(ini.toBytes());
    app::IniFile third;
    third.parse(second.toBytes());
    if (third.toBytes() != second.toBytes() || third.readInteger("SETTINGS", "Scaling", 0) != 150)
        std::abort();
    return 0;
}

extern "C" void KorvaniFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds)
{
    const char* samples[] = {
        "[SETTINGS]\r\nScaling=150\r\n",
        "[SETTINGS]\r\nShow_Logo=1\r\nShow_Befehle=0\r\nRibbonMode=1\r\nBigFont=0\r\n",
        "[SETTINGS]\r\nStartColor=#E3EFFF\r\nEndColor=#AFD2FF\r\nXLStyle=TRUE\r\nRibbonColor=Blue\r\n",
        "\xEF\xBB\xBF; note\n[A]\nx = \"quoted\" \n\n[B]\nk=0x1F\nk2=$ff\nbad\n[=]\n=v\n",
    };
    for (const char* s : samples)
        seeds->emplace_back(s, s + std::char_traits<char>::length(s));
}
