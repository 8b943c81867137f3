// The desktop entry offers Korvani for exactly the picture types the editor opens.
#include "imaging/FileFormats.h"

#include "TestSupport.h"

#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QStringList desktopEntryMimeTypes()
{
    QFile file(testsupport::sourceDir() + "/data/desktop/korvani.desktop");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (line.startsWith("MimeType="))
            return line.mid(9).split(';', Qt::SkipEmptyParts);
    return {};
}

} // namespace

TEST(DesktopEntry, MimeTypesAreThePictureTypesTheEditorOpens)
{
    const QStringList offered = desktopEntryMimeTypes();
    ASSERT_FALSE(offered.isEmpty());
    const QMimeDatabase mime;
    QSet<QString> extensions;
    for (const QString& extension : imaging::fileExtensions()) {
        extensions.insert(extension.mid(1));
        const QString type = mime.mimeTypeForFile("picture" + extension, QMimeDatabase::MatchExtension).name();
        EXPECT_TRUE(offered.contains(type)) << extension.toStdString() << " is " << type.toStdString();
    }
    // No type the editor would turn away (such as camera RAW files, which go through the RAW import).
    for (const QString& name : offered) {
        const QMimeType type = mime.mimeTypeForName(name);
        ASSERT_TRUE(type.isValid()) << name.toStdString();
        const QStringList suffixes = type.suffixes();
        EXPECT_TRUE(std::any_of(suffixes.begin(), suffixes.end(), [&](const QString& s) { return extensions.contains(s); }))
            << name.toStdString() << " has none of the editor's extensions";
    }
}
