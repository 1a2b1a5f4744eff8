/*
 * Name tests shared by folder walks: hidden, single-entry, package and cloud placeholder names.
 * The package tests rest on lowerExtension, the lower-cased text after the last dot, and
 * isInsidePackage applies isPackageName to each folder component of a path before the last one.
 */
#include "platform/FileNameRules.h"

#include <array>
#include <string>

#include "platform/AsciiText.h"

namespace sorvane {
namespace {

// The lower-cased extension of a name, "" when it has none or a longer one than `maxLength`. A
// name that only starts with a dot (".app") has no extension, as elsewhere in the paths.
std::string lowerExtension(std::string_view name, size_t maxLength) {
    size_t dot = name.rfind('.');
    // A trailing dot gives no extension; "Foo.APP" gives "app" and "a.tar.gz" gives "gz".
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return {};
    std::string_view ext = name.substr(dot + 1);
    if (ext.size() > maxLength) return {};
    return asciiLowercased(ext);
}

}  // namespace

bool isHiddenName(std::string_view name) { return !name.empty() && name.front() == '.'; }

bool isSingleFileName(std::string_view name) {
    // The view is built with length 2 so the NUL is searched for; from the literal alone the view
    // would stop before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool isPackageName(std::string_view name) {
    static constexpr std::array<std::string_view, 17> kExtensions = {
        "app",  "bundle",    "framework",   "plugin",    "kext",        "appex",
        "xpc",  "pkg",       "mpkg",        "prefpane",  "qlgenerator", "photoslibrary",
        "rtfd", "xcodeproj", "xcworkspace", "xcarchive", "playground"};
    // 13 is the length of "photoslibrary", the longest listed extension, so longer extensions are
    // turned away before any copy is made.
    const std::string lower = lowerExtension(name, 13);
    if (lower.empty()) return false;
    for (std::string_view known : kExtensions) {
        if (lower == known) return true;
    }
    return false;
}

bool isInsidePackage(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    const size_t last = path.rfind('/');
    if (last == std::string_view::npos) return false;
    std::string_view folders = path.substr(0, last);
    // Empty components from a leading or doubled slash are rejected by isPackageName.
    for (size_t start = 0; start < folders.size();) {
        size_t end = folders.find('/', start);
        if (end == std::string_view::npos) end = folders.size();
        if (isPackageName(folders.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

bool isCloudPlaceholderName(std::string_view name) {
    // Without copying: walks ask this of every entry.
    constexpr std::string_view kExtension = "icloud";
    const size_t dot = name.rfind('.');
    // Exactly six characters must follow a last dot that is not at the start: "Doc.pdf.iCloud"
    // matches, ".icloud" does not.
    if (dot == std::string_view::npos || dot == 0 || name.size() - dot - 1 != kExtension.size()) {
        return false;
    }
    for (size_t i = 0; i < kExtension.size(); ++i) {
        if (asciiLower(name[dot + 1 + i]) != kExtension[i]) return false;
    }
    return true;
}

}  // namespace sorvane
