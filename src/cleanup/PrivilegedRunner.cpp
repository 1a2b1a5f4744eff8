/*
 * Runs the removal helper through pkexec from a PkexecRunner and turns the subprocess's end into a
 * PrivilegedRunResult, with no list of removed paths. When a runner is built without a helper
 * path, privilegedHelperPath chooses one from where the running executable lives. run checks that
 * pkexec is executable, starts it with the helper and staging file, and hands the result to
 * privilegedRunResult with throughPkexec set.
 */
#include "cleanup/PrivilegedRunner.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/Paths.h"
#include "platform/Status.h"

namespace sorvane {
namespace {

constexpr std::string_view kUnavailable = "Administrator rights are not available: ";

// The helper's report on standard error, one refusal a line, as one line of text.
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    std::string result;
    for (char c : text) {
        if (c == '\n') {
            result += "; ";
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

std::string privilegedHelperPath() {
    // A build tree's program uses the helper built with it; an installed program only ever uses
    // the installed helper, whatever exists elsewhere.
    std::unique_ptr<char, decltype(&std::free)> self(::realpath("/proc/self/exe", nullptr),
                                                     &std::free);
    if (self && isPathEqualOrBelow(self.get(), SORVANE_BUILD_DIR)) return SORVANE_HELPER_BUILD_PATH;
    return SORVANE_HELPER_INSTALL_PATH;
}

PkexecRunner::PkexecRunner(std::string pkexecPath, std::string helperPath)
    : pkexecPath_(std::move(pkexecPath)), helperPath_(std::move(helperPath)) {}

PrivilegedRunResult PkexecRunner::run(const std::string& stagingFile) {
    // A missing or non-executable pkexec gives the "not installed" text without starting anything.
    if (::access(pkexecPath_.c_str(), X_OK) != 0) {
        return {PrivilegedRunResult::Kind::failed,
                std::string(kUnavailable) + pkexecPath_ + " is not installed"};
    }
    // No time limit: the user may take as long as they like to authenticate.
    SubprocessResult result = runSubprocess(pkexecPath_, {helperPath_, stagingFile});
    return privilegedRunResult(result, pkexecPath_, true);
}

PrivilegedRunResult privilegedRunResult(const SubprocessResult& result, const std::string& tool,
                                        bool throughPkexec) {
    using Kind = PrivilegedRunResult::Kind;
    using Outcome = SubprocessResult::Outcome;
    switch (result.outcome) {
        case Outcome::exited:
            if (result.exitStatus == 0) return {Kind::completed, {}};
            // 126 and 127 are read as pkexec's answers only through pkexec. A helper run directly
            // has them reported as ordinary exit statuses.
            if (throughPkexec && result.exitStatus == 126) return {Kind::cancelled, {}};
            if (throughPkexec && result.exitStatus == 127) {
                return {Kind::failed, std::string(kUnavailable) + "the authorization was refused"};
            }
            {
                std::string text = oneLine(result.standardError);
                if (text.empty())
                    text = tool + " exited with status " + std::to_string(result.exitStatus);
                return {Kind::failed, text};
            }
        case Outcome::failedToStart:
            // Every start failure means the helper never ran.
            return {Kind::failed, std::string(kUnavailable) + "cannot start " + tool + ": " +
                                      errnoDescription(result.launchError)};
        case Outcome::signaled:
            return {Kind::failed, tool + " ended by signal " + std::to_string(result.signal)};
        case Outcome::timedOut:
        case Outcome::cancelled:
        case Outcome::outputLimitExceeded:
            break;
    }
    // Timeouts, cancellation and an output limit all end here.
    return {Kind::failed, tool + " was stopped before it finished"};
}

}  // namespace sorvane
