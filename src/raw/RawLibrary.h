#pragma once
// Finding, loading and calling the RAW decoding library (librawdecode6.so and its alternatives).

#include "rawdecode/RawDecodeApi.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace raw {

// Results of the calls besides the library's own.
inline constexpr int kRawEntryMissing = -3;
inline constexpr int kRawWrongVersion = -2;
inline constexpr int kRawAbortedByLibrary = -1;
inline constexpr int kRawTooTall = -4; // more rows than the row-pointer array holds

class RawLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The library files tried, in order: our names in the program folder, then through the
// system's search path.
QStringList rawLibraryCandidates(const QString& programFolder);

// Loads the library when no entry point is known yet and checks its version; throws
// RawLibraryError with the text for the user.
void RequireRawLibrary();
bool rawLibraryLoaded();

// The program folder the candidates are looked for in (tests point it elsewhere); empty: the
// folder of the executable. Forgets a loaded library.
void setRawLibraryFolderForTesting(const QString& folder, bool searchPath = true);

struct RawTexts {
    char make[RAWDECODE_TEXT_SIZE] = {};
    char model[RAWDECODE_TEXT_SIZE] = {};
    char dateTime[RAWDECODE_TEXT_SIZE] = {};
};

struct RawSizes {
    int32_t width = 0;
    int32_t height = 0;
    int32_t sensorWidth = 0;
    int32_t sensorHeight = 0;
};

// "RawInfo": shot information and output size without decoding. An empty file name reaches the
// library as "*:\\***.***"; with `shrink` the sizes are shifted right by `shrinkPower`.
int GetRawInfo(const RawFileAccessTable& table, RawStream* stream, RawShotInfo& shot,
               const QString& fileName, bool halfSize, bool shrink, int shrinkPower,
               RawSizes& sizes, RawTexts& texts);

// "FromRawToPSD": decodes into `rows` (top row first, `height` of them, each 3 × width bytes,
// blue, green, red). Pictures taller than RAWDECODE_MAX_ROWS are refused with kRawTooTall.
int DecodeRaw(const RawFileAccessTable& table, RawStream* stream, RawShotInfo& shot,
              RawHooks* hooks, const QString& fileName, RawDecodeOptions& options, uint8_t** rows,
              int32_t& width, int32_t& height, RawTexts& texts);

} // namespace raw
