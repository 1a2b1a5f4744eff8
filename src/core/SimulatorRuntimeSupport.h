#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ExternalTool.h"
#include "core/ScanModels.h"
#include "platform/Date.h"
#include "platform/LogSink.h"
#include "platform/SystemPaths.h"

namespace sorvane {

// The blocking runners of the developer tools and the reading of the simulator-runtime list.
// Used by the scan engine (listing) and the cleanup engine (deleting a runtime).
// Thread safety: nothing here keeps state; every function may run on any thread, also
// concurrently. The runners block the calling thread until the tool exits, without a time limit;
// the caller's stop request ends the tool.
namespace SimulatorRuntimeSupport {

// One installed simulator runtime as the simulator control tool reports it.
struct RuntimeInfo {
    std::string identifier;
    std::string displayName;
    int64_t sizeBytes = 0;  // 0 when not reported or not representable
    bool deletable = true;
    std::optional<Date> lastUsedAt;
    friend bool operator==(const RuntimeInfo&, const RuntimeInfo&) = default;
};

struct XcrunResult {
    int32_t status = -1;
    std::string standardOutput;  // empty when not valid UTF-8
    std::string standardError;   // empty when not valid UTF-8
};

// Decides whether xcrun may be started. Empty means the developer-directory probe:
// `xcode-select -p` must exit with status 0.
using AvailabilityCheck = std::function<bool(const DeveloperToolPaths& tools)>;

// The text returned as standard error (and logged by the scan) when the developer tools are
// missing.
inline constexpr std::string_view kCommandLineToolsNotFound =
    "Xcode command-line tools not found \u2014 install Xcode or run xcode-select --install";

// Starts `path` with `arguments` (inherited environment and working folder, output not looked
// at) and waits for it. Returns its exit status, 128 + the signal when a signal ended it, or -1
// when it cannot be started or was stopped.
int32_t runTool(const ToolLaunch& launch, const std::string& path,
                const std::vector<std::string>& arguments);

// Runs `tools.xcrun` with `arguments` after the availability check and collects both streams
// completely. When the check fails: status -1, empty output, kCommandLineToolsNotFound as error.
// When xcrun cannot be started: status -1, empty output, the system's error description. When
// the caller stopped the run: status -1, empty output and error, and no log line.
XcrunResult runXcrun(const ToolLaunch& launch, LogSink& log, const DeveloperToolPaths& tools,
                     const std::vector<std::string>& arguments,
                     const AvailabilityCheck& availabilityCheck = {});

// The runtimes of a `simctl runtime list -j` listing, largest first, equal sizes in localized
// standard order of their display names. None when the text is not a JSON object whose every
// value is an object.
std::optional<std::vector<RuntimeInfo>> parseRuntimeList(std::string_view json);

// "iOS", "watchOS", "tvOS" or "visionOS" for a simulator platform identifier; none otherwise.
std::optional<std::string> platformName(const std::optional<std::string>& platformIdentifier);

// "<platform> <version> (<build>)" from the parts present; "Simulator Runtime" stands in for a
// missing platform and version.
std::string runtimeDisplayName(const std::optional<std::string>& platform,
                               const std::optional<std::string>& version,
                               const std::optional<std::string>& build);

// Unselected Xcode Junk items ("simctl-runtime:" + identifier) for the runtimes of size > 0.
std::vector<CleanableItem> cleanableItems(const std::vector<RuntimeInfo>& runtimes);

// An ISO 8601 internet date-time: "YYYY-MM-DDTHH:MM:SS" followed by "Z" or "+HH:MM"/"-HH:MM",
// no fractional seconds. None for anything else or an impossible date.
std::optional<Date> parseInternetDateTime(std::string_view text);

}  // namespace SimulatorRuntimeSupport
}  // namespace sorvane
