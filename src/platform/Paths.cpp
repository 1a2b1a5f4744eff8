/*
 * Turns byte-string paths into the program's standard forms and offers small component helpers.
 * standardize runs expandTilde, then normalizeLexically, then the "/private" shortening.
 * resolveSymlinks makes the path absolute and hands its longest existing prefix to realpath.
 * canonicalPath chains the two, so links are resolved before the standard form is fixed. The home
 * and data folder lookups take the variable values their callers pass in, and fall back to the
 * password database or to home.
 */
#include "platform/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/AsciiText.h"

namespace sorvane {
namespace {

std::vector<std::string_view> splitComponents(std::string_view path) {
    return splitText(path, '/', false);
}

// "~" alone gives home. "~/x" with home "/" gives "/x", not "//x", because a root home is cleared
// first. "~user" forms come back unchanged.
std::string expandTilde(std::string_view path, std::string_view home) {
    if (path == "~") return std::string(home);
    if (path.size() >= 2 && path[0] == '~' && path[1] == '/') {
        std::string result(home);
        if (result == "/") result.clear();
        result += path.substr(1);
        return result;
    }
    return std::string(path);
}

// A lone "/" is kept, so a root home stays "/"; "/home/al//" becomes "/home/al".
std::string stripTrailingSlashes(std::string home) {
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}

// lstat, so a dangling symbolic link still counts as existing.
bool lexists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

// Traces: "/a/./b/../c" gives "/a/c"; "../../x" keeps both ".."; "/.." gives "/"; "a/.." gives
// ".".
std::string normalizeLexically(std::string_view path) {
    const bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string_view> out;
    for (std::string_view part : splitComponents(path)) {
        if (part == ".") continue;
        if (part == "..") {
            // A ".." that follows a kept ".." must stack, not cancel it. In an absolute path a
            // ".." with nothing before it is dropped, since it stays at the root.
            if (!out.empty() && out.back() != "..") {
                out.pop_back();
            } else if (!absolute) {
                out.push_back(part);
            }
            continue;
        }
        out.push_back(part);
    }
    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < out.size(); ++i) {
        if (i > 0) result += '/';
        result += out[i];
    }
    // Everything cancelled out: the root for an absolute path, "." for a relative one; only empty
    // input stays empty.
    if (result.empty() && !path.empty()) result = absolute ? "/" : ".";
    return result;
}

std::string homeDirectory(const char* homeVariable) {
    // A relative or unset $HOME is ignored in favour of the real user's database entry, and "/"
    // when that is unknown.
    if (homeVariable && homeVariable[0] == '/') return stripTrailingSlashes(homeVariable);
    return passwordDatabaseHome(::getuid()).value_or("/");
}

std::string dataHomeFolder(const char* dataHomeVariable, std::string_view home) {
    if (dataHomeVariable && dataHomeVariable[0] == '/') return normalizeLexically(dataHomeVariable);
    return std::string(home) + "/.local/share";
}

std::optional<std::string> passwordDatabaseHome(unsigned uid) {
    // sysconf may return -1 or a small value; the floor of 16384 covers both cases.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size < 16384) size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    struct passwd pwd;
    struct passwd* result = nullptr;
    if (::getpwuid_r(static_cast<uid_t>(uid), &pwd, buffer.data(), buffer.size(), &result) == 0 &&
        result && result->pw_dir && result->pw_dir[0] == '/') {
        return stripTrailingSlashes(result->pw_dir);
    }
    return std::nullopt;
}

std::string standardize(std::string_view path, std::string_view home) {
    if (path.empty()) return {};
    std::string expanded = expandTilde(path, home);
    std::string result = normalizeLexically(expanded);
    // "/private/tmp/x" loses its first 8 characters and becomes "/tmp/x", but only when that
    // shorter path exists.
    if (result.rfind("/private/", 0) == 0) {
        std::string shortened = result.substr(8);
        if (lexists(shortened)) result = std::move(shortened);
    }
    return result;
}

std::string resolveSymlinks(std::string_view path, std::string_view home) {
    if (path.empty()) return {};
    std::string absolute = expandTilde(path, home);
    if (absolute[0] != '/') {
        char cwd[PATH_MAX];
        // When the working folder cannot be read, the relative path is only normalized lexically.
        if (::getcwd(cwd, sizeof cwd) == nullptr) return normalizeLexically(absolute);
        absolute = std::string(cwd) + "/" + absolute;
    }
    // Walk the prefixes from the longest down to "/" and resolve the first that exists. A ".."
    // inside the existing part is resolved physically by realpath.
    std::vector<std::string_view> parts = splitComponents(absolute);
    // keep counts down from every component to 0, where the prefix is "/" itself. Example: for
    // "/a/b/missing" with /a/b present, realpath fails on 3 components, succeeds on 2, and
    // "missing" is appended.
    for (size_t keep = parts.size() + 1; keep-- > 0;) {
        std::string prefix = "/";
        for (size_t i = 0; i < keep; ++i) {
            if (i > 0) prefix += '/';
            prefix += parts[i];
        }
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(prefix.c_str(), nullptr),
                                                         &std::free);
        if (!real) continue;
        std::string result = real.get();
        for (size_t i = keep; i < parts.size(); ++i) {
            if (result != "/") result += '/';
            result += parts[i];
        }
        // Removes the "." and ".." of the appended tail, which realpath never saw.
        return normalizeLexically(result);
    }
    return normalizeLexically(absolute);
}

std::string canonicalPath(std::string_view path, std::string_view home) {
    return standardize(resolveSymlinks(path, home), home);
}

// "a/b/" gives "b", "/" gives "/", a name without a slash comes back whole.
std::string lastPathComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    if (path == "/") return "/";
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// "/a" gives "/", "a" gives "", "/a/b/" gives "/a".
std::string deletingLastPathComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return "";
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string appendingPathComponent(std::string_view path, std::string_view component) {
    std::string result(path);
    if (result.empty()) return std::string(component);
    if (result.back() != '/') result += '/';
    while (!component.empty() && component.front() == '/') component.remove_prefix(1);
    result += component;
    return result;
}

std::string pathExtensionLower(std::string_view path) {
    std::string name = lastPathComponent(path);
    size_t dot = name.rfind('.');
    // A dot at 0 marks a hidden name such as ".bashrc", which has no extension; "x." has none
    // either.
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return "";
    return asciiLowercased(std::string_view(name).substr(dot + 1));
}

bool isPathEqualOrBelow(std::string_view path, std::string_view root) {
    if (path == root) return true;
    if (root == "/") return !path.empty() && path[0] == '/';
    // The separator test keeps "/home/alice" from counting as below "/home/al".
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
           path[root.size()] == '/';
}

bool isPathEqualOrBelowAny(std::string_view path, const std::vector<std::string>& roots) {
    for (const std::string& root : roots) {
        if (isPathEqualOrBelow(path, root)) return true;
    }
    return false;
}

std::string abbreviatingWithTilde(std::string_view path, std::string_view home) {
    if (home.empty() || home == "/" || !isPathEqualOrBelow(path, home)) return std::string(path);
    // The rest after home is "" for home itself, giving "~", or "/x", giving "~/x".
    return "~" + std::string(path.substr(home.size()));
}

}  // namespace sorvane
