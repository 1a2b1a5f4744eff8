#include <sys/stat.h>

#include "core/Logger.h"
#include "core/ScanEngine.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

// Folders below the home folder where the developer tools leave data, in item order.
constexpr std::string_view kXcodeFolderSuffixes[] = {
    "/Library/Developer/Xcode/DerivedData",
    "/Library/Developer/Xcode/Archives",
    "/Library/Developer/CoreSimulator/Caches",
    "/Library/Caches/com.apple.dt.Xcode",
    "/Library/Developer/Xcode/iOS DeviceSupport",
    "/Library/Developer/Xcode/watchOS DeviceSupport",
    "/Library/Developer/Xcode/tvOS DeviceSupport",
    "/Library/Developer/XCTestDevices",
    "/Library/Developer/Xcode/UserData/Previews",
    "/Library/Caches/org.swift.swiftpm",
    "/Library/org.swift.swiftpm",
};

bool existsFollowingLinks(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

CategoryResult ScanEngine::scanXcodeFolders(ScanRun& run) {
    std::vector<CleanableItem> items;
    for (std::string_view suffix : kXcodeFolderSuffixes) {
        const std::string path = home() + std::string(suffix);
        if (!existsFollowingLinks(path)) continue;
        const int64_t size = directoryAllocatedSize(run, path);
        if (size > 0)
            items.push_back(CleanableItem::make(lastPathComponent(path), path, size,
                                                CleaningCategory::xcodeJunk, true));
    }
    for (CleanableItem& item : scanSimulatorRuntimes(run)) items.push_back(std::move(item));
    return CategoryResult::make(CleaningCategory::xcodeJunk, std::move(items));
}

std::vector<CleanableItem> ScanEngine::scanSimulatorRuntimes(ScanRun& run) {
    if (SimulatorRuntimeSupport::runTool(options_.developerTools.xcodeSelect, {"-p"}) != 0) {
        Logger::shared().log(SimulatorRuntimeSupport::kCommandLineToolsNotFound, LogLevel::info,
                             "scanSimulatorRuntimes()");
        return {};
    }
    auto runtimes = listSimulatorRuntimes();
    if (!runtimes) return {};
    std::vector<CleanableItem> items = SimulatorRuntimeSupport::cleanableItems(*runtimes);
    for (const CleanableItem& item : items) reportPath(run, item.name);
    return items;
}

std::optional<std::vector<SimulatorRuntimeSupport::RuntimeInfo>>
ScanEngine::listSimulatorRuntimes() {
    constexpr std::string_view kSource = "listSimulatorRuntimes()";
    auto result = SimulatorRuntimeSupport::runXcrun(options_.developerTools,
                                                    {"simctl", "runtime", "list", "-j"});
    if (result.status == 0 && !result.standardOutput.empty()) {
        auto runtimes = SimulatorRuntimeSupport::parseRuntimeList(result.standardOutput);
        if (!runtimes)
            Logger::shared().log("simctl runtime list: could not parse JSON", LogLevel::warning,
                                 kSource);
        return runtimes;
    }
    if (!result.standardError.empty())
        Logger::shared().log("simctl runtime list failed: " + result.standardError,
                             LogLevel::warning, kSource);
    return std::nullopt;
}

}  // namespace sorvane
