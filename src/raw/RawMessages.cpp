/*
 * Turns the RAW library's result codes into the texts shown to the user. The information call and
 * the decoding call map their codes differently, share the too-tall text, and otherwise fall back
 * to a message that carries the number.
 */
#include "raw/RawMessages.h"

#include "raw/RawLibrary.h"

namespace raw {

namespace {

QString wrongLibraryText()
{
    return QStringLiteral("The librawdecode6.so is the WRONG version or is MISSING.");
}

} // namespace

QString rawTooTallText()
{
    // The row limit is filled in from RAWDECODE_MAX_ROWS, so the text always matches the limit
    // that DecodeRaw enforces.
    return QStringLiteral("This picture is taller than %1 rows and cannot be loaded.").arg(RAWDECODE_MAX_ROWS);
}

QString rawInfoErrorText(int result)
{
    if (result == kRawEntryMissing)
        return wrongLibraryText();
    if (result == kRawTooTall)
        return rawTooTallText();
    return QStringLiteral("Error in decoding RAW image. Error code=%1").arg(result);
}

QString rawDecodeErrorText(int result)
{
    // Only decoding turns RAWDECODE_ABORTED into its own text, and only the information call turns
    // kRawEntryMissing into the wrong-library text.
    if (result == RAWDECODE_ABORTED)
        return QStringLiteral("LOADING WAS ABORTED!");
    if (result == kRawTooTall)
        return rawTooTallText();
    return QStringLiteral("Error in data file for RAW image. Error code=%1").arg(result);
}

} // namespace raw
