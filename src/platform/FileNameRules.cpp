#include "platform/FileNameRules.h"

#include <array>
#include <string>

#include "platform/AsciiText.h"

namespace sorvane {

bool isHiddenName(std::string_view name) { return !name.empty() && name.front() == '.'; }

bool isPackageName(std::string_view name) {
    static constexpr std::array<std::string_view, 17> kExtensions = {
        "app",  "bundle",    "framework",   "plugin",    "kext",        "appex",
        "xpc",  "pkg",       "mpkg",        "prefpane",  "qlgenerator", "photoslibrary",
        "rtfd", "xcodeproj", "xcworkspace", "xcarchive", "playground"};
    size_t dot = name.rfind('.');
    // A name that only starts with a dot (".app") has no extension, as elsewhere in the paths.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    std::string_view ext = name.substr(dot + 1);
    if (ext.size() > 13) return false;
    const std::string lower = asciiLowercased(ext);
    for (std::string_view known : kExtensions) {
        if (lower == known) return true;
    }
    return false;
}

}  // namespace sorvane
