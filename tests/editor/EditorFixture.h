/*
 * Provides shared helpers for the editor tests, which build pictures in memory, read and write raw
 * files, and save pictures in the format their extension names. It also holds the EditorFixture
 * gtest fixture. Its SetUp creates a temporary folder with a "source" subfolder, sets a "user"
 * path ending in a slash, and opens an EditorSession over the user path and a "program" path.
 * Tests then call makeSource to write pattern pictures into the source folder and hand their paths
 * to the session. The fixture's members are destroyed in reverse order, so the session goes before
 * the temporary folder is removed.
 */
#pragma once
// A temporary user-data folder and source pictures written by the imaging layer.

#include "TestPictures.h"
#include "editor/EditorSession.h"
#include "imaging/Codecs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace editortest {

using testsupport::patternPicture;

// A grey face with two red pupils around (10..13, 10..13) and (26..29, 10..13).
inline imaging::Picture faceWithRedEyes()
{
    // The picture is 40 × 30 at 24 bits and filled with one grey colour before the pupils are
    // painted.
    imaging::Picture picture(40, 30, 24, qRgb(150, 140, 130));
    for (int y = 10; y < 14; ++y)
        for (int x : {10, 11, 12, 13, 26, 27, 28, 29}) {
            // Each pixel takes three bytes, so pixel x starts at byte 3 * x. The bytes run blue,
            // green, red, so p[2] = 210 makes each pupil pixel strongly red.
            uchar* p = picture.scanLine(y) + 3 * x;
            p[0] = 40, p[1] = 30, p[2] = 210;
        }
    return picture;
}

// Pseudo-random noise: JPEG files of it are large (for the file-size rules).
inline imaging::Picture noisePicture(int width, int height, quint32 seed = 1)
{
    // No fill colour is given; the loop below writes every byte of each row.
    imaging::Picture picture(width, height, 24);
    quint32 state = seed;
    for (int y = 0; y < height; ++y) {
        uchar* row = picture.scanLine(y);
        for (int i = 0; i < width * 3; ++i) {
            // A linear congruential step modulo 2^32 through unsigned wrap-around. Only the top
            // eight bits are kept, because the low bits of such a generator repeat quickly. The
            // same seed always gives the same picture.
            state = state * 1664525u + 1013904223u;
            row[i] = uchar(state >> 24);
        }
    }
    return picture;
}

// Blue, green, red of a pixel of a 24-bit picture.
inline std::array<int, 3> pixelAt(const imaging::Picture& picture, int x, int y)
{
    // scanLine is indexed without any range check, so callers must keep x and y inside the
    // picture.
    const uchar* p = picture.scanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so a test compares against empty bytes
    // instead of stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first, so a path into a new subfolder can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A fatal assertion inside this helper returns only from the helper; the calling test keeps
    // running.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes a picture in the format its extension names (any case).
inline void writePicture(const QString& path, const imaging::Picture& picture)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The suffix is lower-cased, so "A.JPG" and "a.jpg" take the same branch.
    const QString ext = QFileInfo(path).suffix().toLower();
    // GIF is the only format saved with 8 in place of 24; PNG goes through its own savePng call.
    if (ext == "jpg" || ext == "jpeg")
        imaging::savePicture(picture, path, imaging::SaveJpeg, 24, 4);
    else if (ext == "tif" || ext == "tiff")
        imaging::savePicture(picture, path, imaging::SaveTiffLzw, 24, 4);
    else if (ext == "bmp")
        imaging::savePicture(picture, path, imaging::SaveBmp, 24, 4);
    else if (ext == "gif")
        imaging::savePicture(picture, path, imaging::SaveGif, 8, 4);
    else if (ext == "png")
        imaging::savePng(picture, path);
    else
        FAIL() << "no writer for " << path.toStdString();
}

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The trailing slash lets sourceFile build a path by plain concatenation. Only the source
        // folder is created here; the user folder is left to the session.
        userData_ = dir_.filePath("user") + '/';
        source_ = dir_.filePath("source") + '/';
        QDir().mkpath(source_);
        session_ = std::make_unique<editor::EditorSession>(userData_, dir_.filePath("program"));
    }

    editor::EditorSession& session() { return *session_; }
    QString sourceFile(const QString& name) const { return source_ + name; }
    QString path(const QString& relative) const { return dir_.filePath(relative); }
    // Writes a source picture and returns its path.
    QString makeSource(const QString& name, int width = 40, int height = 30, int seed = 0)
    {
        // The seed picks the pattern, so two sources with different seeds hold different pixels.
        writePicture(sourceFile(name), patternPicture(width, height, seed));
        return sourceFile(name);
    }

    // When the fixture is destroyed, the temporary folder is removed with everything in it.
    QTemporaryDir dir_;
    QString userData_;
    QString source_;
    std::unique_ptr<editor::EditorSession> session_;
};

} // namespace editortest
