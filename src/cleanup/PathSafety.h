#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/LogSink.h"
#include "platform/SystemPaths.h"

namespace sorvane {

// The rules that stand between a reviewed item and its permanent deletion, as plain functions so
// that the removal passes and the privileged helper judge paths identically. None changes
// anything on disk. Home-relative folders are formed from the `home` handed in; the absolute
// folders come from a SafetyRoots value whose defaults are the system's real folders (tests point
// them at fixtures).

// The suffixes that, appended to the home folder, form the home-relative deletion roots.
const std::vector<std::string>& homeDeletionRootSuffixes();

// All deletion roots in the order they are tried: the home-relative ones, the files/ folder of
// the user's home Trash `homeTrash` (see homeTrashFolder; the Trash this desktop uses, as
// home + "/.Trash" is on the system this was made for), then the absolute ones.
std::vector<std::string> deletionRoots(std::string_view home, std::string_view homeTrash,
                                       const SafetyRoots& roots);

// True when the standardized path equals a deletion root or lies inside one. Cloud-provider state
// is refused first, with a warning written to `log` when one is given.
bool isSafeToDelete(const std::string& resolvedPath, std::string_view home,
                    std::string_view homeTrash, const SafetyRoots& roots, LogSink* log);

// True when the standardized path lies inside (never equals) the user's Downloads, Documents or
// Desktop folder.
bool isSafeLargeFilePath(const std::string& path, std::string_view home);

// True for application bundles (and anything inside them) in the Applications folders, installer
// receipts and system launchd job files.
bool isAllowedAdminTarget(const std::string& path, std::string_view home, const SafetyRoots& roots);

// True when the path (standardized; a relative path is taken from the working folder) or any
// folder above it is a symbolic link, as `files` sees it. "/tmp" and "/var" are never counted
// (system links on the system this was made for), and "/" is not tested. An unreadable level
// counts as no link. A path too long for one system call is examined a component at a time from
// "/" down, so every level is seen whatever its length.
bool pathContainsSymlink(const std::string& path, std::string_view home, const FileSystem& files);

// The one spelling of an item path that the removal passes and the privileged helper check and
// then remove: the path with repeated "/" taken out, and a trailing "/" when the item is a
// folder that is no link or is not there at all. None when the path is not absolute, holds a NUL
// byte or a "." or ".." component (behind a link ".." leads out of the link's target), ends in "/"
// but names something other than a real folder, or its standardized form (a leading "/private"
// dropped because the shorter path exists) is not the very same item: such a path would be judged
// as one item and remove another.
std::optional<std::string> removalTarget(std::string_view path, std::string_view home);

// The containment tests below standardize their folder argument against `home`.

// True when `path` (compared unchanged) equals the standardized `root` or lies inside it.
bool isPath(std::string_view path, std::string_view root, std::string_view home);
// True when `path` lies strictly inside `root` and a component below the root ends in ".app"
// (any case).
bool isInsideAppBundle(std::string_view path, std::string_view root, std::string_view home);
// True for a direct child of `folder` whose extension is "plist" or "bom" (any case).
bool isReceiptFile(std::string_view path, std::string_view folder, std::string_view home);
// True for a direct child of `folder` whose extension is "plist" (any case).
bool isPlistFile(std::string_view path, std::string_view folder, std::string_view home);

// Free bytes available on the volume holding `volume`, as `files` reads them; 0, with a warning in
// `log`, when the figures cannot be read.
int64_t currentFreeSpace(const FileSystem& files, const std::string& volume, LogSink& log);

}  // namespace sorvane
