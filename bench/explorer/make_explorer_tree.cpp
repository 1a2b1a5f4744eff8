// Writes a deterministic tree of exactly N entries (default 1,000,000) for the storage-explorer
// benchmark: 40 child folders of very different sizes, a hidden child folder, a few child files,
// a child hard link and a child symbolic link; below them a random tree of folders holding files
// of mixed sizes, hidden files and folders, short symbolic links (stored in the inode, so they
// take no blocks) and hard links to files anywhere in the tree, before or after in name order.
// No special files. Space is reserved with fallocate, so no file data is written.
//
// usage: make_explorer_tree <new folder> [entries]

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/FixtureTree.h"

namespace {

using sorvane::bench::fail;
using sorvane::bench::fileSize;
using sorvane::bench::Lcg;
using sorvane::bench::makeFile;

void makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) != 0) fail("cannot create", path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_explorer_tree <new folder> [entries]\n");
        return 2;
    }
    const std::string root = argv[1];
    const long entries = argc > 2 ? std::atol(argv[2]) : 1000000;
    if (entries < 1000) {
        std::fprintf(stderr, "make_explorer_tree: at least 1000 entries\n");
        return 2;
    }
    Lcg rng(0x2545F4914F6CDD1Dull);
    makeFolder(root);
    long made = 0;

    // Child folders c00..c39 and the hidden .cache; child i draws work with weight 1 + (i % 7)^3,
    // so a few children hold most of the tree.
    std::vector<std::vector<std::string>> folders;
    std::vector<uint64_t> weights;
    uint64_t weightSum = 0;
    for (int c = 0; c <= 40; ++c) {
        char name[8];
        std::snprintf(name, sizeof name, "c%02d", c);
        std::string path = root + "/" + (c == 40 ? std::string(".cache") : std::string(name));
        makeFolder(path);
        ++made;
        folders.push_back({path});
        const uint64_t w = 1 + static_cast<uint64_t>((c % 7) * (c % 7) * (c % 7));
        weights.push_back(w);
        weightSum += w;
    }
    auto pickChild = [&] {
        uint64_t x = rng.below(weightSum);
        size_t c = 0;
        while (x >= weights[c]) x -= weights[c++];
        return c;
    };
    auto pickFolder = [&](size_t child) -> const std::string& {
        const std::vector<std::string>& list = folders[child];
        return list[rng.below(list.size())];
    };

    // A tenth of the entries are folders, each below a random earlier folder of its child.
    const long folderCount = entries / 10;
    for (long i = 0; i < folderCount; ++i) {
        const size_t child = pickChild();
        const std::string parent = pickFolder(child);
        std::string path = parent + "/" + (i % 97 == 0 ? ".d" : "d") + std::to_string(i);
        makeFolder(path);
        ++made;
        folders[child].push_back(std::move(path));
    }

    // The rest: files, with short links and hard links among them, leaving room for the child
    // files, the child hard link and the child link.
    std::vector<std::string> files;
    const long topExtras = 8;
    for (long j = 0; made < entries - topExtras; ++j) {
        const std::string& folder = pickFolder(pickChild());
        if (j % 400 == 7) {
            std::string link = folder + "/l" + std::to_string(j);
            if (::symlink("../x", link.c_str()) != 0) fail("cannot link", link);
        } else if (j % 150 == 3 && !files.empty()) {
            const std::string& target = files[rng.below(files.size())];
            std::string link = folder + "/h" + std::to_string(j);
            if (::link(target.c_str(), link.c_str()) != 0) fail("cannot link", link);
        } else {
            std::string path =
                folder + "/" + (j % 263 == 0 ? ".f" : "f") + std::to_string(j) + ".dat";
            makeFile(path, fileSize(rng));
            if (j % 50 == 0) files.push_back(path);
        }
        ++made;
    }
    for (int k = 0; k < 6; ++k) {
        makeFile(root + "/f" + std::to_string(41 + k), 4096 * (k + 1));
        ++made;
    }
    if (!files.empty() && ::link(files[files.size() / 2].c_str(), (root + "/h47").c_str()) != 0) {
        fail("cannot link", root + "/h47");
    }
    if (::symlink("c00", (root + "/l48").c_str()) != 0) fail("cannot link", root + "/l48");
    made += 2;
    std::printf("%ld entries in %s\n", made, root.c_str());
    return 0;
}
