#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sorvane {

// One outdated Homebrew cask as the updater lists it. Its identity is `token`; two records are
// equal when all four fields are.
struct ManagedAppUpdate {
    std::string token;                           // valid by the cask token rule
    std::vector<std::string> installedVersions;  // may be empty: Homebrew names none
    std::string currentVersion;                  // newest version, not empty
    bool isPinned = false;                       // never selected, never upgraded

    friend bool operator==(const ManagedAppUpdate&, const ManagedAppUpdate&) = default;
};

// How the update screen shows one listed cask.
struct InstalledCaskPresentation {
    // The first non-empty entry of the cask's name list, else the token.
    std::string displayName;
    // The cask's application bundle: the first known path that exists, else the first known one.
    std::optional<std::string> bundlePath;
    // The file whose icon the window shows: the bundle, only when it exists on disk. (The engine
    // draws nothing; the window layer looks the icon up.)
    std::optional<std::string> iconPath;
    // Application paths are known but none of them exists.
    bool isBundleMissing = false;

    friend bool operator==(const InstalledCaskPresentation&,
                           const InstalledCaskPresentation&) = default;
};

}  // namespace sorvane
