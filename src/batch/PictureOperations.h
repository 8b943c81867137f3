#pragma once
// The single-picture operations of the command-line tool, declared once: name, arguments and
// what they do. The tool's usage text and its argument checks come from this table.

#include "imaging/Picture.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace batch {

struct OperationOptions {
    QStringList positional; // the operation's own arguments, in order
    bool bicubic = false;   // size --bicubic
    bool noResize = false;  // rotate --no-resize
    QRgb fill = qRgb(255, 255, 255);
    double angle = 0.0;     // crop --angle: the frame turned clockwise, in degrees
    int extra = 1;          // manual --extra: the hidden extra value, 1..300
    std::uint64_t seed = 0x4b6f7276616e6931ull; // manual --seed: start of the noise generator
    int eye = 0;            // redeye --eye: index of the eye colour table
    int threshold = 143;    // redeye --threshold
    int lightness = 95;     // redeye --lightness (the slider value)
};

struct PictureOperation {
    QString name;
    QStringList argumentNames; // shown in the usage text
    QString summary;
    // Throws std::invalid_argument for bad arguments, imaging::ImagingError for failures.
    std::function<void(imaging::Picture&, const OperationOptions&)> apply;
};

const std::vector<PictureOperation>& pictureOperations();
const PictureOperation* findPictureOperation(const QString& name);

} // namespace batch
