#pragma once

#include <string_view>

namespace sorvane {

// The source of every log line the cleanup engine writes: the signature of the operation that
// writes it, in one table so that two lines of one operation never disagree.
namespace LogSource {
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
