/*
 * Decides whether a path may be removed by standardizing it against the home folder and matching
 * it against lists of allowed folders, and fixes the one spelling of an item that removal then
 * uses. removalTarget builds that spelling from the path's names and uses lstat to check that a
 * trailing "/" and the standardized form still name the same entry. isSafeToDelete and
 * isAllowedAdminTarget then test standardized paths against the deletion roots, application
 * folders, receipt folders and job folders. pathContainsSymlink tests the item and each folder
 * above it, and switches to a descriptor-relative walk from "/" down when the path is too long for
 * one call.
 */
#include "cleanup/PathSafety.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/AsciiText.h"
#include "platform/CloudProviderState.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/Saturating.h"
#include "platform/Status.h"
#include "platform/UniqueFd.h"

namespace sorvane {
namespace {

// True when `path` begins with `root` followed by "/" (no second "/" when the root ends with one).
bool liesInside(std::string_view path, std::string_view root) {
    // An empty root matches no path here.
    if (root.empty()) return false;
    // A root such as "/" already ends in the separator, so a plain prefix test is enough: "/"
    // contains "/a".
    if (root.back() == '/') return path.starts_with(root);
    // The byte after the root must be "/", so "/a/bc" is not inside "/a/b". The size test also
    // keeps the root itself from counting as inside it.
    return path.size() > root.size() && path.starts_with(root) && path[root.size()] == '/';
}

bool isDirectChild(std::string_view path, std::string_view folder, std::string_view home) {
    // Compares the standardized parent with the standardized folder, so "/r/x.plist" is a child of
    // "/r" but "/r/sub/x.plist" is not.
    return standardize(deletingLastPathComponent(path), home) == standardize(folder, home);
}

// Exact matches only: a link below "/tmp", such as "/tmp/x", is still counted.
bool isSystemLink(std::string_view path) { return path == "/tmp" || path == "/var"; }

// pathContainsSymlink for a standardized absolute path of PATH_MAX bytes or more, which the
// system calls refuse whole: each level is examined relative to its folder's descriptor. A level
// that cannot be examined or opened hides the levels below it, which then count as no link, as
// they would when examined by their whole path.
bool longPathContainsSymlink(const std::string& path, const FileSystem& files) {
    UniqueFd folder;
    // The walk starts from a descriptor for "/". If even that cannot be opened, the answer is no
    // link.
    if (files.openDirectory(AT_FDCWD, "/", Follow::yes, folder) != 0) return false;
    std::string prefix;
    const std::vector<std::string_view> parts = splitText(path, '/', false);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string name(parts[i]);
        prefix += '/';
        prefix += name;
        FileStatus status;
        // Each name is examined relative to `folder`, so no call receives more than one component.
        if (files.status(folder.get(), name.c_str(), Follow::no, status) != 0) return false;
        // Only the first level can be exempt, because "/tmp" and "/var" are exempt only as whole
        // paths.
        const bool systemLink = i == 0 && isSystemLink(prefix);
        if (status.isSymlink() && !systemLink) return true;
        // The last name is only examined and never opened, since it may be a file.
        if (i + 1 == parts.size()) return false;
        UniqueFd next;
        // A system link is followed so the walk reaches its target folder. Every other level is
        // opened without following links, so the walk continues only through the folder just
        // examined as no link.
        if (files.openDirectory(folder.get(), name.c_str(), systemLink ? Follow::yes : Follow::no,
                                next) != 0) {
            return false;
        }
        folder = std::move(next);
    }
    return false;
}

}  // namespace

