/*
 * Holds one string constant per logging operation, passed as the source argument of LogSink::log
 * so that every line of an operation carries the same text. Most values are signatures in labelled
 * form: a name, then each argument label ending in a colon, with '_' for an unlabelled argument.
 * The constants are grouped by the part of the engine that writes them. As inline constexpr
 * string_views, each has one definition across all files that include this header, and none needs
 * construction at start.
 */
#pragma once

#include <string_view>

namespace sorvane {

// The source of every log line the engines write: the signature of the operation that writes it,
// in one table so that two lines of one operation never disagree.
namespace LogSource {
// Settings store
inline constexpr std::string_view userDefaults = "UserDefaults";
// Scanning core
inline constexpr std::string_view getDiskInfo = "getDiskInfo()";
// Long signatures wrap only for width; each value is one unbroken literal.
inline constexpr std::string_view scanDirectory =
    "scanDirectory(path:category:recursive:maxDepth:isSelected:excluding:)";
inline constexpr std::string_view scanBrewCache = "scanBrewCache()";
inline constexpr std::string_view scanNodeCache = "scanNodeCache()";
inline constexpr std::string_view runCommandReadingStdout =
    "runCommandReadingStdout(executable:args:)";
inline constexpr std::string_view reclaimableDockerSpace = "reclaimableDockerSpace(dockerBin:)";
inline constexpr std::string_view scanSimulatorRuntimes = "scanSimulatorRuntimes()";
inline constexpr std::string_view listSimulatorRuntimes = "listSimulatorRuntimes()";
inline constexpr std::string_view runXcrun = "runXcrun(_:availabilityCheck:)";
inline constexpr std::string_view getLocalSnapshots = "getLocalSnapshots()";
inline constexpr std::string_view getSnapshotSize = "getSnapshotSize(name:)";
inline constexpr std::string_view parseFatFile = "parseFatFile(at:)";
inline constexpr std::string_view inspectApp = "inspectApp(at:)";
// The constant's name differs from its text: the log lines show the operation as inspect, not
// inspectLanguageFiles.
inline constexpr std::string_view inspectLanguageFiles =
    "inspect(appPath:keep:ownPath:fileManager:)";
// Cleaning engine
inline constexpr std::string_view cleanItems = "cleanItems(_:progressHandler:)";
inline constexpr std::string_view cleanWithAdminPrivileges = "cleanWithAdminPrivileges(items:)";
inline constexpr std::string_view pruneDockerSystem = "pruneDockerSystem()";
inline constexpr std::string_view purgePurgeableSpace = "purgePurgeableSpace()";
inline constexpr std::string_view deleteSimulatorRuntime =
    "deleteSimulatorRuntime(identifier:reportedSize:)";
inline constexpr std::string_view thinUniversalBinaryItem = "thinUniversalBinaryItem(_:)";
inline constexpr std::string_view removeLanguageFileItem = "removeLanguageFileItem(_:)";
inline constexpr std::string_view thin = "thin(_:)";
inline constexpr std::string_view stagedModify = "stagedModify(appPath:appName:modify:)";
inline constexpr std::string_view isSafeToDelete = "isSafeToDelete(resolvedPath:)";
inline constexpr std::string_view getCurrentFreeSpace = "getCurrentFreeSpace()";
}  // namespace LogSource

}  // namespace sorvane
