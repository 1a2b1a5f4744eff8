#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// The hand-over of an application to uninstall from the desktop: `sorvane --uninstall-app PATH`
// gives PATH to the instance that runs, or to the one it starts.
// The path is untrusted: it only preselects, through the state container's own rules.

inline constexpr std::string_view kUninstallAppFlag = "--uninstall-app";
// Longer paths are refused: no file system takes them whole.
inline constexpr size_t kMaxHandOverPath = 4096;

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

// One message between two instances: a 4-byte big-endian length and that many bytes of path (none
// for a plain start, which only brings the window forward).
std::string encodeHandOver(std::string_view path);

struct HandOverFrame {
    enum class Status { incomplete, complete, invalid };
    Status status = Status::incomplete;
    // The path, when complete (empty for a plain start).
    std::string path;
};
// Reads one message from what has arrived so far. A length beyond kMaxHandOverPath, or bytes
// after the message, make it invalid.
HandOverFrame decodeHandOver(std::string_view received);

}  // namespace sorvane
