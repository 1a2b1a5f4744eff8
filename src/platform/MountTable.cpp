#include "platform/MountTable.h"

#include <fcntl.h>

#include <optional>
#include <string>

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
    std::string folder;
    const std::string link = "/proc/self/fd/" + std::to_string(folderFd);
    if (files.readLink(AT_FDCWD, link.c_str(), folder) != 0 || folder.empty() || folder[0] != '/') {
        return true;
    }
    const std::optional<std::string> table =
        readFileContents(files, "/proc/self/mountinfo", kMaxMountTableBytes);
    if (!table) return true;
    if (folder.back() != '/') folder += '/';
    for (const std::string& point : parseMountPoints(*table)) {
        if (point.size() > folder.size() && point.starts_with(folder)) return true;
    }
    return false;
}

}  // namespace sorvane
