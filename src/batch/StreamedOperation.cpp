/*
 * Provides two faster ways to run a call on a JPEG input, each returning false with nothing
 * written so the caller does the usual run. runInStrips first checks that OUT is a JPEG and --bits
 * is 24, then transcodes IN through the row operation. runScaledWhileDecoding scales while IN is
 * decoded, then saves through saveOutput. Both get their form from streamedForm, which reads the
 * arguments and declines when anything throws or IN is stored turned. Damage found while decoding
 * is noted against IN, and camera data is carried over unless --strip is given.
 */
#include "batch/StreamedOperation.h"

#include "batch/SaveByExtension.h"
#include "imaging/CameraData.h"
#include "imaging/FileFormats.h"
#include "imaging/Upright.h"

namespace batch {

namespace {

// What `formFor` makes of the call once its arguments are read; nothing when they are not valid
// or IN is stored turned (the usual run then reports or turns it as it does).
template <class Form, class FormFor>
std::optional<Form> streamedForm(VerbCall& call, const FormFor& formFor)
{
    // Every exception is caught, usage errors included, so the usual run that follows reports them
    // in its usual way.
    try {
        readArguments(call);
        std::optional<Form> form = formFor(call);
        const int orientation = imaging::pendingOrientation(call.text("IN"));
        // Orientations 2 to 8 mean the picture still has to be turned. Value 1, or any value
        // outside that range, lets the fast path go on.
        if (orientation >= 2 && orientation <= 8)
            return std::nullopt;
        return form;
    } catch (...) {
        return std::nullopt;
    }
}

void noteDamage(VerbCall& call, const std::string& damage)
{
    // An empty damage text notes nothing.
    if (!damage.empty())
        call.noteDamage(call.text("IN"), QString::fromStdString(damage));
}

} // namespace

bool runInStrips(const StripOperationFor& strips, VerbCall& call)
{
    const QString input = call.text("IN"), output = call.text("-o");
    const imaging::FileFormatRow* row = imaging::fileFormatForName(output);
    // Cheap checks come first, so arguments are read only when the output can be written this way.
    if (!row || row->format != imaging::FileFormat::Jpeg || row->saveCode != imaging::SaveJpeg
        || call.integer("--bits") != 24)
        return false;
    const std::optional<imaging::RowStreamOperation> operation = streamedForm<imaging::RowStreamOperation>(call, strips);
    if (!operation)
        return false;

    std::string damage;
    const std::optional<QByteArray> bytes = imaging::transcodeJpegFile(
        input, *operation, imaging::jpegQualityForFactor(call.integer("--qf")), &damage);
    // A transcode that gives no bytes means IN was not a JPEG it could handle, and nothing has
    // been written yet.
    if (!bytes)
        return false;
    noteDamage(call, damage);
    // OUT is written only once the whole transcode has succeeded.
    imaging::saveEncodedPicture(*bytes, output);
    if (!call.flag("--strip") && !imaging::hasCameraData(output))
        imaging::carryCameraData(input, output);
    return true;
}

bool runScaledWhileDecoding(const std::function<Scaling(const VerbCall&)>& scalingFor, VerbCall& call)
{
    if (call.integer("--bits") != 24)
        return false;
    const std::optional<Scaling> scaling = streamedForm<Scaling>(call, scalingFor);
    if (!scaling)
        return false;
    std::string damage;
    const std::optional<imaging::Picture> scaled =
        imaging::loadJpegScaled(call.text("IN"), scaling->width, scaling->height, scaling->flags, &damage);
    if (!scaled)
        return false;
    noteDamage(call, damage);
    // Saved with the call's --qf and --bits, as the usual run saves.
    saveOutput(*scaled, call, imaging::SaveSettings{call.integer("--qf"), call.integer("--bits")});
    return true;
}

} // namespace batch
