#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HandOverFrame.h"

namespace sorvane {

// The hand-over of an application to uninstall from the desktop: `sorvane --uninstall-app PATH`
// gives PATH to the instance that runs, or to the one it starts.
// The path is untrusted: it only preselects, through the state container's own rules. It reaches a
// running instance in a hand-over frame (platform/HandOverFrame.h).

inline constexpr std::string_view kUninstallAppFlag = "--uninstall-app";

// What the program's arguments ask of the window.
struct WindowStartRequest {
    enum class Kind {
        // Open the window (or bring the running one forward).
        open,
        // Hand `path` over to the uninstaller.
        uninstall,
        // The flag came without an acceptable application path: say so and hand nothing over.
        refused,
    };
    Kind kind = Kind::open;
    std::string path;

    friend bool operator==(const WindowStartRequest&, const WindowStartRequest&) = default;
};

// Reads the arguments (the executable's path first). The first "--uninstall-app" decides; the
// argument after it is the path, accepted by acceptedAppPath().
WindowStartRequest parseWindowStart(const std::vector<std::string>& arguments);

// The path as handed over, or none: it must be absolute, at most kMaxHandOverPath bytes, free of
// control characters (they would reach logs and labels), and its last component's extension must
// be "app" exactly (case-sensitive). Trailing "/" are dropped; nothing else is rewritten, no link
// is resolved.
std::optional<std::string> acceptedAppPath(std::string_view candidate);

// The answer to a refused hand-over: "Select an application (.app) to uninstall."
QString handOverRefusedText();

}  // namespace sorvane
