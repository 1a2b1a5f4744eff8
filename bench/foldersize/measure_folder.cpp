// Measures a folder exactly as a scan does (ScanEngine::directoryAllocatedSize, with a progress
// callback attached unless --no-progress) and prints the byte total.
//
// usage: measure_folder [--no-progress] <folder>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/ScanEngine.h"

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
    sorvane::ScanEngine engine;
    size_t reports = 0;
    sorvane::ScanRun run;
    if (progress) run.onPath = [&](const std::string&) { ++reports; };
    long long total = engine.directoryAllocatedSize(run, argv[arg]);
    std::printf("%lld\n", total);
    return 0;
}
