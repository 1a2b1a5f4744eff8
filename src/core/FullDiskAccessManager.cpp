#include "core/FullDiskAccessManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <thread>

#include "platform/Paths.h"
#include "platform/Subprocess.h"

namespace sorvane {
namespace {

constexpr const char* kDefaultBundleIdentifier = "com.sorvane.app";

bool canListFolder(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    errno = 0;
    bool ok = true;
    while (::readdir(dir) != nullptr) {
    }
    if (errno != 0) ok = false;
    ::closedir(dir);
    return ok;
}

bool canReadOneByte(const std::string& path) {
    // Non-blocking so that a pipe or device placed at a probe path cannot stall the probe.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    char byte;
    ssize_t n;
    do {
        n = ::read(fd, &byte, 1);
    } while (n < 0 && errno == EINTR);
    ::close(fd);  // a failure to close does not change the answer
    return n == 1;
}

std::string runningExecutablePath() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

}  // namespace

FullDiskAccessManager& FullDiskAccessManager::shared() {
    static FullDiskAccessManager manager([] {
        Configuration configuration;
        configuration.home = homeDirectoryPath();
        return configuration;
    }());
    return manager;
}

FullDiskAccessManager::FullDiskAccessManager(Configuration configuration)
    : config_(std::move(configuration)) {}

bool FullDiskAccessManager::canReadProtectedPath(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) ? canListFolder(path) : canReadOneByte(path);
}

std::vector<std::string> FullDiskAccessManager::fullDiskAccessProbePaths() const {
    return {
        config_.privacyFolder + "/TCC.db",
        appendingPathComponent(config_.home, "Library/Safari/CloudTabs.db"),
        appendingPathComponent(config_.home, "Library/Mail"),
    };
}

std::vector<std::string> FullDiskAccessManager::primedPaths() const {
    const std::string& home = config_.home;
    return {
        config_.privacyFolder + "/TCC.db",
        home + "/Library/Mail",
        home + "/Library/Safari/CloudTabs.db",
        home + "/Library/Safari/Bookmarks.plist",
        home + "/Library/Cookies",
        home + "/Library/HTTPStorages",
        home + "/Library/Application Support/com.apple.TCC",
    };
}

bool FullDiskAccessManager::hasFullDiskAccess() const {
    // Only a missing privacy folder means there is no gate; one that cannot be inspected is still
    // a gate, and the probe decides.
    struct stat st;
    if (::lstat(config_.privacyFolder.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return true;
    for (const std::string& path : fullDiskAccessProbePaths())
        if (canReadProtectedPath(path)) return true;
    return false;
}

void FullDiskAccessManager::primeProtectedLocations() const {
    // The thread owns its copy of the paths, so it may outlive this manager.
    std::thread([paths = primedPaths()] {
        for (const std::string& path : paths) (void)canReadProtectedPath(path);
    }).detach();
}

void FullDiskAccessManager::revealAppInFinder() const {
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(revealMutex_);
        handler = revealHandler_;
    }
    if (handler) handler(runningExecutablePath());
}

void FullDiskAccessManager::setRevealHandler(std::function<void(const std::string& path)> handler) {
    std::lock_guard lock(revealMutex_);
    revealHandler_ = std::move(handler);
}

bool FullDiskAccessManager::resetFullDiskAccess() const {
    const std::string identifier =
        config_.bundleIdentifier.empty() ? kDefaultBundleIdentifier : config_.bundleIdentifier;
    SubprocessResult result =
        runSubprocess(config_.tccutilPath, {"reset", "SystemPolicyAllFiles", identifier});
    return result.outcome == SubprocessResult::Outcome::exited && result.exitStatus == 0;
}

}  // namespace sorvane
