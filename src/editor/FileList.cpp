/*
 * Builds and takes apart the HTML fragment a list entry stores, and derives the THUMB|DISPLAYNAME
 * line from it; kHead and kTail are the fixed texts around the thumbnail path.
 */
#include "editor/FileList.h"

namespace editor {
namespace {
const QString kHead = QStringLiteral("<IMG src=\"file://");
const QString kTail = QStringLiteral("\" align=\"top\">");
} // namespace

QString entryTextFor(const QString& thumbnail, const QString& displayName)
{
    return kHead + thumbnail + kTail + displayName;
}

std::optional<ParsedEntryText> parseEntryText(const QString& text)
{
    if (!text.startsWith(kHead))
        return std::nullopt;
    // The first kTail after kHead ends the thumbnail, so everything after it, even another kTail,
    // is the display name.
    const qsizetype tail = text.indexOf(kTail, kHead.size());
    if (tail < 0)
        return std::nullopt;
    return ParsedEntryText{text.mid(kHead.size(), tail - kHead.size()), text.mid(tail + kTail.size())};
}

QString moduleLineFor(const QString& entryText)
{
    const auto parsed = parseEntryText(entryText);
    return parsed ? parsed->thumbnail + '|' + parsed->displayName : QString();
}

QString FileListEntry::entryText() const
{
    return entryTextFor(thumbnail, displayName);
}

QString FileListEntry::moduleLine() const
{
    return thumbnail + '|' + displayName;
}

} // namespace editor
