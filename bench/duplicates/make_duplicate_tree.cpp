// Writes a deterministic folder tree for the duplicate benchmark: files of 0 B to 50 MB (most of
// them small), about a third of them true duplicates in groups of 2 to 5, files of equal length
// whose content differs only in the last byte, hidden files and folders, hard links and a few
// symbolic links. No packages and no placeholders, so every duplicate tool sees the same files.
//
// usage: make_duplicate_tree <new folder> [files=100000] [scale=1]
// `scale` multiplies every file's length (5 makes 20,000 files of about 1.6 GB).
// Prints the number of regular files and their total bytes.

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

uint64_t splitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Mostly small files, a few large ones: about 1.5 GB for 100,000 files.
uint64_t pickSize(Lcg& rng) {
    uint64_t r = rng.below(10000);
    if (r < 8500) return rng.below(4097);
    if (r < 9800) return 4096 + rng.below(60 * 1024);
    if (r < 9998) return 65536 + rng.below(448 * 1024);
    return (1u << 20) + rng.below(49u << 20);
}

// Writes `size` bytes drawn from `seed`; `flipLast` changes only the final byte.
void writeContent(const std::string& path, uint64_t seed, uint64_t size, bool flipLast) {
    int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create", path);
    static std::vector<unsigned char> buffer(1u << 20);
    uint64_t state = seed;
    uint64_t left = size;
    while (left > 0) {
        size_t chunk = left < buffer.size() ? static_cast<size_t>(left) : buffer.size();
        for (size_t i = 0; i < chunk; i += 8) {
            uint64_t word = splitMix(state);
            std::memcpy(buffer.data() + i, &word, chunk - i < 8 ? chunk - i : 8);
        }
        left -= chunk;
        if (left == 0 && flipLast) buffer[chunk - 1] ^= 0xFF;
        const unsigned char* p = buffer.data();
        size_t toWrite = chunk;
        while (toWrite > 0) {
            ssize_t n = ::write(fd, p, toWrite);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) fail("cannot write", path);
            p += n;
            toWrite -= static_cast<size_t>(n);
        }
    }
    if (::close(fd) != 0) fail("cannot close", path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_duplicate_tree <new folder> [files] [scale]\n");
        return 2;
    }
    const std::string root = argv[1];
    const long target = argc > 2 ? std::atol(argv[2]) : 100000;
    const long scale = argc > 3 ? std::atol(argv[3]) : 1;
    if (target < 1 || scale < 1) {
        std::fprintf(stderr, "make_duplicate_tree: files and scale must be positive\n");
        return 2;
    }
    const long folderCount = target / 50 + 1;
    Lcg rng;

    if (::mkdir(root.c_str(), 0755) != 0) fail("cannot create", root);
    std::vector<std::string> folders{root};
    for (long i = 1; i < folderCount; ++i) {
        const std::string& parent = folders[rng.below(folders.size())];
        std::string path = parent + "/" + (i % 37 == 0 ? ".d" : "d") + std::to_string(i);
        if (::mkdir(path.c_str(), 0755) != 0) fail("cannot create", path);
        folders.push_back(std::move(path));
    }

    long files = 0;
    long serial = 0;
    uint64_t bytes = 0;
    auto nextPath = [&]() {
        const std::string& folder = folders[rng.below(folders.size())];
        ++serial;
        return folder + "/" + (serial % 19 == 0 ? ".f" : "f") + std::to_string(serial) + ".dat";
    };
    for (uint64_t seed = 1; files < target; ++seed) {
        const uint64_t size = pickSize(rng) * static_cast<uint64_t>(scale);
        const std::string original = nextPath();
        writeContent(original, seed, size, false);
        ++files;
        bytes += size;
        uint64_t kind = rng.below(1000);
        if (kind < 125) {
            // A group of 2 to 5 equal files.
            for (uint64_t copies = 1 + rng.below(4); copies > 0; --copies) {
                writeContent(nextPath(), seed, size, false);
                ++files;
                bytes += size;
            }
        } else if (kind < 155 && size > 0) {
            // Equal length, equal content but for the last byte.
            writeContent(nextPath(), seed, size, true);
            ++files;
            bytes += size;
        } else if (kind < 165 && size >= 64) {
            std::string link = nextPath();
            if (::link(original.c_str(), link.c_str()) != 0) fail("cannot link", link);
            ++files;
        } else if (kind < 168) {
            std::string link = nextPath() + ".lnk";
            if (::symlink(original.c_str(), link.c_str()) != 0) fail("cannot link", link);
        }
    }
    std::printf("%ld files, %llu bytes\n", files, static_cast<unsigned long long>(bytes));
    return 0;
}
