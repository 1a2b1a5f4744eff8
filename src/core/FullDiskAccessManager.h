#pragma once

#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/SystemContext.h"

namespace sorvane {

// Tells whether the application may read privacy-protected data, makes the system list the
// application among those asking for it, and clears the application's privacy entry.
// Linux has no such privacy gate: where the system privacy folder (paths().privacy) does not
// exist, access counts as granted; where it exists (a Mac-like tree) the files below are probed.
// Lifetime: the context's services must outlive the manager; the manager waits for its priming
// to end when it is destroyed.
// Thread safety: every operation may be called from any thread, also concurrently; nothing is
// cached, so a grant or revocation is seen by the next probe.
class FullDiskAccessManager {
public:
    explicit FullDiskAccessManager(SystemContext context);
    ~FullDiskAccessManager();
    FullDiskAccessManager(const FullDiskAccessManager&) = delete;
    FullDiskAccessManager& operator=(const FullDiskAccessManager&) = delete;

    // True when there is no privacy gate, or when one of the probe paths can be read.
    bool hasFullDiskAccess() const;
    // Returns at once; a thread of the manager tries to read every primed path, in order,
    // through the context's file system and ignores the results. A second call waits for the
    // first priming to end before it starts its own.
    void primeProtectedLocations();
    // Hands the application's location (the running executable) to the reveal handler (the
    // window layer shows it in the file manager); without a handler nothing happens.
    void revealAppInFinder() const;
    // Runs the privacy tool's reset of the Full Disk Access entry of "com.sorvane.app" and waits
    // for it (a stop request ends the tool); true exactly when the tool ran and exited with
    // status 0. False when the tool is missing.
    bool resetFullDiskAccess(std::stop_token stop = {}) const;

    // Called by revealAppInFinder with the path of the running executable.
    void setRevealHandler(std::function<void(const std::string& path)> handler);

    // The paths read by the probe and by priming, in their order.
    std::vector<std::string> fullDiskAccessProbePaths() const;
    std::vector<std::string> primedPaths() const;

    // A folder is readable when it can be listed; any other existing item when one byte can be
    // read from it (links followed in both cases). A missing path or any error counts as
    // unreadable.
    static bool canReadProtectedPath(const FileSystem& files, const std::string& path);

private:
    SystemContext context_;
    mutable std::mutex revealMutex_;
    std::function<void(const std::string&)> revealHandler_;
    std::mutex primingMutex_;
    // Last, so that it is joined before anything it reads goes.
    std::thread priming_;
};

}  // namespace sorvane
