// The translation files: every text of the program has a finished translation in every
// language, all languages list the same texts, and a translation keeps the source's %1, %2 …
// markers (a lost marker makes QString::arg() put its value in the wrong place).

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// These are the language codes whose .ts files are read; "en" also serves as the reference list in
// AllLanguagesListTheSameTexts.
const char* const kLanguages[] = {"en", "es", "it", "fr"};

// A message is keyed by context, source and comment together, so one source text in two contexts,
// or with two comments, counts as two entries. operator< lets it serve as a std::map and std::set
// key.
struct Entry {
    QString context;
    QString source;
    QString comment;
    bool operator<(const Entry& other) const
    {
        return std::tie(context, source, comment) < std::tie(other.context, other.source, other.comment);
    }
};

struct Translation {
    QString type; // "unfinished", "vanished", "obsolete" or empty
    // One text per plural form, or a single text for a plain message.
    QStringList forms;
};

struct TsFile {
    std::map<Entry, Translation> entries;
    // Holds the file's open or XML error; it is empty when reading succeeded.
    QString error;
};

QString describe(const Entry& e)
{
    QString text = e.context + QStringLiteral(" / \"") + e.source + QLatin1Char('"');
    if (!e.comment.isEmpty())
        text += QStringLiteral(" (") + e.comment + QLatin1Char(')');
    return text;
}

// Walks the XML once, keeping the current context name and message as state. A <message> resets
// the entry, <source> and <comment> fill it, and <translation> stores it, so a message's source
// and comment must come before its translation. A repeated key keeps the later translation.
TsFile readTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    Translation translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}};
            translation = Translation{};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            translation.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural texts keep one <numerusform> per form; plain texts are the element's text.
            QString plain;
            // readElementText consumes a numerusform's end element, so its text never reaches
            // plain. Whitespace between forms does land in plain but goes unused once forms exist,
            // and an empty translation yields one empty form.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    plain += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    translation.forms << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (translation.forms.isEmpty())
                translation.forms << plain;
            ts.entries[entry] = translation;
        }
    }
    // Entries read before an XML error are kept, but SetUp fails on any error.
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// The translations/ folder of the source tree the tests were built from, or else the nearest
// folder above the build's program folder or the working folder that holds it.
QString translationsFolder()
{
    // The starts are tried in this order. From each, every folder up to the root is checked for
    // translations/korvani_en.ts, and an empty result means none was found.
    QStringList starts;
    starts << testsupport::sourceDir() << testsupport::programDir() << QDir::currentPath();
    for (const QString& start : starts) {
        QDir dir(start);
        do {
            if (QFileInfo::exists(dir.filePath(QStringLiteral("translations/korvani_en.ts"))))
                return dir.filePath(QStringLiteral("translations"));
        } while (dir.cdUp());
    }
    return {};
}

std::set<QString> markersOf(const QString& text)
{
    // Only markers made of % and digits are collected, so %n is not. The set makes repeats and
    // order irrelevant: "%2 %1 %1" equals "%1 %2", and %10 is one marker.
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    std::set<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

class Translations : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = translationsFolder();
        // A failed ASSERT in SetUp skips the test body.
        ASSERT_FALSE(folder_.isEmpty()) << "translations/ not found; set KORVANI_SOURCE_DIR";
        for (const char* language : kLanguages) {
            const QString path = folder_ + QStringLiteral("/korvani_%1.ts").arg(QLatin1String(language));
            TsFile ts = readTs(path);
            ASSERT_TRUE(ts.error.isEmpty()) << path.toStdString() << ": " << ts.error.toStdString();
            ASSERT_FALSE(ts.entries.empty()) << path.toStdString();
            files_[language] = std::move(ts);
        }
    }
    // Vanished and obsolete entries are left out of every check; unfinished ones stay live.
    static bool live(const Translation& t)
    {
        return t.type != QLatin1String("vanished") && t.type != QLatin1String("obsolete");
    }

    QString folder_;
    std::map<std::string, TsFile> files_;
};

TEST_F(Translations, EveryTextIsTranslatedInEveryLanguageWithItsMarkers)
{
    for (const auto& [language, ts] : files_) {
        for (const auto& [entry, translation] : ts.entries) {
            if (!live(translation))
                continue;
            const std::string where = "korvani_" + language + ".ts: " + describe(entry).toStdString();
            // An unfinished entry is reported, but its forms are still checked.
            if (translation.type == QLatin1String("unfinished"))
                ADD_FAILURE() << "unfinished in " << where;
            for (const QString& form : translation.forms) {
                // An all-whitespace form is reported as empty, and its markers are then not
                // compared.
                if (form.trimmed().isEmpty())
                    ADD_FAILURE() << "empty translation in " << where;
                else if (markersOf(form) != markersOf(entry.source))
                    ADD_FAILURE() << "%n markers differ in " << where << ": \"" << form.toStdString() << '"';
            }
        }
    }
}

TEST_F(Translations, AllLanguagesListTheSameTexts)
{
    std::map<std::string, std::set<Entry>> live_;
    for (const auto& [language, ts] : files_)
        for (const auto& [entry, translation] : ts.entries)
            if (live(translation))
                live_[language].insert(entry);
    // English is the reference; if it had no live entry at all, every entry of another language
    // would be reported.
    const std::set<Entry>& english = live_["en"];
    for (const auto& [language, entries] : live_) {
        if (language == "en")
            continue;
        // Both directions are checked, so a text that only another language lists is named as
        // missing from English.
        for (const Entry& e : english)
            if (!entries.count(e))
                ADD_FAILURE() << "korvani_" << language << ".ts lacks " << describe(e).toStdString();
        for (const Entry& e : entries)
            if (!english.count(e))
                ADD_FAILURE() << "korvani_en.ts lacks " << describe(e).toStdString() << " of korvani_" << language
                              << ".ts";
    }
}

} // namespace
