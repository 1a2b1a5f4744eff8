/*
 * Collects the device-and-inode identity of every file that the processes under a process
 * information root hold. Each numeric entry is opened as a folder without following links, and its
 * cwd and root targets, its fd targets and the files named in its maps lines all go into one
 * shared set. A failure inside one process only drops what that process would add. Only a root
 * that cannot be opened or listed makes the whole answer none. Streamed maps reading and
 * addMappedFiles share one line parser, so both skip a last line that has no newline.
 */
#include "platform/FilesInUse.h"

#include <sys/sysmacros.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace sorvane {
namespace {

// The limit is checked before each read, so a short read can leave the total up to one chunk past
// 16 MiB.
constexpr size_t kMapsLimit = 16u << 20;
constexpr size_t kReadChunk = 64u << 10;

// The next field of a line (fields are separated by runs of spaces), or empty at its end.
std::string_view nextField(std::string_view& line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    // With no space left, find gives npos and min turns it into the rest of the line: " a  b"
    // yields "a" and leaves "  b".
    const size_t end = std::min(line.find(' '), line.size());
    std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

template <typename Number>
bool parseWhole(std::string_view text, int base, Number& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, base);
    // The whole text must be a number: "1g" in hex stops early and fails, and so does a value too
    // large for Number.
    return ec == std::errc() && ptr == end;
}

bool isProcessName(std::string_view name) {
    // Only all-digit names are processes; other entries such as self are skipped.
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void addMappedLine(std::string_view line, DeviceInodeSet& out) {
    for (int skipped = 0; skipped < 3; ++skipped) {  // address range, permissions, offset
        if (nextField(line).empty()) return;
    }
    const std::string_view device = nextField(line);
    const std::string_view inodeText = nextField(line);
    const size_t colon = device.find(':');
    unsigned major = 0;
    unsigned minor = 0;
    uint64_t inode = 0;
    // Example: "08:01 1234" gives major 8, minor 1 and inode 1234; inode 0, which marks anonymous
    // memory, is skipped.
    if (colon == std::string_view::npos || !parseWhole(device.substr(0, colon), 16, major) ||
        !parseWhole(device.substr(colon + 1), 16, minor) || !parseWhole(inodeText, 10, inode) ||
        inode == 0) {
        return;
    }
    out.insert(DeviceInode{makedev(major, minor), inode});
}

// The identity of what `name` in the folder `at` leads to (the link followed), when readable.
void addTarget(const FileSystem& files, int at, const char* name, DeviceInodeSet& out) {
    FileStatus status;
    if (files.status(at, name, Follow::yes, status) == 0) out.insert(status.identity());
}

void addOpenDescriptors(const FileSystem& files, int processFd, DeviceInodeSet& out) {
    UniqueFd descriptors;
    if (files.openDirectory(processFd, "fd", Follow::no, descriptors) != 0) return;
    DirectoryReader reader(files, descriptors.get());
    DirectoryReader::Entry entry;
    while (reader.next(entry)) {
        // The name lies in the reader's buffer, terminated by a NUL.
        addTarget(files, descriptors.get(), entry.name.data(), out);
    }
}

// Reads "maps" in chunks, handing over whole lines only; stops at the limit.
void addMaps(const FileSystem& files, int processFd, DeviceInodeSet& out) {
    UniqueFd maps;
    if (files.openForReading(processFd, "maps", maps) != 0) return;
    std::vector<char> buffer(kReadChunk);
    std::string pending;
    size_t total = 0;
    while (total < kMapsLimit) {
        size_t got = 0;
        // A read error or the end of the file stops here, so a partial last line still in pending
        // is dropped.
        if (files.read(maps.get(), buffer.data(), buffer.size(), got) != 0 || got == 0) return;
        total += got;
        pending.append(buffer.data(), got);
        size_t start = 0;
        for (size_t newline; (newline = pending.find('\n', start)) != std::string::npos;
             start = newline + 1) {
            addMappedLine(std::string_view(pending).substr(start, newline - start), out);
        }
        // Only the unfinished tail is kept, so the next chunk can complete it.
        pending.erase(0, start);
    }
}

}  // namespace

void addMappedFiles(std::string_view maps, DeviceInodeSet& out) {
    for (size_t newline; (newline = maps.find('\n')) != std::string_view::npos;) {
        addMappedLine(maps.substr(0, newline), out);
        maps.remove_prefix(newline + 1);
    }
}

std::optional<DeviceInodeSet> gatherFilesInUse(const FileSystem& files, const std::string& procRoot,
                                               int* error) {
    UniqueFd processes;
    if (int err = files.openDirectory(AT_FDCWD, procRoot.c_str(), Follow::yes, processes);
        err != 0) {
        if (error) *error = err;
        return std::nullopt;
    }
    DeviceInodeSet inUse;
    DirectoryReader reader(files, processes.get());
    DirectoryReader::Entry entry;
    while (reader.next(entry)) {
        if (!isProcessName(entry.name)) continue;
        UniqueFd process;
        if (files.openDirectory(processes.get(), entry.name.data(), Follow::no, process) != 0) {
            continue;  // ended meanwhile
        }
        addTarget(files, process.get(), "cwd", inUse);
        addTarget(files, process.get(), "root", inUse);
        addOpenDescriptors(files, process.get(), inUse);
        addMaps(files, process.get(), inUse);
    }
    // A listing cut short could leave out files still in use, so everything gathered is discarded.
    if (reader.error() != 0) {
        if (error) *error = reader.error();
        return std::nullopt;
    }
    return inUse;
}

}  // namespace sorvane
