#pragma once

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "support/TempDir.h"

namespace sorvane::test {

// Everything a refused change must leave as it was: for each entry below a folder its type,
// mode, size, modification time (nanoseconds) and contents or link target. Links are not followed.
inline std::map<std::string, std::string> snapshotTree(const std::string& root) {
    static thread_local std::map<std::string, std::string>* current = nullptr;
    std::map<std::string, std::string> result;
    current = &result;
    ::nftw(
        root.c_str(),
        [](const char* path, const struct stat* st, int, struct FTW*) {
            std::string entry = std::to_string(st->st_mode) + " " + std::to_string(st->st_size) +
                                " " + std::to_string(st->st_mtim.tv_sec) + "." +
                                std::to_string(st->st_mtim.tv_nsec) + " ";
            if (S_ISREG(st->st_mode)) {
                entry += readFile(path);
            } else if (S_ISLNK(st->st_mode)) {
                char target[4096];
                ssize_t n = ::readlink(path, target, sizeof target);
                if (n > 0) entry.append(target, static_cast<size_t>(n));
            }
            (*current)[path] = entry;
            return 0;
        },
        32, FTW_PHYS);
    current = nullptr;
    return result;
}

}  // namespace sorvane::test
