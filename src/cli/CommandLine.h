#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/ScanModels.h"
#include "platform/SystemContext.h"

namespace sorvane {

// The command-line mode: scans, disk figures, installed applications, version and usage on
// standard output, error lines on standard error, and an exit status. It runs before any window
// exists and needs no display.

// The nine first arguments that switch the executable into the command-line mode.
const std::unordered_set<std::string>& cliCommandWords();

// True when `arguments` (the executable's path first) has a second element that is exactly one of
// the command words.
bool isCommandLineInvocation(const std::vector<std::string>& arguments);

// Everything a run reads and writes: the two streams and the system the engines work in.
// Lifetime: the streams and the context's services must outlive the run.
struct CliEnvironment {
    CliEnvironment(std::ostream& out, std::ostream& err, SystemContext context)
        : out(out), err(err), context(std::move(context)) {}

    std::ostream& out;
    std::ostream& err;
    SystemContext context;
};

// Runs one command; `arguments` excludes the executable's path. Returns the exit status.
int runCLI(const std::vector<std::string>& arguments, CliEnvironment& env);

// --- the commands and their pieces ---

// One line of `scan` output.
struct ScanRow {
    std::string category;
    int64_t items = 0;
    int64_t bytes = 0;
};

// Scans the default categories (or the one of "--category"), one thread each, and prints the
// rows in the order the scans finish. Returns 0, or 1 for an unknown category.
int cliScan(const std::vector<std::string>& options, CliEnvironment& env);
void printScanJSON(const std::vector<ScanRow>& rows, std::ostream& out);
void printScanTable(const std::vector<ScanRow>& rows, std::ostream& out);
void printDiskInfo(CliEnvironment& env);
void printInstalledApps(CliEnvironment& env);
void printUsage(std::ostream& out);
void printVersion(std::ostream& out);
// "Error: " + message + line break on the error stream.
void printCLIError(const std::string& message, std::ostream& err);
// The argument after the first occurrence of `flag`; none when the flag is absent or last.
std::optional<std::string> cliOptionValue(const std::string& flag,
                                          const std::vector<std::string>& options);

}  // namespace sorvane
