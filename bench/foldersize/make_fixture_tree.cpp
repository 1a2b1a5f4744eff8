// Writes a deterministic folder tree for the folder-size benchmark: a random recursive tree of
// folders with files of mixed sizes, a few hidden files and folders and a few symbolic links.
// Space is reserved with fallocate, so building the tree writes no file data.
//
// usage: make_fixture_tree <new folder> [files=200000] [folders=20000]

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/FixtureTree.h"

using sorvane::bench::fail;
using sorvane::bench::fileSize;
using sorvane::bench::Lcg;
using sorvane::bench::makeFile;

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
        makeFile(path, fileSize(rng));
    }
    return 0;
}
