#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScanEngine.h"
#include "support/TestSystem.h"

namespace sorvane::test {

// A scan engine in a test system whose home and every fixed folder and tool path lie in one
// temporary folder ("<tmp>/home" and "<tmp>/root/..."), with the scripted process runner: no tool
// or folder of the machine is ever reached. Tests script the tools' answers with `processes()`.
class ScanEngineTest : public ::testing::Test {
protected:
    ScanEngineTest() : root(system.sandboxPaths()), home(system.home()) {}

    // A folder holding one file of data.
    static void makeCacheFolder(const std::string& path) { writeFileOfSize(path + "/data", 16384); }

    CategoryResult scan(CleaningCategory category, std::stop_token stop = {},
                        PathCallback onPath = nullptr) {
        ScanEngine engine(system.context(), kQuickKill);
        return engine.scan(category, std::move(onPath), std::move(stop));
    }

    ScriptedProcessRunner& processes() { return system.processes; }

    static std::vector<std::string> pathsOf(const CategoryResult& result) {
        std::vector<std::string> paths;
        for (const auto& item : result.items) paths.push_back(item.path);
        return paths;
    }

    // "level|source|message" of every log line, oldest first.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (const auto& line : system.log.lines()) {
            lines.push_back(rawValue(line.level) + "|" + line.source + "|" + line.message);
        }
        return lines;
    }

    // A stopped tool is killed and abandoned at once: no test waits for the real delays.
    static constexpr ExternalToolTiming kQuickKill{std::chrono::milliseconds(100),
                                                   std::chrono::milliseconds(200)};

    TestSystem system;
    const std::string root;  // the fixed system paths lie below this folder
    const std::string home;
};

}  // namespace sorvane::test
