/*
 * Parses INI text into an ordered list of sections, each holding entry lines and kept non-entry
 * lines, so that writing back keeps comments, blanks and order. The constructor loads the file
 * through readSettingsFile and parse. Reads search sections_ with findSection and findLine, and
 * writes edit sections_ in place. save() rebuilds the text with toBytes and writes it. A failed
 * load leaves loadError_ set, and that makes every later save() fail.
 */
#include "app/IniFile.h"

#include "app/SettingsText.h"

#include <limits>

namespace app {

namespace {

bool sameName(const QString& a, const QString& b)
{
    // Used for both section and key names.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString& value)
{
    // For example, "abc" in double quotes becomes abc, but a value opened with " and closed with '
    // stays as it is, and so does a lone quote.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

bool parseIniInteger(const QString& text, int* value)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // The sign comes before any "$" or "0x" prefix, so "-$1F" gives -31 while "$-1F" fails.
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < t.size() && t[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Empty text, or a sign or prefix with no digits after it, is not a number.
    if (i >= t.size())
        return false;
    qint64 magnitude = 0;
    // The limit is one past INT_MAX so that the magnitude of INT_MIN fits. Checking it after every
    // digit keeps the qint64 from overflowing on long input.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    // For example, "2147483648" fails, while "-2147483648" gives INT_MIN.
    if (!negative && magnitude == limit)
        return false;
    *value = int(negative ? -magnitude : magnitude);
    return true;
}

IniFile::IniFile(const QString& path) : path_(path)
{
    QByteArray bytes;
    // Missing and Unreadable both leave the object empty with loaded_ false. Whatever
    // readSettingsFile put into loadError_ is what save() later checks.
    switch (readSettingsFile(path, &bytes, &loadError_)) {
    case ReadStatus::Ok:
        parse(bytes);
        loaded_ = true;
        break;
    case ReadStatus::Missing:
    case ReadStatus::Unreadable:
        break;
    }
}

void IniFile::parse(const QByteArray& bytes)
{
    sections_.clear();
    // A header-less section comes first and collects any lines above the first "[...]", so toBytes
    // writes them back before it.
    sections_.push_back(Section{});
    for (const QString& rawLine : splitSettingsLines(decodeSettingsText(bytes))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A "[" line whose first "]" comes later than the opening bracket becomes a section. A
            // "[" line with no "]" at all falls through and is kept as a raw line.
            if (close > 0) {
                Section section;
                section.name = line.mid(1, close - 1).trimmed();
                section.hasHeader = true;
                sections_.push_back(std::move(section));
                continue;
            }
        }
        Line entry;
        const qsizetype eq = line.indexOf(u'=');
        // A key needs a non-blank name before the first "="; for example, "=x" and "; a=b" are
        // kept raw and never read.
        if (!line.startsWith(u';') && eq > 0 && !line.left(eq).trimmed().isEmpty()) {
            entry.key = line.left(eq).trimmed();
            entry.value = line.mid(eq + 1).trimmed();
        } else {
            // The untrimmed original is stored so that comments and blank lines come back exactly.
            entry.raw = rawLine;
        }
        sections_.back().lines.push_back(std::move(entry));
    }
}

QByteArray IniFile::toBytes() const
{
    QStringList lines;
    for (const Section& section : sections_) {
        if (section.hasHeader)
            lines << QLatin1Char('[') + section.name + QLatin1Char(']');
        for (const Line& line : section.lines)
            lines << (line.key.isEmpty() ? line.raw : line.key + QLatin1Char('=') + line.value);
    }
    return joinSettingsLines(lines);
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const Section& section : sections_) {
        if (section.hasHeader && sameName(section.name, name))
            return &section;
    }
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    // Reuses the const search; the cast is valid because this object is not const.
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const IniFile::Line* IniFile::findLine(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    for (const Line& line : s->lines) {
        // Raw lines have empty keys and are skipped; the first matching key wins over later
        // duplicates.
        if (!line.key.isEmpty() && sameName(line.key, key))
            return &line;
    }
    return nullptr;
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return findLine(section, key) != nullptr;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList result;
    if (const Section* s = findSection(section)) {
        for (const Line& line : s->lines) {
            if (!line.key.isEmpty())
                result << line.key;
        }
    }
    return result;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const Line* line = findLine(section, key);
    return line ? unquoted(line->value) : fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    const Line* line = findLine(section, key);
    int value = 0;
    if (line && parseIniInteger(unquoted(line->value), &value))
        return value;
    return fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    // The fallback travels as 1 or 0. "2" or "-1" read as true, while "yes" gives the fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // A key must survive being read back; a value never spans lines in this format.
    if (key.trimmed().isEmpty() || key.contains(u'=') || key.contains(u'\n') || key.contains(u'\r'))
        return;
    QString clean = value;
    clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    // An object made by the default constructor has no sections yet. Adding the header-less first
    // section makes sections_.front() valid below.
    if (sections_.empty())
        sections_.push_back(Section{});
    Section* s = findSection(section);
    if (!s) {
        // True when something comes before the new section: lines above the first header, or
        // another section.
        const bool fileHasText = !sections_.front().lines.empty() || sections_.size() > 1;
        if (fileHasText) {
            // A blank line before a new section, unless the file already ends with one.
            const Section& last = sections_.back();
            const bool endsBlank = !last.lines.empty() && last.lines.back().key.isEmpty()
                                   && last.lines.back().raw.trimmed().isEmpty();
            if (!endsBlank)
                sections_.back().lines.push_back(Line{});
        }
        Section added;
        added.name = section;
        added.hasHeader = true;
        sections_.push_back(std::move(added));
        s = &sections_.back();
    }
    // An existing key keeps its position and its stored spelling; only the value changes.
    for (Line& line : s->lines) {
        if (!line.key.isEmpty() && sameName(line.key, key)) {
            line.value = clean;
            return;
        }
    }
    // New keys go after the section's last entry, before trailing blank lines and comments.
    auto insertAt = s->lines.end();
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.isEmpty())
            insertAt = it + 1;
    }
    // insertAt is also end() when the last line is an entry. Only a section with no entries at all
    // moves the new key to its top, ahead of its comments and blanks.
    if (insertAt == s->lines.end()) {
        bool anyEntry = false;
        for (const Line& line : s->lines)
            anyEntry = anyEntry || !line.key.isEmpty();
        if (!anyEntry)
            insertAt = s->lines.begin();
    }
    Line entry;
    entry.key = key;
    entry.value = clean;
    s->lines.insert(insertAt, std::move(entry));
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.isEmpty() && sameName(it->key, key)) {
            // Only the first matching key is removed; a later duplicate then becomes the one that
            // reads return.
            s->lines.erase(it);
            return;
        }
    }
}

void IniFile::eraseSection(const QString& section)
{
    for (auto it = sections_.begin(); it != sections_.end(); ++it) {
        if (it->hasHeader && sameName(it->name, section)) {
            // Only the first matching section is removed, and the header-less leading section
            // never matches.
            sections_.erase(it);
            return;
        }
    }
}

bool IniFile::save(QString* error) const
{
    // Refuses whenever the old file existed but could not be read, so that its unseen settings are
    // not overwritten.
    if (!loadError_.isEmpty()) {
        if (error)
            *error = loadError_;
        return false;
    }
    return writeFileAtomically(path_, toBytes(), error);
}

} // namespace app