std::optional<std::string> removalTarget(std::string_view path, std::string_view home) {
    // An empty or relative path is refused. So is one with an embedded NUL, which would cut the
    // path short at the system call.
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // "." and ".." are refused, never taken out: behind a symbolic link ".." climbs out of the
    // link's target, so the path without them would name another file than the kernel reaches.
    std::string lexical;
    // Rebuilding from the nonempty names collapses repeated "/" and drops a trailing one:
    // "//a///b/" becomes "/a/b".
    for (std::string_view part : splitText(path, '/', false)) {
        if (part == "." || part == "..") return std::nullopt;
        lexical += '/';
        lexical += part;
    }
    // A path made only of slashes, such as "///", names the root.
    if (lexical.empty()) lexical = "/";
    // Repeated "/" name what one "/" names. A trailing "/" makes the kernel follow a final link
    // and demand a folder: it names the item without it only when that item is a real folder, or
    // when nothing is there at all (the item is gone, as when another spelling of it went first).
    if (path.size() > 1 && path.back() == '/') {
        struct stat item;
        if (::lstat(lexical.c_str(), &item) == 0) {
            if (!S_ISDIR(item.st_mode)) return std::nullopt;
        } else if (errno != ENOENT && errno != ENOTDIR) {
            return std::nullopt;
        }
    }
    const std::string standardized = standardize(lexical, home);
    // When standardizing changes nothing, the lexical path is returned without touching the disk.
    if (standardized == lexical) return lexical;
    // Both spellings may name one item, as where "/tmp" links to "/private/tmp"; anything else
    // would be judged as one item and remove another.
    struct stat checked;
    struct stat removed;
    // lstat on both spellings looks at each final entry itself, not a link's target. The device
    // and inode pair identifies one item, and a missing item on either side refuses the path.
    if (::lstat(standardized.c_str(), &checked) != 0 || ::lstat(lexical.c_str(), &removed) != 0 ||
        checked.st_dev != removed.st_dev || checked.st_ino != removed.st_ino) {
        return std::nullopt;
    }
    // The lexical spelling is returned, so the caller removes exactly the entry examined as
    // `removed`.
    return lexical;
}

const std::vector<std::string>& homeDeletionRootSuffixes() {
    // Built once, on the first call. The returned reference stays valid for the rest of the
    // program. Each suffix starts with "/" so that home + suffix is a path.
    static const std::vector<std::string> kSuffixes = {
        "/Library/Caches",
        "/Library/Logs",
        "/Library/Saved Application State",
        "/Library/HTTPStorages",
        "/Library/WebKit",
        "/Library/Containers",
        "/Library/Group Containers",
        "/Library/Application Support",
        "/Library/Preferences",
        "/Library/LaunchAgents",
        "/Library/Mail Downloads",
        "/Library/Developer/Xcode/DerivedData",
        "/Library/Developer/Xcode/Archives",
        "/Library/Developer/CoreSimulator/Caches",
        "/Library/Developer/Xcode/iOS DeviceSupport",
        "/Library/Developer/Xcode/watchOS DeviceSupport",
        "/Library/Developer/Xcode/tvOS DeviceSupport",
        "/Library/Developer/XCTestDevices",
        "/Library/Developer/Xcode/UserData/Previews",
        "/Library/org.swift.swiftpm",
        "/Library/pnpm/store",
        "/.Trash",
        "/.npm",
        "/.pnpm-store",
        "/.cache",
        "/.local/share/pnpm/store",
        "/Library/Containers/com.docker.docker",
        "/.docker/cli-plugins/.cache",
        "/.docker/buildx/cache",
        "/.orbstack/log",
    };
    return kSuffixes;
}

std::vector<std::string> deletionRoots(std::string_view home, std::string_view homeTrash,
                                       const SafetyRoots& roots) {
    std::vector<std::string> result;
    // One slot per suffix, one for the Trash files folder, then the absolute roots.
    result.reserve(homeDeletionRootSuffixes().size() + 1 + roots.absoluteDeletionRoots.size());
    for (const std::string& suffix : homeDeletionRootSuffixes()) {
        result.push_back(std::string(home) + suffix);
    }
    result.push_back(appendingPathComponent(homeTrash, "files"));
    result.insert(result.end(), roots.absoluteDeletionRoots.begin(),
                  roots.absoluteDeletionRoots.end());
    return result;
}

bool isSafeToDelete(const std::string& resolvedPath, std::string_view home,
                    std::string_view homeTrash, const SafetyRoots& roots, LogSink* log) {
    // The cloud-provider test runs on the path as given, before standardizing, and takes
    // precedence: such a path is refused even inside a deletion root.
    if (isCloudProviderStatePath(resolvedPath, home)) {
        if (log) {
            log->log("Refusing to delete cloud provider state: " + resolvedPath, LogLevel::warning,
                     LogSource::isSafeToDelete);
        }
        return false;
    }
    std::string path = standardize(resolvedPath, home);
    // The roots are compared as they are built, not standardized, so a root matches only when its
    // spelling equals the standardized path's form.
    for (const std::string& root : deletionRoots(home, homeTrash, roots)) {
        // With home "/h", "/h/.npm/x" matches root "/h/.npm", but "/h/.npmrc" does not. Equality
        // lets a root itself pass.
        if (path == root || liesInside(path, root)) return true;
    }
    return false;
}

