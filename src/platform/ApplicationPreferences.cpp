/*
 * Reads a single key from another application's preference property list in the user's
 * Library/Preferences. It returns none at whichever step fails, without saying why.
 */
#include "platform/ApplicationPreferences.h"

#include <sys/stat.h>

#include "platform/FileNameRules.h"
#include "platform/Paths.h"

namespace sorvane {

std::optional<PlistValue> applicationPreference(std::string_view identifier, std::string_view key,
                                                std::string_view home) {
    // The identifier comes from another application's files: it must stay one file name.
    if (!isSingleFileName(identifier)) return std::nullopt;
    std::string path = appendingPathComponent(home, "Library/Preferences");
    path = appendingPathComponent(path, std::string(identifier) + ".plist");
    struct stat st;
    // `stat` follows links, so a link to a regular file is accepted, while a folder, fifo or
    // device is refused before any reading starts.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // The file is loaded only up to 16 MiB.
    std::optional<PlistValue> root = loadPropertyList(path, 16 * 1024 * 1024);
    if (!root) return std::nullopt;
    const PlistValue* value = root->find(key);
    if (!value) return std::nullopt;
    return *value;
}

}  // namespace sorvane
