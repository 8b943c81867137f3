/*
 * Loads the RAW decoding library once per run, under a lock, from a list of candidate files, and
 * accepts the first one whose reported interface version matches. Each library call runs with
 * floating-point exceptions held and the program's environment restored afterwards. The info and
 * decode wrappers check the library before every call, map the abort flag to their own code, and
 * adjust the reported sizes for shrinking.
 */
#include "raw/RawLibrary.h"

#include "app/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <cfenv>
#include <memory>
#include <mutex>

namespace raw {

namespace {

// The resolved entry points. `version` non-null is the single test for "library loaded".
struct EntryPoints {
    RawDecodeVersionFn version = nullptr;
    RawInfoFn info = nullptr;
    FromRawToPSDFn decode = nullptr;
    void* extractThumbnail = nullptr; // kept, never called
    void* dummySet = nullptr;
    void* dummyGet = nullptr;
};

// Process-wide state; every access goes through loadLock().
struct LoadedLibrary {
    std::unique_ptr<QLibrary> library;
    EntryPoints entries;
    int versionFound = 0; // the last version seen, 0 when no library loaded at all
    QString folder;       // empty: the program's folder
    bool searchPath = true;
};

LoadedLibrary& loaded()
{
    static LoadedLibrary state;
    return state;
}

std::mutex& loadLock()
{
    static std::mutex lock;
    return lock;
}

// Masks every floating-point exception for the length of a library call and puts the
// program's own state back afterwards.
class FloatingPointGuard {
public:
    // feholdexcept saves the environment, clears the flags and switches to non-stop mode, so the
    // library cannot raise traps in the program.
    FloatingPointGuard() { std::feholdexcept(&saved_); }
    ~FloatingPointGuard()
    {
        // Flags the library raised are discarded before the saved environment comes back.
        std::feclearexcept(FE_ALL_EXCEPT);
        std::fesetenv(&saved_);
    }

private:
    std::fenv_t saved_;
};

bool tryCandidate(LoadedLibrary& state, const QString& file)
{
    auto library = std::make_unique<QLibrary>(file);
    if (!library->load())
        return false;
    auto version = reinterpret_cast<RawDecodeVersionFn>(library->resolve("RAWDECODE_Version"));
    if (version == nullptr) {
        library->unload();
        return false;
    }
    int32_t found = 0;
    {
        FloatingPointGuard guard;
        version(&found);
    }
    // Recorded even on a mismatch, so the error message can report the wrong version found.
    state.versionFound = found;
    if (found != RAWDECODE_INTERFACE_VERSION) {
        library->unload();
        return false;
    }
    state.entries.version = version;
    state.entries.info = reinterpret_cast<RawInfoFn>(library->resolve("RawInfo"));
    state.entries.decode = reinterpret_cast<FromRawToPSDFn>(library->resolve("FromRawToPSD"));
    state.entries.extractThumbnail = reinterpret_cast<void*>(library->resolve("ExtractThumbnail"));
    state.entries.dummySet = reinterpret_cast<void*>(library->resolve("DummyCall_Set"));
    state.entries.dummyGet = reinterpret_cast<void*>(library->resolve("DummyCall_Get"));
    state.library = std::move(library);
    return true;
}

void loadIfNeeded()
{
    LoadedLibrary& state = loaded();
    if (state.entries.version != nullptr)
        return;
    QString folder = state.folder;
    // Without a QCoreApplication instance, the current directory stands in for the program folder.
    if (folder.isEmpty())
        folder = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                         : QDir::currentPath();
    QStringList candidates = rawLibraryCandidates(folder);
    // Keeps only the two paths in the folder; the remaining bare names would be looked up by the
    // system loader.
    if (!state.searchPath)
        candidates = candidates.mid(0, 2);
    for (const QString& file : candidates)
        if (tryCandidate(state, file))
            return;
}

// The version the library reports, or kRawEntryMissing / kRawWrongVersion.
int checkedVersion()
{
    std::lock_guard guard(loadLock());
    loadIfNeeded();
    const LoadedLibrary& state = loaded();
    // A versionFound of 0 means nothing loaded, which maps to missing; any other value means a
    // library loaded but reported the wrong version.
    if (state.entries.version == nullptr)
        return state.versionFound == 0 ? kRawEntryMissing : kRawWrongVersion;
    int32_t version = 0;
    // The version is asked again on every check, with the lock still held.
    FloatingPointGuard fp;
    state.entries.version(&version);
    return version == RAWDECODE_INTERFACE_VERSION ? 0 : kRawWrongVersion;
}

} // namespace

QStringList rawLibraryCandidates(const QString& programFolder)
{
    const QString folder = QDir(programFolder).absolutePath() + '/';
    // The first two entries are absolute paths in the program folder; the others are bare names
    // for the loader's own search.
    return {folder + QLatin1String(app::kRawLibraryFile), folder + "librawdecode.so", "librawdecode6.so",
            "librawdecode.so", "libframewright6.so", "libframewright.so"};
}

void RequireRawLibrary()
{
    const int result = checkedVersion();
    // Turns the checked version into a RawLibraryError exception; a ready library returns
    // normally.
    if (result == kRawEntryMissing)
        throw RawLibraryError("The library librawdecode6.so or librawdecode.so can't be found or loaded.");
    if (result == kRawWrongVersion)
        throw RawLibraryError(QString("librawdecode.so or librawdecode6.so is either MISSING or is the "
                                      "wrong internal version. It needs to be internal version %1 but "
                                      "the library's internal version was found to be %2.")
                                  .arg(RAWDECODE_INTERFACE_VERSION)
                                  .arg(loaded().versionFound)
                                  .toStdString());
}

bool rawLibraryLoaded()
{
    std::lock_guard guard(loadLock());
    // Reports only the current state and never tries to load.
    return loaded().entries.version != nullptr;
}

void setRawLibraryFolderForTesting(const QString& folder, bool searchPath)
{
    std::lock_guard guard(loadLock());
    LoadedLibrary& state = loaded();
    // Clearing the entry points makes the next check search again from the new folder.
    state.entries = {};
    state.library.reset(); // the library itself stays mapped; only our handle goes
    state.versionFound = 0;
    state.folder = folder;
    state.searchPath = searchPath;
}

int GetRawInfo(const RawFileAccessTable& table, RawStream* stream, RawShotInfo& shot,
               const QString& fileName, bool halfSize, bool shrink, int shrinkPower,
               RawSizes& sizes, RawTexts& texts)
{
    const int ready = checkedVersion();
    if (ready != 0)
        return ready;
    texts = RawTexts{};
    shot = RawShotInfo{};
    // An empty file name is replaced by a fixed placeholder before it is passed to the library.
    const QByteArray name = fileName.isEmpty() ? QByteArray("*:\\***.***") : QFile::encodeName(fileName);
    uint8_t abortFlag = 0;
    int result = 0;
    {
        FloatingPointGuard fp;
        result = loaded().entries.info(&table, stream, &shot, name.constData(), halfSize ? 1 : 0,
                                       &sizes.width, &sizes.height, &sizes.sensorWidth,
                                       &sizes.sensorHeight, texts.make, texts.model, texts.dateTime,
                                       &abortFlag);
    }
    // The library's abort flag overrides whatever result it returned.
    if (abortFlag != 0)
        return kRawAbortedByLibrary;
    // Sizes are halved once per power step: 6000 with power 2 becomes 1500, and odd sizes round
    // down.
    if (shrink && shrinkPower > 0) {
        sizes.width >>= shrinkPower;
        sizes.height >>= shrinkPower;
        sizes.sensorWidth >>= shrinkPower;
        sizes.sensorHeight >>= shrinkPower;
    }
    return result;
}

int DecodeRaw(const RawFileAccessTable& table, RawStream* stream, RawShotInfo& shot,
              RawHooks* hooks, const QString& fileName, RawDecodeOptions& options, uint8_t** rows,
              int32_t& width, int32_t& height, RawTexts& texts)
{
    // Checks the caller's incoming `height` before any library call.
    if (height > RAWDECODE_MAX_ROWS)
        return kRawTooTall;
    const int ready = checkedVersion();
    if (ready != 0)
        return ready;
    texts = RawTexts{};
    const QByteArray name = fileName.isEmpty() ? QByteArray("*:\\***.***") : QFile::encodeName(fileName);
    // The companion name is the RAW name with ".thm" appended, for example "a.cr2.thm".
    const QByteArray companion = name + ".thm";
    uint8_t abortFlag = 0;
    int result = 0;
    {
        FloatingPointGuard fp;
        result = loaded().entries.decode(&table, stream, &shot, hooks, name.constData(),
                                         companion.constData(), &options, rows, &width, &height,
                                         texts.make, texts.model, texts.dateTime, &abortFlag);
    }
    // As in GetRawInfo, an abort reported by the library replaces its result code.
    if (abortFlag != 0)
        return kRawAbortedByLibrary;
    return result;
}

} // namespace raw
