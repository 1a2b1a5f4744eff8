#pragma once

#include <string>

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
};

// The helper executable: the installed one, or the one built beside this program when it runs
// from its build tree.
std::string privilegedHelperPath();

// Runs `pkexec <helper> <staging file>` through `processes` as an argument list, without a time
// limit (the user may take as long as they like to authenticate) and without cancellation. The
// helper is `tools.helper`, or privilegedHelperPath() when that is empty.
PrivilegedRunResult runPrivilegedHelper(ProcessRunner& processes, const AdministratorTools& tools,
                                        const std::string& stagingFile);

// Reads the end of a pkexec run of the helper. Exit 0 is success, 126 (authentication dismissed)
// the user's cancel and 127 a refused authorization; a pkexec that is not there says that
// administrator rights are not available. Any other failure's text comes from the helper's
// standard error, one refusal a line, joined into one line.
PrivilegedRunResult privilegedRunResult(const ProcessResult& result, const std::string& pkexec);

}  // namespace sorvane
