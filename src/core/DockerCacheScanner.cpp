/*
 * Builds the container-cache category in two steps. First, each fixed folder below the home folder
 * that measuredFolderItem accepts becomes an item named after its last path component. Then, when
 * a docker executable is found and no stop has been requested, the engine's reclaimable figure
 * becomes one extra item with no path. reclaimableDockerSpace runs `docker system df` through the
 * scan, logs every failure except a cancellation, and passes the output to sumOfFirstWordSizes,
 * which parses and adds the first word of each line.
 */
#include "core/DockerCacheScanner.h"

#include <string_view>

#include "core/CacheScannerSupport.h"
#include "core/DecimalSizeText.h"
#include "platform/AsciiText.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/Saturating.h"
#include "platform/TextEncoding.h"

namespace sorvane {
namespace {

// Cache and log folders of the container tools, below the home folder.
constexpr std::string_view kDockerFolders[] = {
    "/Library/Containers/com.docker.docker/Data/cache",
    "/Library/Containers/com.docker.docker/Data/log",
    "/Library/Containers/com.docker.docker/Data/tmp",
    "/Library/Group Containers/group.com.docker/Caches",
    "/.docker/cli-plugins/.cache",
    "/.docker/buildx/cache",
    "/.orbstack/log",
    "/Library/Caches/dev.kdrag0n.MacVirt",
    "/Library/Logs/OrbStack",
};

constexpr std::string_view kPruneItemName =
    "Docker prune (stopped containers, dangling images, build cache)";

// The first word of each non-empty line, read as a size; lines without one add nothing. The sum
// saturates rather than overflows.
int64_t sumOfFirstWordSizes(std::string_view output) {
    int64_t total = 0;
    // Leading spaces are stripped so that an indented line still yields its size. A line such as
    // "1.2GB (40%)" gives only "1.2GB" to parseDockerSize, because the text after the first space
    // is cut off.
    for (std::string_view line : splitText(output, '\n', false)) {
        const size_t wordStart = line.find_first_not_of(' ');
        if (wordStart == std::string_view::npos) continue;
        line.remove_prefix(wordStart);
        if (auto bytes = parseDockerSize(line.substr(0, line.find(' ')))) {
            total = saturatingAdd(total, *bytes);
        }
    }
    return total;
}

}  // namespace

std::optional<int64_t> reclaimableDockerSpace(ScanContext& scan, const std::string& dockerBin) {
    ToolRunResult result =
        scan.runQuery(dockerBin, {"system", "df", "--format", "{{.Reclaimable}}"});
    if (!result.ok()) {
        if (!result.error().isCancellation()) {
            scan.log("docker system df failed: " + result.error().description(), LogLevel::warning,
                     LogSource::reclaimableDockerSpace);
        }
        return std::nullopt;
    }
    // A non-zero exit or output that is not valid UTF-8 yields none without a log line, unlike a
    // failed run.
    if (result.output().status != 0 || !isValidUtf8(result.output().standardOutput))
        return std::nullopt;
    return sumOfFirstWordSizes(result.output().standardOutput);
}

CategoryResult scanDockerCache(ScanContext& scan) {
    std::vector<CleanableItem> items;
    for (std::string_view suffix : kDockerFolders) {
        const std::string folder = scan.home() + std::string(suffix);
        if (auto item = measuredFolderItem(scan, folder, lastPathComponent(folder),
                                           CleaningCategory::dockerCache)) {
            items.push_back(std::move(*item));
        }
    }

    auto docker = firstExistingPath(scan, scan.paths().cacheTools.dockerExecutables);
    // The stop is checked again here so that a stop during the folder measures does not launch the
    // query.
    if (docker && !scan.stopRequested()) {
        auto reclaimable = reclaimableDockerSpace(scan, *docker);
        // Zero reclaimable bytes adds no item, so the category never offers a prune that frees
        // nothing.
        if (reclaimable && *reclaimable > 0) {
            // No path: the cleanup runs the engine's prune instead of deleting a file.
            items.push_back(CleanableItem::make(std::string(kPruneItemName), "", *reclaimable,
                                                CleaningCategory::dockerCache, false));
        }
    }
    return CategoryResult::make(CleaningCategory::dockerCache, std::move(items));
}

}  // namespace sorvane
