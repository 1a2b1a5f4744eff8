#pragma once

// Small helpers of the programs that generate benchmark trees.

#include <errno.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sorvane::bench {

// A fixed generator, so every run builds the same tree.
struct Lcg {
    uint64_t state = 0x9E3779B97F4A7C15ull;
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

}  // namespace sorvane::bench
