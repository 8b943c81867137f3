/*
 * Saves the command line's results. saveByExtension finds the format from the path's extension,
 * saves a copy of the picture and widens 8-bit pictures to 24 bits for every format but PNG.
 * saveOutput adds the input's camera data, passing it to encoders that store it themselves. It
 * copies the data after the save when the output holds none.
 */
#include "batch/SaveByExtension.h"

#include "imaging/CameraData.h"

namespace batch {

namespace {

// ".jpg, .jpeg, ... or .gif"
QString extensionChoice()
{
    QStringList extensions = imaging::fileExtensions();
    // Gives "a, b or c" for the error message, and assumes the list of extensions is not empty.
    const QString last = extensions.takeLast();
    return extensions.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

void saveByExtension(const imaging::Picture& picture, const QString& path, const imaging::SaveSettings& settings,
                     const imaging::EmbeddedData& embedded)
{
    const imaging::FileFormatRow* row = imaging::fileFormatForName(path);
    if (!row)
        throw imaging::ImagingError(
            QStringLiteral("Cannot tell the format of '%1': use %2.").arg(path, extensionChoice()).toStdString());
    // The copy leaves the caller's picture unchanged when it is widened.
    imaging::Picture out = picture;
    if (out.bitsPerPixel() == 8 && row->format != imaging::FileFormat::Png)
        out.convertTo(24);
    imaging::savePictureAs(out, path, *row, settings, embedded);
}

Parameter stripFlag()
{
    Parameter strip = flag(QStringLiteral("--strip"));
    strip.help = QStringLiteral("leave out the input's camera data and colour profile");
    return strip;
}

void saveOutput(const imaging::Picture& picture, const VerbCall& call, const imaging::SaveSettings& settings)
{
    const QString output = call.text("-o");
    if (call.flag("--strip")) {
        saveByExtension(picture, output, settings);
        return;
    }
    // HEIC and AVIF encoders store the camera data themselves; the rest get it afterwards.
    const imaging::FileFormatRow* row = imaging::fileFormatForName(output);
    saveByExtension(picture, output, settings,
                    row && imaging::storesEmbeddedData(*row) ? imaging::cameraDataToEmbed(call.text("IN"), picture.size())
                                                             : imaging::EmbeddedData{});
    // The check keeps data that the encoder already stored from being written a second time.
    if (!imaging::hasCameraData(output))
        imaging::carryCameraData(call.text("IN"), output);
}

} // namespace batch
