#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/Date.h"
#include "platform/FileSystem.h"

namespace sorvane::test {

inline timespec fileTimeOf(Date date) {
    const auto nanos =
        std::chrono::duration_cast<std::chrono::nanoseconds>(date.time_since_epoch()).count();
    return timespec{static_cast<time_t>(nanos / 1'000'000'000),
                    static_cast<long>(nanos % 1'000'000'000)};
}

// Sets the modification and access times of one entry (a link itself, never its target).
inline void setFileTimes(const std::string& path, Date modified, Date accessed) {
    const timespec times[2] = {fileTimeOf(accessed), fileTimeOf(modified)};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Gives `root` and everything below it the time `when` (what `touch -d` does to one file).
inline void setTreeTimes(const std::string& root, Date when) {
    setFileTimes(root, when, when);
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(root))) return;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; it != end;
         it.increment(error)) {
        setFileTimes(it->path().string(), when, when);
    }
    ASSERT_FALSE(error) << root << ": " << error.message();
}

// What the file system takes as now: the status change time of `path` touched this moment (it
// must exist; its modification and access times become now too). No program can set a change
// time back, so a test that ages its fixtures sets its manual clock from this, not from a constant.
inline Date fileSystemNow(const std::string& path) {
    const timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), now, AT_SYMLINK_NOFOLLOW), 0) << path;
    FileStatus status;
    EXPECT_EQ(posixFileSystem().status(AT_FDCWD, path.c_str(), Follow::no, status), 0) << path;
    return dateFromFileTime(status.changed).value_or(Date{});
}

}  // namespace sorvane::test
