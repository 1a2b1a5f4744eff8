#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/ProcessRunner.h"
#include "platform/SystemPaths.h"

namespace sorvane {

// How one run of the privileged removal helper ended.
struct PrivilegedRunResult {
    enum class Kind {
        completed,  // the helper ran and reported no failure
        cancelled,  // the user dismissed the authentication dialog
        failed,     // anything else; errorText says what
    };
    Kind kind = Kind::completed;
    std::string errorText;
    // The staged paths the helper reports gone (removed by it or already missing), byte for byte
    // as staged. It names them on its standard output, each followed by a NUL byte.
    std::set<std::string> removedEntries;
};

// The helper executable: the installed one, or the one built beside this program when it runs
// from its build tree.
std::string privilegedHelperPath();

// Why a user other than root could change what runs as `helper`, or none. Only root may change it
// when the file and every folder above it belong to root and no group or other user may write
// them; a link on the way is judged as an entry of its folder, and its target as well. The path
// must be absolute and name a regular file; it is read through `files`, as the kernel resolves it,
// with at most 40 links on the way.
std::optional<std::string> helperProtectionProblem(const FileSystem& files,
                                                   const std::string& helper);

// Runs `pkexec <helper> <staging file>` through `processes` as an argument list, without a time
// limit (the user may take as long as they like to authenticate) and without cancellation. The
// helper is `tools.helper`, or privilegedHelperPath() when that is empty. A helper that someone
// other than root could change is never started with root's rights: the run then fails at once,
// its text naming the helper and why (helperProtectionProblem, read through `files`).
PrivilegedRunResult runPrivilegedHelper(ProcessRunner& processes, const FileSystem& files,
                                        const AdministratorTools& tools,
                                        const std::string& stagingFile);

// Reads the end of a pkexec run of the helper. Exit 0 is success, 126 (authentication dismissed)
// the user's cancel and 127 a refused authorization; a pkexec that is not there says that
// administrator rights are not available. Any other failure's text comes from the helper's
// standard error, one refusal a line, joined into one line. Whenever the helper itself ran to its
// end, its report of what it removed is kept.
PrivilegedRunResult privilegedRunResult(const ProcessResult& result, const std::string& pkexec);

// The entries of the helper's report: NUL-terminated paths; an unterminated tail is dropped.
std::set<std::string> parseRemovedEntries(std::string_view report);

}  // namespace sorvane
