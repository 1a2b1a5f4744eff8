#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "core/ScanEngine.h"
#include "platform/UserDefaults.h"
#include "support/TempDir.h"

namespace sorvane::test {

// A scan engine whose home and tool locations all lie in one temporary folder: the system's own
// brew, npm and docker are never reached. Fake tools are shell scripts written by the tests.
class CacheScannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeDirs(home);
        Logger::shared().clearForTesting();
        options.home = home;
        options.defaults = &defaults;
        options.cacheTools.brewExecutables = {dir / "opt/homebrew/bin/brew",
                                              dir / "usr/local/bin/brew"};
        options.cacheTools.brewCacheRoots = {dir / "opt/homebrew/Library/Caches"};
        options.cacheTools.nodeToolFolders = {dir / "opt/homebrew/bin", dir / "usr/local/bin"};
        options.cacheTools.dockerExecutables = {dir / "usr/local/bin/docker",
                                                dir / "opt/homebrew/bin/docker"};
    }

    // A folder holding one file of data.
    void makeCacheFolder(const std::string& path) { writeFileOfSize(path + "/data", 16384); }

    CategoryResult scan(CleaningCategory category, std::stop_token stop = {},
                        PathCallback onPath = nullptr) {
        ScanEngine engine(options);
        return engine.scan(category, std::move(onPath), std::move(stop));
    }

    static std::vector<std::string> pathsOf(const CategoryResult& result) {
        std::vector<std::string> paths;
        for (const auto& item : result.items) paths.push_back(item.path);
        return paths;
    }

    // "level|source|message" of every log line, oldest first.
    static std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        for (const auto& entry : Logger::shared().entries()) {
            lines.push_back(rawValue(entry.level) + "|" + entry.source + "|" + entry.message);
        }
        return lines;
    }

    TempDir dir;
    std::string home = dir / "home";
    MemoryDefaults defaults;
    ScanEngineOptions options;
};

}  // namespace sorvane::test
