#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cleanup/CleaningEngine.h"
#include "support/TestSystem.h"

namespace sorvane::test {

// One test's cleaning engine: a TestSystem (home with an empty Library/Caches folder) whose fixed
// paths all point into its temporary folder, so that no test reaches a folder of the machine or
// starts one of its tools. There is no absolute deletion root (the home's roots remain), the
// Applications folder is "<tmp>/Applications", and docker, xcode-select, xcrun, diskutil and
// pkexec are paths below "<tmp>/tools" that do not exist until a test places them; the scripted
// runner answers only what a test scripts. Universal binaries are judged as on a 64-bit ARM
// machine running from no bundle. Tests change `system.paths` or `options` before calling
// engine().
class CleaningEngineFixture {
public:
    CleaningEngineFixture() {
        makeDirs(home() + "/Library/Caches");
        SafetyRoots& safety = system.paths.safety;
        safety.absoluteDeletionRoots = {};
        safety.applicationFolders = {applications()};
        system.paths.cacheTools.dockerExecutables = {tool("usr-local/docker"),
                                                     tool("homebrew/docker")};
        DeveloperToolPaths& developer = system.paths.developerTools;
        developer.xcodeSelect = tool("xcode-select");
        developer.xcrun = tool("xcrun");
        developer.diskutil = tool("diskutil");
        system.paths.administrator.pkexec = tool("pkexec");
        options.universalBinaries.hostIsArm64 = true;
        options.universalBinaries.ownBundlePath = std::nullopt;
    }

    CleaningEngine engine() { return CleaningEngine(system.context(), options); }

    std::string home() const { return system.home(); }
    std::string cache(std::string_view relative) const {
        return home() + "/Library/Caches/" + std::string(relative);
    }
    std::string applications() const { return system.root() + "/Applications"; }
    std::string tool(std::string_view name) const {
        return system.root() + "/tools/" + std::string(name);
    }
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
    CleaningEngineOptions options;
};

}  // namespace sorvane::test
