#pragma once

#include <sys/stat.h>

#include <map>
#include <string>

#include "support/ForwardingFileSystem.h"

namespace sorvane::test {

// A file system that shows chosen entries with another owner and other permission bits than they
// have, so that a test sees a file installed by root, or one a user may change, whoever runs it.
// Only the status of an absolute path (AT_FDCWD) is changed; every other answer comes from
// `inner`. Rules are set before the file system is used.
class ShownOwnership final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;

    // `path` and every folder above it, "/" included, show as an install by root leaves them:
    // owned by root and writable by no group or other user.
    void showInstalledByRoot(const std::string& path) {
        for (std::string entry = path; !entry.empty(); entry.resize(entry.rfind('/'))) {
            shown_[entry] = {0, S_IWGRP | S_IWOTH, 0};
        }
        shown_["/"] = {0, S_IWGRP | S_IWOTH, 0};
    }
    // `path` shows with this owner and exactly these permission bits.
    void show(const std::string& path, uint32_t owner, mode_t permissions) {
        shown_[path] = {owner, 07777, permissions};
    }

    int status(int at, const char* name, Follow follow, FileStatus& out) const override {
        const int error = inner().status(at, name, follow, out);
        if (error != 0 || at != AT_FDCWD) return error;
        if (auto rule = shown_.find(name); rule != shown_.end()) {
            out.owner = rule->second.owner;
            out.mode = (out.mode & ~rule->second.cleared) | rule->second.set;
        }
        return 0;
    }

private:
    struct Shown {
        uint32_t owner;
        mode_t cleared;
        mode_t set;
    };
    std::map<std::string, Shown> shown_;
};

}  // namespace sorvane::test
