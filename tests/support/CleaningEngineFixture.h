#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cleanup/CleaningEngine.h"
#include "cleanup/PrivilegedHelper.h"
#include "support/ShownOwnership.h"
#include "support/TestSystem.h"

namespace sorvane::test {

// One test's cleaning engine: a TestSystem (home with an empty Library/Caches folder) whose fixed
// paths all lie below "<tmp>/root" (TestSystem::sandboxPaths), so that no test reaches a folder
// of the machine or starts one of its tools: docker, xcode-select, xcrun, diskutil and pkexec do
// not exist there until a test places them, and the scripted runner answers only what a test
// scripts. There is no absolute deletion root (the home's roots remain). Universal binaries are
// judged as on a 64-bit ARM machine. The engine sees the removal helper built beside the tests as
// an install by root leaves it (`files`), so that the administrator pass may start it. Tests
// change `system`, `files` or `removeItem` before calling engine().
class CleaningEngineFixture {
public:
    CleaningEngineFixture() {
        makeDirs(home() + "/Library/Caches");
        system.sandboxPaths();
        system.paths.safety.absoluteDeletionRoots = {};
        system.program.hostIsArm64 = true;
        files.showInstalledByRoot(privilegedHelperPath());
    }

    CleaningEngine engine() {
        return CleaningEngine(system.context().withFiles(files), removeItem);
    }

    std::string home() const { return system.home(); }
    std::string cache(std::string_view relative) const {
        return home() + "/Library/Caches/" + std::string(relative);
    }
    // The Applications folder whose bundles the administrator pass may remove.
    std::string applications() const { return system.paths.safety.applicationFolders.at(0); }
    // Puts an executable file at `path`, for code that checks a tool exists before it asks the
    // runner to start it; the scripted runner answers in its place, so it never runs.
    static void placeTool(const std::string& path) {
        writeExecutable(path, "#!/bin/sh\nexit 99\n");
    }

    // Answers the administrator pass's pkexec run: `handler` gets the helper and the staging file.
    void onPrivilegedRun(
        std::function<ProcessResult(const std::string& helper, const std::string& staging)>
            handler) {
        system.processes.on(system.paths.administrator.pkexec,
                            [handler = std::move(handler)](const ProcessRequest& request) {
                                return handler(request.arguments.at(0), request.arguments.at(1));
                            });
    }

    // The logged lines of one source, as "<level>: <message>".
    std::vector<std::string> logOf(std::string_view source) const {
        std::vector<std::string> lines;
        for (const CapturingLog::Line& line : system.log.lines()) {
            if (line.source == source) lines.push_back(rawValue(line.level) + ": " + line.message);
        }
        return lines;
    }
    // Every logged line, as "<level> [<source>] <message>".
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (const CapturingLog::Line& line : system.log.lines()) {
            lines.push_back(rawValue(line.level) + " [" + line.source + "] " + line.message);
        }
        return lines;
    }

    TestSystem system;
    ShownOwnership files{system.files};
    ItemRemover removeItem;
};

}  // namespace sorvane::test
