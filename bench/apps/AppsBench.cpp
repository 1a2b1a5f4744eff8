// Speed of the application scans over a synthetic Applications tree: the installed-application
// list (dominated by measuring every bundle), the universal-binary scan (headers only) and the
// unused-localization scan (measures every offered folder).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/AppInfoFetcher.h"
#include "core/LanguageFiles.h"
#include "core/LiveSystem.h"
#include "core/UniversalBinary.h"
#include "platform/PropertyList.h"

namespace {

using namespace sorvane;

// Creates any missing parent folders first, so callers can name a file at any depth; the stream is
// a temporary that closes at the end of the statement, and a failed write goes unreported.
void writeFile(const std::string& path, const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::string fatHeader() {
    const unsigned char bytes[] = {0xca, 0xfe, 0xba, 0xbe, 0, 0, 0,    2, 0, 0, 0,    7,
                                   0,    0,    0,    3,    0, 0, 0x10, 0, 0, 0, 0x10, 0,
                                   0,    0,    0,    12,   1, 0, 0,    7, 0, 0, 0,    3,
                                   0,    0,    0x20, 0,    0, 0, 0x10, 0, 0, 0, 0,    12};
    std::string header(reinterpret_cast<const char*>(bytes), sizeof bytes);
    // Pads the header with zero bytes to 0x3000, so every executable and framework binary in the
    // tree has exactly that length.
    header.resize(0x3000, '\0');
    return header;
}

// 200 bundles (half of them one folder down), each with an executable, two frameworks,
// 12 localizations of 4 files and 40 resource files.
class AppTree {
public:
    AppTree() {
        // mkdtemp rewrites the trailing X's in place, so the pattern must be a writable array; the
        // name it returns points into this array and is copied into root_ before the array goes
        // out of scope.
        char pattern[] = "/tmp/sorvane-bench-XXXXXX";
        root_ = mkdtemp(pattern);
        const std::string header = fatHeader();
        for (int i = 0; i < 200; ++i) {
            // Odd i go one folder down, for example i = 3 gives
            // "<root>/Applications/Group/App3.app/Contents" and i = 4 gives
            // "<root>/Applications/App4.app/Contents", so 100 bundles sit at each level.
            std::string app = root_ + "/Applications/" + (i % 2 ? "Group/" : "") + "App" +
                              std::to_string(i) + ".app/Contents";
            PlistValue info{PlistDict{}};
            info.set("CFBundleIdentifier", "com.example.app" + std::to_string(i));
            info.set("CFBundleName", "App " + std::to_string(i));
            info.set("CFBundleExecutable", "App");
            // The executable name "App" set above matches the MacOS/App file written next.
            writeFile(app + "/Info.plist", serializePropertyListBinary(info).value());
            writeFile(app + "/MacOS/App", header);
            writeFile(app + "/Frameworks/libA.dylib", header);
            writeFile(app + "/Frameworks/Kit.framework/Versions/A/Kit", header);
            // 12 localizations of 4 files of 700 bytes: 48 files and 33,600 bytes per bundle.
            for (const char* code :
                 {"en", "de", "fr", "es", "it", "ja", "ko", "nl", "pt_BR", "ru", "sv", "zh_CN"}) {
                for (int f = 0; f < 4; ++f) {
                    writeFile(app + "/Resources/" + code + ".lproj/f" + std::to_string(f),
                              std::string(700, 'x'));
                }
            }
            // 40 files of 2,000 bytes: 80,000 bytes per bundle.
            for (int r = 0; r < 40; ++r) {
                writeFile(app + "/Resources/r" + std::to_string(r), std::string(2000, 'y'));
            }
        }
    }
    ~AppTree() {
        std::error_code ec;
        // The error_code overload keeps remove_all from throwing out of the destructor.
        std::filesystem::remove_all(root_, ec);  // our own folder only
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

const AppTree& tree() {
    // A function-local static is built once, on the first call, and destroyed at exit; each
    // benchmark calls benchSystem() before its timing loop, so building the tree is never timed.
    static AppTree instance;
    return instance;
}

// What the log lines of a benchmark go to: nowhere.
LogSink& benchLog() {
    struct Silent final : LogSink {
        void log(std::string_view, LogLevel, std::string_view) override {}
    };
    static Silent silent;
    return silent;
}

// The real file system and runner with the tree's home and application folders, an Intel
// machine, English, and a silent log.
SystemContext benchSystem() {
    // Static, so every call shares one LiveSystem and one MemoryDefaults, and both live until the
    // program exits.
    static LiveSystem live;
    static MemoryDefaults defaults;
    const SystemContext& real = live.context();
    SystemPaths paths;
    // Only Applications exists in the tree; the other two roots name folders that are never
    // created.
    paths.applicationRoots.applications = tree().root() + "/Applications";
    paths.applicationRoots.systemApplications = tree().root() + "/System/Applications";
    paths.applicationRoots.usersShared = tree().root() + "/Users/Shared";
    // Home is a folder inside the tree that is never created, and the other four folders are empty
    // strings.
    return SystemContext(SystemContext::Folders{tree().root() + "/home", "", "", "", ""}, paths,
                         {"en"}, defaults, real.clock(), benchLog(), real.processes(), real.files(),
                         SystemContext::Program{});
}

void BM_FetchInstalledApps(benchmark::State& state) {
    // The fetcher is built outside the loop, so only fetchInstalledApps is timed; DoNotOptimize
    // keeps its result from being discarded.
    AppInfoFetcher fetcher(benchSystem());
    for (auto _ : state) benchmark::DoNotOptimize(fetcher.fetchInstalledApps());
}
BENCHMARK(BM_FetchInstalledApps)->Unit(benchmark::kMillisecond);

void BM_ScanUniversalBinaries(benchmark::State& state) {
    UniversalBinaryReader reader(benchSystem());
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.scanApps({tree().root() + "/Applications"}));
    }
}
BENCHMARK(BM_ScanUniversalBinaries)->Unit(benchmark::kMillisecond);

void BM_FindLanguageFiles(benchmark::State& state) {
    LanguageFileFinder finder(benchSystem());
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.findLanguageFiles({tree().root() + "/Applications"}));
    }
}
BENCHMARK(BM_FindLanguageFiles)->Unit(benchmark::kMillisecond);

void BM_ParseFatHeader(benchmark::State& state) {
    const std::string header = fatHeader();
    // The span covers only the first 4096 of the header's 0x3000 bytes, while the call below
    // passes 0x3000 as the length.
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(header.data()), 4096);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseFatHeader(bytes, "/x", 0x3000, true, benchLog()));
    }
}
BENCHMARK(BM_ParseFatHeader);

}  // namespace

BENCHMARK_MAIN();
