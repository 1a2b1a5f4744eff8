// Writes a deterministic folder tree for the folder-size benchmark: a random recursive tree of
// folders with files of mixed sizes, a few hidden files and folders and a few symbolic links.
// Space is reserved with fallocate, so building the tree writes no file data.
//
// usage: make_fixture_tree <new folder> [files=200000] [folders=20000]

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../support/FixtureTree.h"

namespace {

using sorvane::bench::fail;
using sorvane::bench::Lcg;

off_t fileSize(Lcg& rng) {
    uint64_t kind = rng.below(100);
    if (kind < 10) return 0;
    if (kind < 70) return static_cast<off_t>(1 + rng.below(4096));
    if (kind < 95) return static_cast<off_t>(4096 + rng.below(12288));
    return static_cast<off_t>(16384 + rng.below(49152));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_fixture_tree <new folder> [files] [folders]\n");
        return 2;
    }
    const std::string root = argv[1];
    const long files = argc > 2 ? std::atol(argv[2]) : 200000;
    const long folders = argc > 3 ? std::atol(argv[3]) : 20000;
    Lcg rng;

    if (::mkdir(root.c_str(), 0755) != 0) fail("cannot create", root);
    std::vector<std::string> paths{root};
    paths.reserve(static_cast<size_t>(folders) + 1);
    for (long i = 1; i <= folders; ++i) {
        // Each folder hangs below a random earlier one: depth grows like log(n), a few go deep.
        const std::string& parent = paths[rng.below(paths.size())];
        std::string name = (i % 211 == 0 ? ".d" : "d") + std::to_string(i);
        std::string path = parent + "/" + name;
        if (::mkdir(path.c_str(), 0755) != 0) fail("cannot create", path);
        paths.push_back(std::move(path));
    }
    for (long j = 0; j < files; ++j) {
        const std::string& folder = paths[rng.below(paths.size())];
        if (j % 400 == 7) {
            // A link to another folder of the tree (never entered) or to a file.
            std::string target = paths[rng.below(paths.size())];
            std::string link = folder + "/link" + std::to_string(j);
            if (::symlink(target.c_str(), link.c_str()) != 0) fail("cannot link", link);
            continue;
        }
        std::string path = folder + "/" + (j % 263 == 0 ? ".f" : "f") + std::to_string(j) + ".dat";
        int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) fail("cannot create", path);
        off_t size = fileSize(rng);
        if (size > 0 && ::posix_fallocate(fd, 0, size) != 0) {
            // Without fallocate support, write the bytes.
            std::vector<char> zeros(static_cast<size_t>(size), 'x');
            if (::write(fd, zeros.data(), zeros.size()) != static_cast<ssize_t>(zeros.size())) {
                fail("cannot write", path);
            }
        }
        ::close(fd);
    }
    return 0;
}
