#include "core/Logger.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/TempDir.h"

namespace sorvane {
namespace {

TEST(LoggerTest, KeepsNewestThousand) {
    Logger& log = Logger::shared();
    log.clearForTesting();
    for (int i = 0; i < 10; ++i) log.log("line " + std::to_string(i), LogLevel::info, "t()");
    EXPECT_EQ(log.entries().size(), 10u);
    log.clearForTesting();
    for (int i = 0; i < 1001; ++i) log.log("line " + std::to_string(i), LogLevel::debug, "t()");
    auto entries = log.entries();
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries.front().message, "line 1");
    EXPECT_EQ(entries.back().message, "line 1000");
}

TEST(LoggerTest, FormatCharactersReachTheSinkVerbatim) {
    test::TempDir dir;
    std::string file = dir / "log.txt";
    setenv("SORVANE_LOG_FILE", file.c_str(), 1);
    Logger::shared().log("%s %n %d\nnext", LogLevel::warning, "cleanItems(_:progressHandler:)");
    unsetenv("SORVANE_LOG_FILE");
    EXPECT_EQ(test::readFile(file), "warning\tcleanItems(_:progressHandler:)\t%s %n %d\\nnext\n");
    EXPECT_EQ(Logger::shared().entries().back().message, "%s %n %d\nnext");
}

TEST(LoggerTest, LoggingFromThreadsNeverWaitsForTheMainThread) {
    Logger::shared().clearForTesting();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Logger::shared().log("x", LogLevel::error, "bg()");
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(Logger::shared().entries().size(), 400u);
}

TEST(LogLevelTest, RawValues) {
    EXPECT_EQ(rawValue(LogLevel::warning), "warning");
    EXPECT_EQ(logLevelFromRawValue("error"), LogLevel::error);
    EXPECT_FALSE(logLevelFromRawValue("Error"));
}

}  // namespace
}  // namespace sorvane
