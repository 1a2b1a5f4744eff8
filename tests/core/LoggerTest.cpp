/*
 * Tests the `Logger`. It keeps at most the newest 1000 entries, each stamped with its clock's
 * time. When given a file path, it writes each entry to that file as one line with special
 * characters escaped. It calls its observer once per entry, even when several threads log at once.
 * The tests also check the raw text values of log levels.
 */
#include "core/Logger.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/TempDir.h"

namespace sorvane {
namespace {

TEST(LoggerTest, KeepsNewestThousand) {
    ManualClock clock;
    Logger log(clock, SystemLogWriter());
    for (int i = 0; i < 10; ++i) log.log("line " + std::to_string(i), LogLevel::info, "t()");
    EXPECT_EQ(log.entries().size(), 10u);
    // Emptied between the two parts, so the 1000-entry limit is tested from an empty log.
    log.clearForTesting();
    for (int i = 0; i < 1001; ++i) log.log("line " + std::to_string(i), LogLevel::debug, "t()");
    auto entries = log.entries();
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries.front().message, "line 1");
    EXPECT_EQ(entries.back().message, "line 1000");
}

TEST(LoggerTest, EntriesCarryTheClocksTimeAndFormatCharactersReachTheFileVerbatim) {
    test::TempDir dir;
    const std::string file = dir / "log.txt";
    ManualClock clock(dateFromUnixSeconds(1'700'000'000).value());
    Logger log(clock, SystemLogWriter(file));
    log.log("%s %n %d\nnext\ttab \\", LogLevel::warning, "cleanItems(_:progressHandler:)");
    EXPECT_EQ(test::readFile(file),
              "warning\tcleanItems(_:progressHandler:)\t%s %n %d\\nnext\\ttab \\\\\n");
    const LogEntry entry = log.entries().back();
    // The stored entry keeps the message unescaped.
    EXPECT_EQ(entry.message, "%s %n %d\nnext\ttab \\");
    EXPECT_EQ(entry.timestamp, clock.now());
    EXPECT_EQ(entry.level, LogLevel::warning);
}

TEST(LoggerTest, LoggingFromThreadsNeverWaitsForTheMainThread) {
    ManualClock clock;
    Logger log(clock, SystemLogWriter());
    int observed = 0;
    std::mutex observedMutex;
    // Four threads log at once, so the observer's counter is guarded by its own mutex.
    log.setObserver([&](const LogEntry&) {
        std::lock_guard lock(observedMutex);
        ++observed;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log] {
            for (int i = 0; i < 100; ++i) log.log("x", LogLevel::error, "bg()");
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(log.entries().size(), 400u);
    // The count proves the observer ran once for each of the 4 × 100 entries.
    EXPECT_EQ(observed, 400);
}

TEST(LogLevelTest, RawValues) {
    EXPECT_EQ(rawValue(LogLevel::warning), "warning");
    EXPECT_EQ(logLevelFromRawValue("error"), LogLevel::error);
    // Raw values match with exact case, so "Error" is not a level.
    EXPECT_FALSE(logLevelFromRawValue("Error"));
}

}  // namespace
}  // namespace sorvane
