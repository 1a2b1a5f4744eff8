/*
 * Builds the developer-tools category. Each fixed folder below the home that exists and has a
 * nonzero allocated size becomes an item passed as selected. Simulator runtime items are appended
 * after them. Runtimes are listed only after `xcode-select -p` succeeds; `xcrun simctl runtime
 * list -j` output is then parsed and turned into items. Each failure along that path is logged and
 * yields no runtime items instead of failing the scan.
 */
#include "core/XcodeScanner.h"

#include "platform/LogSources.h"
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

}  // namespace

CategoryResult scanXcodeFolders(ScanContext& scan) {
    std::vector<CleanableItem> items;
    for (std::string_view suffix : kXcodeFolderSuffixes) {
        const std::string path = scan.home() + std::string(suffix);
        // Missing folders are skipped before sizing, and an empty folder (size 0) yields no item
        // either.
        if (!scan.exists(path)) continue;
        const int64_t size = scan.directoryAllocatedSize(path);
        if (size > 0)
            items.push_back(CleanableItem::make(lastPathComponent(path), path, size,
                                                CleaningCategory::xcodeJunk, true));
    }
    // Runtime items always follow the folder items, keeping the folder order first.
    for (CleanableItem& item : scanSimulatorRuntimes(scan)) items.push_back(std::move(item));
    return CategoryResult::make(CleaningCategory::xcodeJunk, std::move(items));
}

std::vector<CleanableItem> scanSimulatorRuntimes(ScanContext& scan) {
    const DeveloperToolPaths& tools = scan.paths().developerTools;
    const int32_t status =
        SimulatorRuntimeSupport::runTool(scan.toolLaunch(), tools.xcodeSelect, {"-p"});
    // A stop requested while the tool ran discards its result even when it succeeded.
    if (scan.stopRequested()) return {};
    // A nonzero status means no developer tools are selected. This is logged at info level rather
    // than as a warning, since it is an ordinary setup.
    if (status != 0) {
        scan.log(SimulatorRuntimeSupport::kCommandLineToolsNotFound, LogLevel::info,
                 LogSource::scanSimulatorRuntimes);
        return {};
    }
    auto runtimes = listSimulatorRuntimes(scan);
    if (!runtimes) return {};
    std::vector<CleanableItem> items = SimulatorRuntimeSupport::cleanableItems(*runtimes);
    // Runtimes have no single path to show, so the item name is reported as progress.
    for (const CleanableItem& item : items) scan.reportPath(item.name);
    return items;
}

std::optional<std::vector<SimulatorRuntimeSupport::RuntimeInfo>> listSimulatorRuntimes(
    ScanContext& scan) {
    auto result = SimulatorRuntimeSupport::runXcrun(scan.toolLaunch(), scan.context().log(),
                                                    scan.paths().developerTools,
                                                    {"simctl", "runtime", "list", "-j"});
    // Status 0 with empty output counts as a failure and falls through to the standard-error check
    // below.
    if (result.status == 0 && !result.standardOutput.empty()) {
        auto runtimes = SimulatorRuntimeSupport::parseRuntimeList(result.standardOutput);
        // A parse failure is logged, and the empty optional is still returned, so callers see no
        // list.
        if (!runtimes)
            scan.log("simctl runtime list: could not parse JSON", LogLevel::warning,
                     LogSource::listSimulatorRuntimes);
        return runtimes;
    }
    // Failure is logged only when the tool wrote to standard error; a silent failure returns none
    // without a log entry.
    if (!result.standardError.empty())
        scan.log("simctl runtime list failed: " + result.standardError, LogLevel::warning,
                 LogSource::listSimulatorRuntimes);
    return std::nullopt;
}

}  // namespace sorvane
