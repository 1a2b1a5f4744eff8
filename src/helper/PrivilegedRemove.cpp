// sorvane-privileged-remove: deletes, with the rights it was started with (administrator rights
// when started by pkexec), the paths listed in a staging file written by the cleanup engine.
//
// The caller is not trusted: the staging file must be a regular file owned by the calling user
// (not a link), every path is judged again by the same safety rules as the cleanup engine against
// that user's home folder, the allowed folders themselves are refused (only entries inside them
// are removed), and removal never follows a symbolic link.
//
// Every path is removed exactly as staged and checked: a path not already in its one checked form
// is refused, and removal never leaves the file system of the path it removes (a folder where
// another file system is mounted is neither entered nor removed, and is reported).
//
// Standard output names each staged path that is gone (removed, or already missing), each
// followed by a NUL byte, so the caller can tell what happened to paths it cannot examine itself.
// Exit status: 0 when every path was removed or already gone, 1 when any path was refused or could
// not be removed (one line each on standard error), 2 when the staging file cannot be used. It
// never exits with 126 or 127, which pkexec uses for its own answers.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/PathSafety.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SafeRemove.h"
#include "platform/Status.h"
#include "platform/Trash.h"
#include "platform/UniqueFd.h"

namespace sorvane {
namespace {

constexpr const char* kName = "sorvane-privileged-remove";
constexpr size_t kMaxStagingBytes = 64u << 20;

// A path shown on one line whatever bytes it holds.
std::string printable(std::string_view path) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : path) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void report(std::string_view what, std::string_view path, std::string_view why) {
    std::string line = std::string(kName) + ": " + std::string(what) + " " + printable(path) +
                       ": " + std::string(why) + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
}

int fatal(const std::string& message) {
    std::string line = std::string(kName) + ": " + message + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    return 2;
}

std::optional<uid_t> parseUid(const char* text) {
    if (text == nullptr || *text == '\0') return std::nullopt;
    unsigned long long value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(*p - '0');
        if (value > 0xfffffffeull) return std::nullopt;
    }
    return static_cast<uid_t>(value);
}

// Reads the staging file if it is a regular file, not a link, owned by `owner`.
std::optional<std::string> readStagingFile(const char* path, uid_t owner, std::string& error) {
    UniqueFd fd(::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        error = statusFromErrno(errno, "cannot open staging file", path).message();
        return std::nullopt;
    }
    struct stat st;
    std::optional<std::string> content;
    if (::fstat(fd.get(), &st) != 0) {
        error = statusFromErrno(errno, "cannot examine staging file", path).message();
    } else if (!S_ISREG(st.st_mode)) {
        error = std::string("staging file is not a regular file: ") + path;
    } else if (st.st_uid != owner) {
        error = std::string("staging file does not belong to the calling user: ") + path;
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxStagingBytes) {
        error = std::string("staging file is too large: ") + path;
    } else {
        std::string bytes;
        char buffer[65536];
        while (true) {
            ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = statusFromErrno(errno, "cannot read staging file", path).message();
                break;
            }
            if (n == 0) {
                content = std::move(bytes);
                break;
            }
            bytes.append(buffer, static_cast<size_t>(n));
            if (bytes.size() > kMaxStagingBytes) {
                error = std::string("staging file is too large: ") + path;
                break;
            }
        }
    }
    return content;
}

// Why `path` may not be removed, or none when it may.
std::optional<std::string> refusal(const std::string& path, const std::string& home,
                                   const std::string& homeTrash, const SafetyRoots& roots) {
    if (path.empty() || path[0] != '/') return "not an absolute path";
    if (removalTarget(path, home) != path) {
        return "not in standard form (a \".\" or \"..\" component, a repeated or trailing \"/\", "
               "or "
               "a \"/private\" twin of an existing path)";
    }
    if (pathContainsSymlink(path, home, posixFileSystem()) || resolveSymlinks(path, home) != path) {
        return "not a resolved path (a symbolic link, \".\" or \"..\" on the way)";
    }
    std::string standardized = standardize(path, home);
    for (const std::string& root : deletionRoots(home, homeTrash, roots)) {
        if (standardize(root, home) == standardized) return "an allowed folder itself";
    }
    // The cloud-state refusal is reported below like every other one, so it needs no log.
    if (!isSafeToDelete(path, home, homeTrash, roots, nullptr) &&
        !isAllowedAdminTarget(path, home, roots) && !isSafeLargeFilePath(path, home)) {
        return "outside the folders that may be cleaned";
    }
    return std::nullopt;
}

int run(int argc, char** argv) {
    if (argc != 2) return fatal("usage: sorvane-privileged-remove <staging file>");

    // pkexec names the user who asked; started any other way, the caller is the real user.
    const char* pkexecUid = std::getenv("PKEXEC_UID");
    std::optional<uid_t> caller = pkexecUid ? parseUid(pkexecUid) : std::optional(::getuid());
    if (!caller) return fatal("PKEXEC_UID is not a user id");

    // $HOME is the caller's own say and is heeded only when this runs with the caller's own
    // rights; with raised rights the home folder comes from the password database.
    const bool ownRights =
        pkexecUid == nullptr && ::getuid() == ::geteuid() && ::getgid() == ::getegid();
    std::optional<std::string> home = ownRights ? std::optional(homeDirectory(std::getenv("HOME")))
                                                : passwordDatabaseHome(*caller);
    if (!home) return fatal("no home folder for user " + std::to_string(*caller));
    // The same holds for $XDG_DATA_HOME, which places the user's home Trash.
    const std::string homeTrash =
        homeTrashFolder(dataHomeFolder(ownRights ? std::getenv("XDG_DATA_HOME") : nullptr, *home));

    std::string error;
    std::optional<std::string> content = readStagingFile(argv[1], *caller, error);
    if (!content) return fatal(error);

    const SafetyRoots roots;
    bool allRemoved = true;
    std::string removed;
    size_t start = 0;
    while (!content->empty() && start <= content->size()) {
        size_t end = content->find('\0', start);
        if (end == std::string::npos) end = content->size();
        std::string path = content->substr(start, end - start);
        start = end + 1;
        if (std::optional<std::string> why = refusal(path, *home, homeTrash, roots)) {
            report("refused", path, *why);
            allRemoved = false;
            continue;
        }
        Status status = removeItemNoFollow(path);
        if (status.ok() || status.sysErrno() == ENOENT) {
            removed += path;
            removed += '\0';
        } else {
            report("cannot remove", path, status.message());
            allRemoved = false;
        }
    }
    if (!writeAll(STDOUT_FILENO, removed)) allRemoved = false;
    return allRemoved ? 0 : 1;
}

}  // namespace
}  // namespace sorvane

int main(int argc, char** argv) { return sorvane::run(argc, argv); }
