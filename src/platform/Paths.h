#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Paths are byte strings: Linux file names need not be UTF-8. Every part of the program forms the
// home folder, the standardized form and the symlink-resolved form of a path through these
// functions; none writes its own.

// The current user's home folder from `homeVariable`, the value of $HOME as the process received
// it (null when unset): that value when it is absolute, else the password database entry of the
// real user. Never ends with "/" (except for "/" itself). The caller reads the environment, once,
// where it builds the system context.
std::string homeDirectory(const char* homeVariable);

// The user's data folder from `dataHomeVariable`, the value of $XDG_DATA_HOME as the process
// received it (null when unset): that value, lexically normalized, when it is absolute, else
// home + "/.local/share".
std::string dataHomeFolder(const char* dataHomeVariable, std::string_view home);

// The home folder the password database records for `uid`, without a trailing "/"; none when the
// user is unknown or the entry is not absolute.
std::optional<std::string> passwordDatabaseHome(unsigned uid);

// Lexical standardization: a leading "~" or "~/" expands to `home`, "." components and repeated
// and trailing "/" are removed, ".." removes the previous component of an absolute path (at the
// root it stays "/"), and a leading "/private" is dropped when the shortened path names an
// existing item. Symbolic links are not resolved. An empty path stays empty.
std::string standardize(std::string_view path, std::string_view home);

// Only the lexical part of standardization: ".", empty components and ".." removed (an absolute
// path keeps its root), no "~" and no "/private" rule. For results that must name exactly the
// item that was found.
std::string normalizeLexically(std::string_view path);

// The path with every symbolic link resolved: the real path of the longest existing prefix with
// the missing tail appended (its "." and ".." removed lexically). A leading "~" is expanded and a
// relative path is taken relative to the working folder. The "/private" rule is not applied.
std::string resolveSymlinks(std::string_view path, std::string_view home);

// The standardized form of the symlink-resolved path: the form that safety tests judge.
std::string canonicalPath(std::string_view path, std::string_view home);

// Helpers on byte-string paths.
std::string lastPathComponent(std::string_view path);
std::string deletingLastPathComponent(std::string_view path);
std::string appendingPathComponent(std::string_view path, std::string_view component);
// Lower-cased (ASCII) extension of the last component without the dot, or "".
std::string pathExtensionLower(std::string_view path);
// True when `path` equals `root` or lies below it ("root/..."); both compared as given, exactly
// and case-sensitively ("/" contains every absolute path).
bool isPathEqualOrBelow(std::string_view path, std::string_view root);
// True when `path` equals one of the roots or lies below it, compared as isPathEqualOrBelow does.
bool isPathEqualOrBelowAny(std::string_view path, const std::vector<std::string>& roots);

// The path as people read it, with the home folder at its start written "~": "~" for `home`
// itself and "~/…" below it. The home is replaced only as whole components ("/home/al" leaves
// "/home/alice/x" as it is); a path outside it, and every path when the home is "/" or empty,
// stays unchanged. For display only.
std::string abbreviatingWithTilde(std::string_view path, std::string_view home);

}  // namespace sorvane
