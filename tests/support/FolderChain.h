#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "platform/UniqueFd.h"

namespace sorvane::test {

// The deepest folder of a chain made by makeFolderChain: its descriptor and its path.
struct FolderChain {
    UniqueFd fd;
    std::string path;
};

// Creates `depth` folders named `name`, one inside the other, below the existing folder `base`,
// relative to descriptors, so the whole path may grow past PATH_MAX (which path-taking calls and
// std::filesystem refuse). When `fileName` is not empty, each new folder gets an empty file of
// that name. Throws std::runtime_error when a step fails. Such a tree is removed by the test with
// removeItemNoFollow: its TempDir cannot remove paths that long.
// `base` may also be given as an open folder (`baseFd`, whose path is `base`), for a base that
// lies past PATH_MAX itself.
inline FolderChain makeFolderChain(int baseFd, const std::string& base, size_t depth,
                                   const std::string& name, const std::string& fileName = {}) {
    FolderChain chain{UniqueFd(::fcntl(baseFd, F_DUPFD_CLOEXEC, 0)), base};
    if (!chain.fd) throw std::runtime_error("cannot use the folder of " + base);
    for (size_t i = 0; i < depth; ++i) {
        if (::mkdirat(chain.fd.get(), name.c_str(), 0755) != 0 && errno != EEXIST)
            throw std::runtime_error("cannot create a folder in " + chain.path);
        UniqueFd next(::openat(chain.fd.get(), name.c_str(),
                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) throw std::runtime_error("cannot open a folder in " + chain.path);
        chain.fd = std::move(next);
        chain.path += "/" + name;
        if (!fileName.empty()) {
            UniqueFd file(
                ::openat(chain.fd.get(), fileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
            if (!file) throw std::runtime_error("cannot create a file in " + chain.path);
        }
    }
    return chain;
}

inline FolderChain makeFolderChain(const std::string& base, size_t depth, const std::string& name,
                                   const std::string& fileName = {}) {
    UniqueFd fd(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) throw std::runtime_error("cannot open " + base);
    return makeFolderChain(fd.get(), base, depth, name, fileName);
}

}  // namespace sorvane::test
