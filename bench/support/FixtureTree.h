#pragma once

// Small helpers of the programs that generate benchmark trees: a fixed random sequence, failure
// reports, the mix of file sizes, and files whose space is reserved with fallocate, so that
// building a tree writes no file data.

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace sorvane::bench {

// A fixed generator, so every run builds the same tree.
struct Lcg {
    uint64_t state;
    explicit Lcg(uint64_t seed = 0x9E3779B97F4A7C15ull) : state(seed) {}
    uint64_t next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 17;
    }
    uint64_t below(uint64_t n) { return next() % n; }
};

// Reports a failed file operation with the errno's text and ends the program.
[[noreturn]] inline void fail(const char* what, const std::string& path) {
    std::fprintf(stderr, "%s: %s %s: %s\n", program_invocation_short_name, what, path.c_str(),
                 std::strerror(errno));
    std::exit(1);
}

// A tenth empty, most below a page, a quarter up to four pages, a few larger.
inline off_t fileSize(Lcg& rng) {
    uint64_t kind = rng.below(100);
    if (kind < 10) return 0;
    if (kind < 70) return static_cast<off_t>(1 + rng.below(4096));
    if (kind < 95) return static_cast<off_t>(4096 + rng.below(12288));
    return static_cast<off_t>(16384 + rng.below(49152));
}

// A new file of `size` bytes, its space reserved (or written where fallocate is not supported).
inline void makeFile(const std::string& path, off_t size) {
    int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create", path);
    if (size > 0 && ::posix_fallocate(fd, 0, size) != 0) {
        std::vector<char> bytes(static_cast<size_t>(size), 'x');
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            fail("cannot write", path);
        }
    }
    ::close(fd);
}

}  // namespace sorvane::bench
