// The processor time of one photo whose header declares a large picture: a run-length bitmap of
// about 1 KB that declares 12000 x 12000 (or 16000 x 16000) pixels and paints none of them, beside
// a black PNG of the same size decoded through libvips. The bitmap's cost should follow its bytes
// and the thumbnail it yields, so it should cost no more than the PNG, whose every pixel is stored.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vips/vips.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ProgramModule.h"
#include "support/TempDir.h"
#include "tools/PhotoCodec.h"
#include "tools/PhotoDecoder.h"

namespace sorvane {
namespace {

void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// An 8-bit run-length bitmap with a palette of 240 greys whose pixel data ends the picture at once.
std::string emptyRunLengthBitmap(int side) {
    constexpr uint32_t kColours = 240;
    const std::string pixels("\0\0\0\1", 4);  // an end of line, then the end of the bitmap
    const uint32_t offset = 14 + 40 + kColours * 4;
    std::string out = "BM";
    putLe(out, offset + static_cast<uint32_t>(pixels.size()), 4);
    putLe(out, 0, 4);
    putLe(out, offset, 4);
    putLe(out, 40, 4);
    putLe(out, static_cast<uint32_t>(side), 4);
    putLe(out, static_cast<uint32_t>(side), 4);
    putLe(out, 1, 2);  // planes
    putLe(out, 8, 2);  // bits a pixel
    putLe(out, 1, 4);  // run-length, 8 bits
    putLe(out, static_cast<uint32_t>(pixels.size()), 4);
    putLe(out, 2835, 4);
    putLe(out, 2835, 4);
    putLe(out, kColours, 4);
    putLe(out, 0, 4);
    for (uint32_t i = 0; i < kColours; ++i) putLe(out, i * 0x010101u, 4);
    return out + pixels;
}

// The fixture files, written once.
struct Files {
    test::TempDir dir;

    std::string bitmap(int side) {
        const std::string path = dir / ("empty-" + std::to_string(side) + ".bmp");
        if (!test::exists(path)) test::writeFile(path, emptyRunLengthBitmap(side));
        return path;
    }
    std::string png(int side) {
        const std::string path = dir / ("black-" + std::to_string(side) + ".png");
        if (test::exists(path)) return path;
        VipsImage* black = nullptr;
        if (vips_black(&black, side, side, "bands", 3, nullptr) != 0 ||
            vips_pngsave(black, path.c_str(), "compression", 9, nullptr) != 0) {
            return {};
        }
        g_object_unref(black);
        return path;
    }
};

Files& files() {
    static Files instance;
    return instance;
}

const PhotoCodec* codec() {
    static const ProgramModule<PhotoCodec> module(kPhotoCodecModuleFile, kPhotoCodecModuleEntry);
    return module.table();
}

void decode(benchmark::State& state, const std::string& path) {
    if (path.empty() || codec() == nullptr) {
        state.SkipWithError("no fixture or no photo codec");
        return;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    for (auto _ : state) {
        ::lseek(fd, 0, SEEK_SET);
        const std::optional<DecodedPhoto> photo = decodePhoto(*codec(), posixFileSystem(), fd);
        if (!photo) {
            state.SkipWithError("not decoded");
            break;
        }
        benchmark::DoNotOptimize(photo->thumbnail.pixels.data());
    }
    ::close(fd);
    state.counters["file KB"] = static_cast<double>(info.st_size) / 1000;
}

void BM_DecodeEmptyRunLengthBitmap(benchmark::State& state) {
    decode(state, files().bitmap(static_cast<int>(state.range(0))));
}
void BM_DecodeBlackPng(benchmark::State& state) {
    decode(state, files().png(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DecodeEmptyRunLengthBitmap)
    ->Arg(12000)
    ->Arg(16000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBlackPng)
    ->Arg(12000)
    ->Arg(16000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvane

int main(int argc, char** argv) {
    if (vips_init(argv[0]) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
