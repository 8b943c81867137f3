#pragma once
// The C interface of the RAW decoding library (librawdecode6.so) and of the host that loads it.
//
// Layout: the records keep the field order and meaning of the original 32-bit interface, but
// are laid out with the platform's natural alignment; pointers and callback addresses are
// pointer-sized (8 bytes on 64-bit). Every record that starts with a size word holds its real
// sizeof() there, and the library refuses a record whose size word differs. Nothing here is
// packed, so the records are only valid between a host and a library built for the same ABI.
//
// The library never opens a file itself: it reads the RAW file (and any other file) through the
// stream callbacks of RawFileAccessTable. It calls the host back through RawHooks at fixed points
// of its pipeline. Every entry point uses the C calling convention.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RAWDECODE_INTERFACE_VERSION 6
#define RAWDECODE_STREAM_MAGIC 26985 /* 0x6969 */
#define RAWDECODE_MAX_ROWS 50000     /* the longest row-pointer array a host hands over */
#define RAWDECODE_HISTOGRAM_BINS 8192
#define RAWDECODE_TEXT_SIZE 64       /* make, model and date buffers */

/* Results of the library's own (the negative LibRaw codes pass through unchanged). */
enum {
    RAWDECODE_OK = 0,
    RAWDECODE_ABORTED = 7,      /* the progress callback or the abort byte stopped the work */
    RAWDECODE_BAD_RECORD = 8,   /* a record is missing or its size word is wrong */
    RAWDECODE_TOO_FEW_ROWS = 9, /* the caller's rows do not match the picture's size */
    RAWDECODE_NO_MEMORY = 10,
};

/* One open stream, handed to the library in place of a C FILE. */
typedef struct RawStream {
    void* file;            /* the host's buffered file object */
    int32_t magic;         /* RAWDECODE_STREAM_MAGIC; callbacks refuse a record without it */
    int32_t appendMode;    /* 0 none, 1 opened with "a", 2 opened with "a+" */
    int64_t appendPosition; /* where the next write goes in the append modes */
} RawStream;

/* The stdio-like callbacks, in their original order. */
typedef struct RawFileAccessTable {
    int32_t size; /* sizeof(RawFileAccessTable) */
    int (*fileNumber)(RawStream* stream);
    char* (*readLine)(char* buffer, int count, RawStream* stream);
    RawStream* (*open)(const char* name, const char* mode);
    int (*close)(RawStream* stream);
    int64_t (*tell)(RawStream* stream);
    int (*errorState)(RawStream* stream);
    int64_t (*read)(void* buffer, size_t size, size_t count, RawStream* stream); /* bytes */
    int (*getByte)(RawStream* stream);
    int64_t (*write)(const void* buffer, size_t size, size_t count, RawStream* stream); /* items */
    int (*putByte)(int byte, RawStream* stream);
    int (*putString)(const char* text, RawStream* stream);
    int (*endOfFile)(RawStream* stream);
    int (*seek)(RawStream* stream, int64_t offset, int whence);
    RawStream* hostStream; /* the RAW file the host opened */
    void* reserved;        /* zero */
    int (*flush)(RawStream* stream);
} RawFileAccessTable;

/* Decoding options. Every field not set by the host is zero. */
typedef struct RawDecodeOptions {
    int32_t size; /* sizeof(RawDecodeOptions) */
    float gamma;
    float brightness;          /* brightness multiplier */
    int32_t blackLevel;        /* -1: from the file */
    float customMultipliers[4]; /* red, green, blue, second green; 0 = not given */
    uint8_t noColourBalance;
    uint8_t fourColours;
    uint8_t quality;           /* interpolation 0..3 */
    uint8_t halfSize;
    uint8_t autoWhiteBalance;
    uint8_t cameraWhiteBalance;
    uint8_t colourSpace;       /* 0 raw, 1 sRGB, 2 Adobe RGB (1998), 3 wide gamut, 4 ProPhoto, 5 XYZ */
    int32_t highlightMode;     /* 0..9 */
    uint8_t noAutoBrighten;
    int32_t medianPasses;      /* 0..255 */
    uint8_t thumbnailOnly;     /* always 0 here */
    int32_t userRotation;      /* -1 from the camera, 0, 90, 180, 270 */
    int32_t sixteenBit;        /* 1: no tone curve (0 here) */
    int32_t saturation;        /* white level, -1: from the file */
    int32_t autoBrightMode;    /* 0..3; 0 uses the library's own 1 % rule */
    float clipFraction;        /* for the white point, e.g. 0.02 */
    int32_t noiseThreshold;    /* wavelet threshold 0, 100, 250, 500, 750, 1000 */
    int32_t shrink;            /* 1: reduce after interpolation */
    int32_t shrinkPower;       /* by 2 to this power (1..3) */
    uint8_t thumbnailType;     /* thumbnail mode only */
} RawDecodeOptions;

