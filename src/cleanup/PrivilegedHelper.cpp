/*
 * Runs the removal helper as root through pkexec and turns the run's end into a
 * PrivilegedRunResult. First, helperProtectionProblem resolves the helper path name by name as the
 * kernel would, expanding links in place. It checks that "/" and each entry met on the way belong
 * to root and are not writable by group or others. Only then does runPrivilegedHelper start
 * pkexec. privilegedRunResult maps exit statuses, start failures and signals to completed,
 * cancelled or failed, and keeps the helper's NUL-separated list of removed paths where it ran to
 * its end.
 */
#include "cleanup/PrivilegedHelper.h"

#include <sys/stat.h>

#include <deque>

#include "platform/ProgramFiles.h"
#include "platform/Status.h"

namespace sorvane {
namespace {

// Starts each failure text that means the helper never got root's rights.
constexpr std::string_view kUnavailable = "Administrator rights are not available: ";

// The helper's report on standard error, one refusal a line, as one line of text.
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Trailing newlines and spaces are trimmed first, so no dangling "; " is left: "a\nb\n"
    // becomes "a; b".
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

// The names of `path` in order; empty names (repeated or trailing "/") left out.
std::deque<std::string> pathNames(std::string_view path) {
    std::deque<std::string> names;
    size_t start = 0;
    // `<=` lets the last name after the final "/" be taken. For "/a//b/" the loop yields "a" and
    // "b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) names.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Why root alone could not change `entry`, or none. A link's own permission bits mean nothing:
// replacing it takes a write to its folder, which is judged on its own.
std::optional<std::string> entryProblem(const std::string& entry, const FileStatus& status) {
    // Owner 0 is root. Any other owner could rewrite or replace the entry.
    if (status.owner != 0) {
        return entry + " belongs to user " + std::to_string(status.owner) + ", not root";
    }
    // Group or other write bits let those users replace names in a folder, or change the file's
    // bytes.
    if (!status.isSymlink() && (status.mode & (S_IWGRP | S_IWOTH)) != 0) {
        return entry + " is writable by its group or by others";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> helperProtectionProblem(const FileSystem& files,
                                                   const std::string& helper) {
    if (helper.empty() || helper.front() != '/') return "it is not an absolute path";
    // As the kernel resolves the path: "/" first, then each name in turn, a link's target in its
    // place. `folder` is the resolved folder reached so far ("" for "/").
    constexpr int kLinkLimit = 40;
    // Names still to resolve. A link's target names go onto the front, so they are resolved before
    // the rest.
    std::deque<std::string> pending = pathNames(helper);
    std::string folder;
    int links = 0;
    // Shared with `judge`: after each call it holds the entry just read, which the loop then tests
    // for link and regular file.
    FileStatus status;
    auto judge = [&](const std::string& entry) -> std::optional<std::string> {
        if (int error = files.status(AT_FDCWD, entry.c_str(), Follow::no, status); error != 0) {
            return "cannot read " + entry + ": " + errnoDescription(error);
        }
        return entryProblem(entry, status);
    };
    // The root folder is judged before any name under it.
    if (std::optional<std::string> problem = judge("/")) return problem;
    while (!pending.empty()) {
        const std::string name = std::move(pending.front());
        pending.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            // ".." drops the last resolved name: "/usr/lib" becomes "/usr", and "/usr" becomes "".
            // At "", rfind gives npos, so min keeps the folder "".
            folder.resize(std::min(folder.size(), folder.rfind('/')));
            continue;
        }
        // With `folder` "", the first entry is "/usr".
        const std::string entry = folder + "/" + name;
        if (std::optional<std::string> problem = judge(entry)) return problem;
        // A link is judged as an entry of its folder and then replaced by its target's names. An
        // absolute target restarts from "/"; a relative one continues from the link's folder,
        // which `folder` still holds.
        if (status.isSymlink()) {
            std::string target;
            // The 41st link ends the walk, which also stops link loops.
            if (++links > kLinkLimit) return "too many links on the way to it";
            if (int error = files.readLink(AT_FDCWD, entry.c_str(), target); error != 0) {
                return "cannot read the link " + entry + ": " + errnoDescription(error);
            }
            std::deque<std::string> names = pathNames(target);
            pending.insert(pending.begin(), names.begin(), names.end());
            if (target.starts_with('/')) folder.clear();
            continue;
        }
        // Only the final name must be a regular file. A non-folder in the middle makes the next
        // status read fail.
        if (pending.empty() && !status.isRegular()) return entry + " is not a regular file";
        folder = entry;
    }
    return std::nullopt;
}

std::string privilegedHelperPath() {
    // Both paths are fixed when the program is built.
    return runsFromBuildTree() ? SORVANE_HELPER_BUILD_PATH : SORVANE_HELPER_INSTALL_PATH;
}

PrivilegedRunResult runPrivilegedHelper(ProcessRunner& processes, const FileSystem& files,
                                        const AdministratorTools& tools,
                                        const std::string& stagingFile) {
    // An empty tools.helper means the default helper.
    const std::string helper = tools.helper.empty() ? privilegedHelperPath() : tools.helper;
    // Anyone who could change the helper would have root's rights the moment an administrator
    // authenticates, so it is judged right before it would start.
    if (std::optional<std::string> problem = helperProtectionProblem(files, helper)) {
        return {PrivilegedRunResult::Kind::failed,
                std::string(kUnavailable) + "refused to run " + helper + " as root: " + *problem,
                {}};
    }
    ProcessRequest request;
    request.executable = tools.pkexec;
    // The helper and staging file are passed as separate arguments.
    request.arguments = {helper, stagingFile};
    return privilegedRunResult(processes.run(request), tools.pkexec);
}

std::set<std::string> parseRemovedEntries(std::string_view report) {
    std::set<std::string> entries;
    size_t start = 0;
    // Each NUL ends one entry, and text after the last NUL is dropped: "a\0b\0c" gives {"a","b"}.
    // Duplicates collapse, and "\0\0" gives {""}.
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
                // Any other status is the helper's own failure. What it did remove is still
                // parsed, so that progress is kept.
                return {Kind::failed, text, parseRemovedEntries(result.standardOutput)};
            }
        case Outcome::failedToStart:
            // ENOENT at launch means there is no pkexec at that path.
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
    // A stopped run yields no report, so nothing is counted as removed.
    return {Kind::failed, pkexec + " was stopped before it finished", {}};
}

}  // namespace sorvane
