#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/ProcessLocale.h"
#include "support/TempDir.h"
#include "support/TestSystem.h"
#include "tools/DuplicateFinder.h"

namespace sorvane::test {

// Modification times of the fixtures (1 January of each year, UTC).
inline constexpr int64_t k2018 = 1'514'764'800;
inline constexpr int64_t k2019 = 1'546'300'800;
inline constexpr int64_t k2020 = 1'577'836'800;
// A time the file system keeps but a Date cannot hold (year 2400): the file has no date.
inline constexpr int64_t kBeyondDates = 13'569'465'600;

inline void setModified(const std::string& path, int64_t seconds, long nanoseconds = 0) {
    timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

inline void writeDated(const std::string& path, std::string_view contents, int64_t seconds) {
    writeFile(path, contents);
    setModified(path, seconds);
}

// A finder over a test system whose trash handler only records the paths it is given (and can
// be told to fail one of them), with the fixture folder "scan" inside the temporary folder.
class DuplicateFixture : public ::testing::Test {
protected:
    std::string root() const { return system.dir / "scan"; }
    std::string at(std::string_view relative) const { return root() + "/" + std::string(relative); }

    DuplicateScanResult scanned(const DuplicateFinder::ProgressCallback& progress = {}) {
        auto outcome = finder.scan(root(), progress);
        if (!outcome.ok()) {
            ADD_FAILURE() << (outcome.failed() ? outcome.error().message() : "cancelled");
            return {};
        }
        return outcome.value();
    }

    // Path order follows the collation of the default locale; the tests fix it to English.
    ScopedIcuLocale locale{"en_US"};
    TestSystem system;
    std::vector<std::string> trashCalls;
    std::string failingTrashPath;
    DuplicateFinder::PreTrashHandler preTrash;
    DuplicateFinder finder{
        system.context(),
        [this](const std::string& path) {
            trashCalls.push_back(path);
            if (path == failingTrashPath) return Status(StatusCode::io, "The disk is on fire");
            return Status::success();
        },
        [this](const std::string& path) { return preTrash ? preTrash(path) : Status::success(); }};
};

}  // namespace sorvane::test
