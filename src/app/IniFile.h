#pragma once
// The program's INI settings files: "[SECTION]" lines and "Key=value" lines below them.
//
// Reading follows the platform INI class the settings were designed for:
//  - section and key names compare case-insensitively; the first matching section and key count;
//  - names and values are trimmed of blanks; a value enclosed in one pair of matching quotes
//    (" or ') is read without them;
//  - lines starting with ";" and lines without "=" are kept but never read;
//  - a missing file, section or key gives the caller's default.
// Writing changes the text in memory; save() writes the whole file (CR LF line ends, UTF-8)
// to a temporary file in the folder and renames it over the old one. Other sections, keys,
// comments and their order are kept as they were.
// Not thread-safe; one object per use.

#include <QString>
#include <QStringList>
#include <vector>

namespace app {

class IniFile {
public:
    // An empty file not bound to a path (save() needs a path).
    IniFile() = default;
    // Loads `path` when it exists; a missing file is not an error (all reads give defaults).
    explicit IniFile(const QString& path);

    // Replaces the contents with the parsed bytes (used for tests and by readers of other data).
    void parse(const QByteArray& bytes);
    // The file as save() writes it.
    QByteArray toBytes() const;

    const QString& path() const { return path_; }
    // True when the file existed and was read.
    bool loaded() const { return loaded_; }
    // Why the existing file could not be read; empty when it was read or is missing.
    const QString& loadError() const { return loadError_; }

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    // The keys of a section in file order (empty when the section is missing).
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    // Optional sign, then decimal digits, or hexadecimal after "$" or "0x"; blanks around the
    // number are allowed. Anything else, or a value outside int, gives `fallback`.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    // True for any non-zero integer, false for 0; a non-integer value gives `fallback`.
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    // Line breaks in the value become blanks; an empty key or one with "=" or a line break is
    // not written.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    // Written as "1" or "0".
    void writeBool(const QString& section, const QString& key, bool value);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    // Writes the file; false (and `error`) when it could not be written, or when the old file
    // existed but could not be read, so that saving never replaces settings it did not see.
    bool save(QString* error = nullptr) const;

private:
    struct Line {
        QString key;  // empty for lines that are not "Key=value" (comments, blanks)
        QString value;
        QString raw;  // the text of a kept line that is not an entry
    };
    struct Section {
        QString name;  // empty for the lines before the first section header
        bool hasHeader = false;
        std::vector<Line> lines;
    };

    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    const Line* findLine(const QString& section, const QString& key) const;

    QString path_;
    bool loaded_ = false;
    QString loadError_;
    std::vector<Section> sections_;
};

// Parses an integer the way readInteger() does; false when the text is not one.
bool parseIniInteger(const QString& text, int* value);

} // namespace app
