#include "platform/MountTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/UniqueFd.h"

namespace sorvane {
namespace {

// Larger tables exist only on machines with thousands of mounts; the answer is then "maybe".
constexpr size_t kMaxMountTableBytes = 16u << 20;

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// Undoes the kernel's escapes of a mountinfo field: a backslash and three octal digits.
std::string unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The path the kernel has for an open descriptor; none when it cannot be read or names no place
// in the tree (a deleted entry, a pseudo file).
std::optional<std::string> descriptorPath(const FileSystem& files, int fd) {
    std::string path;
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    if (files.readLink(AT_FDCWD, link.c_str(), path) != 0 || path.empty() || path[0] != '/') {
        return std::nullopt;
    }
    return path;
}

std::optional<std::vector<std::string>> readMountPoints(const FileSystem& files) {
    const std::optional<std::string> table =
        readFileContents(files, "/proc/self/mountinfo", kMaxMountTableBytes);
    if (!table) return std::nullopt;
    return parseMountPoints(*table);
}

}  // namespace

std::vector<std::string> parseMountPoints(std::string_view mountinfo) {
    std::vector<std::string> points;
    while (!mountinfo.empty()) {
        const size_t end = mountinfo.find('\n');
        std::string_view line = mountinfo.substr(0, end);
        mountinfo = end == std::string_view::npos ? std::string_view{} : mountinfo.substr(end + 1);
        // Fields: mount id, parent id, major:minor, root, mount point, ...
        for (int field = 0; field < 4; ++field) {
            const size_t space = line.find(' ');
            line = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
        }
        const std::string_view point = line.substr(0, line.find(' '));
        if (!point.empty()) points.push_back(unescape(point));
    }
    return points;
}

bool mayHoldMountPoints(const FileSystem& files, int folderFd) {
    std::optional<std::string> folder = descriptorPath(files, folderFd);
    if (!folder) return true;
    const std::optional<std::vector<std::string>> points = readMountPoints(files);
    if (!points) return true;
    if (folder->back() != '/') *folder += '/';
    for (const std::string& point : *points) {
        if (point.size() > folder->size() && point.starts_with(*folder)) return true;
    }
    return false;
}

bool isListedMountPoint(const FileSystem& files, int fd) {
    const std::optional<std::string> path = descriptorPath(files, fd);
    if (!path) return false;
    const std::optional<std::vector<std::string>> points = readMountPoints(files);
    return points && std::find(points->begin(), points->end(), *path) != points->end();
}

bool MountRecord::leaves(const MountRecord& base) const {
    return mountRoot || (S_ISDIR(mode) && device != base.device) ||
           (mountId && base.mountId && *mountId != *base.mountId);
}

bool MountRecord::sameMount(const MountRecord& other) const {
    if (mountId && other.mountId) return *mountId == *other.mountId;
    return device == other.device;
}

int mountRecordOf(int at, const char* name, Follow follow, MountRecord& out) {
    const bool itself = *name == '\0';
    const int noFollow = follow == Follow::no ? AT_SYMLINK_NOFOLLOW : 0;
    struct statx stx {};
    if (::statx(at, name, noFollow | AT_NO_AUTOMOUNT | (itself ? AT_EMPTY_PATH : 0),
                STATX_TYPE | STATX_INO | STATX_MNT_ID, &stx) != 0) {
        return errno;
    }
    out.device = makedev(stx.stx_dev_major, stx.stx_dev_minor);
    out.inode = stx.stx_ino;
    out.mode = stx.stx_mode;
    const bool toldMountRoot = (stx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
    out.mountRoot = toldMountRoot && (stx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    out.mountId = (stx.stx_mask & STATX_MNT_ID) != 0 ? std::optional(stx.stx_mnt_id) : std::nullopt;
    // Kernels before 5.8 tell neither. A file mounted over a file needs no such look: the kernel
    // refuses to unlink or rename a mount point (EBUSY).
    if (!toldMountRoot && S_ISDIR(out.mode)) {
        if (itself) {
            out.mountRoot = isListedMountPoint(posixFileSystem(), at);
        } else {
            const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0);
            UniqueFd fd(::openat(at, name, flags));
            out.mountRoot = fd.valid() && isListedMountPoint(posixFileSystem(), fd.get());
        }
    }
    return 0;
}

}  // namespace sorvane
