#pragma once
// What korvani-cli's exit code says; the usage text lists them.

namespace batch {

enum ExitCode : int {
    ExitOk = 0,      // done
    ExitFailed = 1,  // the work failed; one line on the error stream says why
    ExitUsage = 2,   // wrong arguments; one line, then the usage text
    ExitDamaged = 3, // done, but an input picture was damaged: a warning line names it, and what
                     // could be decoded was used
};

} // namespace batch