bool isSafeLargeFilePath(const std::string& path, std::string_view home) {
    std::string standardized = standardize(path, home);
    for (const char* folder : {"/Downloads/", "/Documents/", "/Desktop/"}) {
        // Each folder ends in "/", so the folder itself and lookalikes such as "/h/Downloads2"
        // fail.
        if (standardized.starts_with(std::string(home) + folder)) return true;
    }
    return false;
}

bool isAllowedAdminTarget(const std::string& path, std::string_view home,
                          const SafetyRoots& roots) {
    std::string standardized = standardize(path, home);
    // A copy, so the home Applications folder is added without changing `roots`.
    std::vector<std::string> applicationFolders = roots.applicationFolders;
    applicationFolders.push_back(std::string(home) + "/Applications");
    for (const std::string& folder : applicationFolders) {
        // Application folders accept anything inside a bundle. Receipt and job folders accept only
        // a direct child with the right extension.
        if (isInsideAppBundle(standardized, folder, home)) return true;
    }
    for (const std::string& folder : roots.receiptFolders) {
        if (isReceiptFile(standardized, folder, home)) return true;
    }
    for (const std::string& folder : roots.launchdJobFolders) {
        if (isPlistFile(standardized, folder, home)) return true;
    }
    return false;
}

bool pathContainsSymlink(const std::string& path, std::string_view home, const FileSystem& files) {
    std::string current = path;
    // A "~" path is not joined to the working folder; it goes to standardize as is. If getcwd
    // fails, the relative path also goes on unchanged.
    if (!current.empty() && current[0] != '/' && current[0] != '~') {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd) != nullptr) current = appendingPathComponent(cwd, current);
    }
    current = standardize(current, home);
    // The root is never tested.
    if (current.empty() || current == "/") return false;
    // At PATH_MAX bytes or more the whole-path status call would be refused, so the level-by-level
    // walk takes over.
    if (current.size() >= PATH_MAX) return longPathContainsSymlink(current, files);
    while (true) {
        FileStatus status;
        // A level whose status cannot be read is skipped rather than counted, and the climb goes
        // on.
        if (files.status(AT_FDCWD, current.c_str(), Follow::no, status) == 0 &&
            status.isSymlink() && !isSystemLink(current)) {
            return true;
        }
        // "/a/b/c" tests "/a/b/c", then "/a/b", then "/a", and stops before "/". The parent ==
        // current test ends the loop if the path cannot shrink.
        std::string parent = deletingLastPathComponent(current);
        if (parent == current || parent == "/" || parent.empty()) return false;
        current = std::move(parent);
    }
}

bool isPath(std::string_view path, std::string_view root, std::string_view home) {
    // `path` is compared as passed, so callers hand in a standardized path.
    std::string standardRoot = standardize(root, home);
    if (path == standardRoot) return true;
    return liesInside(path, standardRoot);
}

bool isInsideAppBundle(std::string_view path, std::string_view root, std::string_view home) {
    if (!isPath(path, root, home)) return false;
    std::string standardRoot = standardize(root, home);
    if (path == standardRoot) return false;
    std::string_view rest = path.substr(standardRoot.size());
    size_t pos = 0;
    // Only the names below the root are scanned, so a root that itself ends in ".app" does not
    // count. For root "/Apps", "/Apps/Tool.APP/Contents/x" matches at "Tool.APP".
    while (pos < rest.size()) {
        size_t next = rest.find('/', pos);
        if (next == std::string_view::npos) next = rest.size();
        std::string_view piece = rest.substr(pos, next - pos);
        if (asciiLowercased(piece).ends_with(".app")) return true;
        pos = next + 1;
    }
    return false;
}

bool isReceiptFile(std::string_view path, std::string_view folder, std::string_view home) {
    std::string ext = pathExtensionLower(path);
    return (ext == "plist" || ext == "bom") && isDirectChild(path, folder, home);
}

bool isPlistFile(std::string_view path, std::string_view folder, std::string_view home) {
    return pathExtensionLower(path) == "plist" && isDirectChild(path, folder, home);
}

int64_t currentFreeSpace(const FileSystem& files, const std::string& volume, LogSink& log) {
    VolumeStatus status;
    // The error is passed to errnoDescription for the warning text.
    if (int error = files.volumeStatus(volume.c_str(), status); error != 0) {
        log.log("Cannot read filesystem attributes: " + errnoDescription(error), LogLevel::warning,
                LogSource::getCurrentFreeSpace);
        // A failure reads as 0 free bytes; the warning in the log is what sets it apart from a
        // full volume.
        return 0;
    }
    // volumeBytes combines the available block count with the fragment size.
    return volumeBytes(status.availableBlocks, status.fragmentSize);
}

}  // namespace sorvane
