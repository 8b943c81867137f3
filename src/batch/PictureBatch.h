#pragma once
// One operation over many pictures for korvani-cli's batch and convert verbs: the pictures are
// worked on by a pool of threads, one picture per thread at a time, and finished in list order
// on the calling thread, so that what is written, the lines printed and the exit code are the
// same for any number of threads.
//
// Each picture is written under a temporary name in its target's folder, given its source's
// camera data (upright, orientation 1) and then renamed over the target, so an existing file
// is replaced only by a whole picture. A picture that cannot be read or worked on is reported;
// by default the run stops there (the pictures before it stay written, none after it is
// written); with `skipFailures` it is left out and the run goes on.

#include "imaging/Picture.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

namespace batch {

// What the work on one picture knows of its file before decoding it.
struct BatchInput {
    QString path;
    QSize size;          // upright size, from the file's header
    int orientation = 1; // the EXIF orientation of a JPEG (1 for every other file)
};

// Reads and changes one picture; runs on a pool thread, so it touches nothing shared but what
// is read only. Throws for a picture that cannot be read or changed.
using BatchWork = std::function<imaging::Picture(const BatchInput& input)>;

struct BatchJob {
    QString input;  // a picture file
    QString target; // the file to write; its extension names the format
};

struct BatchRunSettings {
    int threads = 0;           // 0: every core
    bool skipFailures = false; // go on after a picture that failed
    bool keepCameraData = true;
    int qualityFactor = 4;     // JPEG targets
};

struct BatchRunSummary {
    int written = 0;
    int failed = 0;       // pictures reported as not done
    bool stopped = false; // a failure ended the run before the last picture
};

// Prints "n/count INPUT -> TARGET" on `out` for each picture written and one line per failure
// on `err`.
BatchRunSummary runPictureBatch(const std::vector<BatchJob>& jobs, const BatchWork& work,
                                const BatchRunSettings& settings, QTextStream& out, QTextStream& err);

// The picture files of a folder (by extension, in a file manager's order), or the files as
// given; a folder without pictures gives none.
QStringList batchInputs(const QStringList& foldersOrFiles);

// `name`, or the name with "~n" after its stem (n = 2, 3, ...) when `taken` holds it already
// (compared without regard to case); the name returned is added to `taken`.
QString uniqueFileName(const QString& name, QStringList& taken);

// The DCT scale (1, 2, 4 or 8) a JPEG of `size` may be decoded at and still be at least
// `wanted` on both sides.
int decodeDenominator(QSize size, QSize wanted);

} // namespace batch
