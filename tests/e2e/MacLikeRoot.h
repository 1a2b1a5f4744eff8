#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sorvane::e2e {

// A disposable Mac-like root for running the real `sorvane` executable: a forked child enters a
// private mount namespace, lays an overlay over "/" whose upper layer lives on a fresh tmpfs,
// binds /proc, /dev and /sys into it, mounts an empty /tmp and chroots there. Every write of a
// fixture or of the program lands in the upper layer and vanishes with the namespace; the real
// root is never written.

// The user's home folder inside the root.
inline constexpr const char* kHome = "/Users/tester";
// Size of the tmpfs that holds the overlay's upper layer; "/" reports it as the volume's size.
inline constexpr uint64_t kRootVolumeBytes = 1ull << 30;

// Writes fixtures; used only inside the chrooted child, after the root was checked to be the
// overlay. Every method throws std::runtime_error naming the path on failure.
class RootFixture {
public:
    void dir(const std::string& path);
    // A file with `contents` and mode 0644 (also when it existed), parent folders created.
    void file(const std::string& path, std::string_view contents);
    // A file of `size` bytes that are written (allocated), parent folders created.
    void fileOfSize(const std::string& path, size_t size);
    // A file of `size` bytes that allocates nothing (for logical-size rules).
    void sparseFile(const std::string& path, uint64_t size);
    // An executable shell script.
    void tool(const std::string& path, std::string_view script);
    void symlink(const std::string& target, const std::string& path);
    // Removes a file of the underlying system inside the overlay (a no-op when absent).
    void remove(const std::string& path);
    // Sets access and modification time (seconds since 1970).
    void setModificationTime(const std::string& path, int64_t secondsSince1970);
};

enum class StandardOutput {
    pipe,        // captured
    readerGone,  // a pipe whose reading end is already closed
    full,        // /dev/full
};

struct Invocation {
    std::vector<std::string> arguments;  // after the executable's path
    // Added to (or replacing) the clean environment: PATH, HOME, LANG, SORVANE_LOG_FILE.
    std::vector<std::pair<std::string, std::string>> environment;
    StandardOutput standardOutput = StandardOutput::pipe;
};

struct Outcome {
    enum class Kind { ran, skipped, setupFailed };
    Kind kind = Kind::setupFailed;
    std::string message;  // why it was skipped or what failed
    std::string out;
    std::string err;
    std::string log;            // the application log lines ("level\tsource\tmessage")
    int exitStatus = -1;        // when it exited
    int terminatingSignal = 0;  // when a signal ended it
};

using Populate = std::function<void(RootFixture&)>;

// Builds a root (the bare Mac-like tree, then `populate`), runs sorvane there once and returns
// what it printed.
Outcome runInMacLikeRoot(const Populate& populate, const Invocation& invocation);

}  // namespace sorvane::e2e
