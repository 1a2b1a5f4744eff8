#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace sorvane::test {

// A process information folder laid out like /proc, for code that reads which files processes
// use: "<root>/<pid>/fd/<n>", "cwd" and "root" are links to the files they stand for (status
// through them follows them, as through the real ones), "maps" is a text. Nothing exists until a
// test adds it, except the folder itself.
class FakeProcRoot {
public:
    explicit FakeProcRoot(std::string root) : root_(std::move(root)) { makeDirs(root_); }

    const std::string& path() const { return root_; }

    // Descriptor `n` of process `pid` holds `target` open.
    void holdOpen(int pid, int n, const std::string& target) const {
        makeDirs(process(pid) + "/fd");
        link(target, process(pid) + "/fd/" + std::to_string(n));
    }
    void workIn(int pid, const std::string& folder) const { link(folder, process(pid) + "/cwd"); }
    void rootAt(int pid, const std::string& folder) const { link(folder, process(pid) + "/root"); }
    void maps(int pid, const std::string& text) const { writeFile(process(pid) + "/maps", text); }
    // The process ends: its folder goes.
    void end(int pid) const {
        std::error_code ignored;
        std::filesystem::remove_all(process(pid), ignored);
    }

private:
    std::string process(int pid) const { return root_ + "/" + std::to_string(pid); }
    static void link(const std::string& target, const std::string& at) {
        makeDirs(at.substr(0, at.rfind('/')));
        ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at;
    }

    std::string root_;
};

}  // namespace sorvane::test
