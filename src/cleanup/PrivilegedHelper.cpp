#include "cleanup/PrivilegedHelper.h"

#include "platform/ProgramFiles.h"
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
    return runsFromBuildTree() ? SORVANE_HELPER_BUILD_PATH : SORVANE_HELPER_INSTALL_PATH;
}

PrivilegedRunResult runPrivilegedHelper(ProcessRunner& processes, const AdministratorTools& tools,
                                        const std::string& stagingFile) {
    ProcessRequest request;
    request.executable = tools.pkexec;
    request.arguments = {tools.helper.empty() ? privilegedHelperPath() : tools.helper, stagingFile};
    return privilegedRunResult(processes.run(request), tools.pkexec);
}

std::set<std::string> parseRemovedEntries(std::string_view report) {
    std::set<std::string> entries;
    size_t start = 0;
    for (size_t end = report.find('\0'); end != std::string_view::npos;
         end = report.find('\0', start)) {
        entries.emplace(report.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

PrivilegedRunResult privilegedRunResult(const ProcessResult& result, const std::string& pkexec) {
    using Kind = PrivilegedRunResult::Kind;
    using Outcome = ProcessResult::Outcome;
    switch (result.outcome) {
        case Outcome::exited:
            if (result.exitStatus == 0) {
                return {Kind::completed, {}, parseRemovedEntries(result.standardOutput)};
            }
            if (result.exitStatus == 126) return {Kind::cancelled, {}, {}};
            if (result.exitStatus == 127) {
                return {
                    Kind::failed, std::string(kUnavailable) + "the authorization was refused", {}};
            }
            {
                std::string text = oneLine(result.standardError);
                if (text.empty())
                    text = pkexec + " exited with status " + std::to_string(result.exitStatus);
                return {Kind::failed, text, parseRemovedEntries(result.standardOutput)};
            }
        case Outcome::failedToStart:
            if (result.launchError == ENOENT) {
                return {Kind::failed, std::string(kUnavailable) + pkexec + " is not installed", {}};
            }
            return {Kind::failed,
                    std::string(kUnavailable) + "cannot start " + pkexec + ": " +
                        errnoDescription(result.launchError),
                    {}};
        case Outcome::signaled:
            return {Kind::failed, pkexec + " ended by signal " + std::to_string(result.signal), {}};
        case Outcome::timedOut:
        case Outcome::cancelled:
        case Outcome::outputLimitExceeded:
            break;
    }
    return {Kind::failed, pkexec + " was stopped before it finished", {}};
}

}  // namespace sorvane
