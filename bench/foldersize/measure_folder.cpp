// Measures a folder exactly as a scan does (ScanContext::directoryAllocatedSize on the real
// system, with a progress callback attached unless --no-progress) and prints the byte total.
//
// usage: measure_folder [--no-progress] <folder>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/LiveSystem.h"
#include "core/ScanContext.h"

int main(int argc, char** argv) {
    bool progress = true;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--no-progress") == 0) {
        progress = false;
        ++arg;
    }
    if (arg >= argc) {
        std::fprintf(stderr, "usage: measure_folder [--no-progress] <folder>\n");
        return 2;
    }
    sorvane::LiveSystem system;
    sorvane::ProgressThrottle throttle;
    size_t reports = 0;
    sorvane::PathCallback onPath;
    if (progress) onPath = [&](const std::string&) { ++reports; };
    sorvane::ScanContext scan(system.context(), throttle, std::move(onPath), {});
    long long total = scan.directoryAllocatedSize(argv[arg]);
    std::printf("%lld\n", total);
    return 0;
}