/* Filled by the library. */
typedef struct RawShotInfo {
    int32_t iso;
    float shutter;          /* seconds */
    float aperture;
    float focalLength;
    uint8_t lockWhiteBalance; /* locks the custom white-balance edits of the import window */
    int32_t cameraRotation; /* degrees: 0, 90, 180, 270 */
} RawShotInfo;

/* The library's state, as far as the host's hooks read it. */
typedef struct RawDecoderState {
    RawDecodeOptions options; /* shrink flag and power are read from here */
    int32_t resampleWidth;
    int32_t colours;
    char colourFilter[5];     /* "RGBG" for the usual Bayer pattern */
    uint16_t resampleHeight;
    uint16_t width;
} RawDecoderState;

/* Live adjustment: what the user may change while the library waits. */
typedef struct RawLiveParams {
    float brightness;
    int32_t autoWhiteBalance;
    int32_t cameraWhiteBalance;
    float customMultipliers[4];
    int32_t colourSpace;
    float noiseThreshold;
    int32_t quality;
} RawLiveParams;

/* Where the library parks its full-size picture while it waits. */
typedef struct RawImageStore {
    RawStream* swapFile;
    void* memoryCopy;
    uint8_t mode;     /* 0 undecided, 1 temporary file, 2 memory */
    uint8_t parkedIn; /* 1 file, 2 memory */
    char swapName[1000];
} RawImageStore;

typedef uint16_t RawPixel[4]; /* four 16-bit channels */

/* A method pointer: code, then the object it is called on (its first argument). Present when
   code is not null. */
typedef struct RawMethod {
    void* code;
    void* data;
} RawMethod;

struct RawHooks;

typedef void (*RawProgressFn)(int phase, int total, int current, void* userData, const char* text);

typedef struct RawHooks {
    int32_t size; /* sizeof(RawHooks) */
    RawProgressFn progress;
    void* userData;
    RawDecoderState* decoderState; /* filled by the library */
    void (*copyHistogram)(struct RawHooks* hooks, const uint32_t* histogram);
    void (*buildHistogram)(struct RawHooks* hooks, uint32_t* histogram, const RawPixel* image,
                           int rows, int columns, int colours, int flip, int mode);
    int (*findWhitePoint)(struct RawHooks* hooks, const uint32_t* histogram, int mode,
                          float clipFraction);
    void (*buildToneCurve)(struct RawHooks* hooks, uint16_t* curve, int white, float brightness);
    /* 0 finish, 1 render again with new tone values, 2 decode again with new settings */
    int (*liveAdjust)(struct RawHooks* hooks, RawLiveParams* params, float* gamma,
                      float* contrast, float* offset);
    /* non-zero aborts the load */
    int (*postInterpolation)(struct RawHooks* hooks, RawPixel** image, int phase, int width,
                             int height);
    int (*parkImage)(struct RawHooks* hooks, RawImageStore* store, const void* image,
                     size_t bytes);
    int (*restoreImage)(struct RawHooks* hooks, RawImageStore* store, void* image, size_t bytes);
    void (*releaseImage)(struct RawHooks* hooks, RawImageStore* store);
    void (*initImageStore)(struct RawHooks* hooks, RawImageStore* store);
    /* (data, histogram, image, rows, columns, colours, flip, mode) */
    RawMethod histogramOverride;
    /* int (data, histogram, mode, clipFraction) */
    RawMethod whitePointOverride;
    /* void (data, curve, white, brightness) */
    RawMethod toneCurveOverride;
    /* int (data, params, gamma, contrast, offset) */
    RawMethod liveAdjustOverride;
    /* void (data, uint8_t* equalise): may clear the flag */
    RawMethod greenEqualisationVeto;
    /* void (data, image, width, height) */
    RawMethod afterPostInterpolation;
} RawHooks;

/* Entry points, looked up by name. */
typedef int (*RawDecodeVersionFn)(int32_t* version);
typedef int (*RawInfoFn)(const RawFileAccessTable* table, RawStream* stream, RawShotInfo* shot,
                         const char* fileName, int halfSize, int32_t* width, int32_t* height,
                         int32_t* sensorWidth, int32_t* sensorHeight, char* make, char* model,
                         char* dateTime, uint8_t* abortFlag);
typedef int (*FromRawToPSDFn)(const RawFileAccessTable* table, RawStream* stream,
                              RawShotInfo* shot, RawHooks* hooks, const char* fileName,
                              const char* thumbnailName, RawDecodeOptions* options,
                              uint8_t** rows, int32_t* width, int32_t* height, char* make,
                              char* model, char* dateTime, uint8_t* abortFlag);

#ifdef __cplusplus
}
#endif
