#include "core/FullDiskAccessManager.h"

#include <cerrno>
#include <thread>

#include "core/ExternalTool.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

constexpr const char* kBundleIdentifier = "com.sorvane.app";

bool canListFolder(const FileSystem& files, const std::string& path) {
    return listFolderNames(files, path, Follow::yes).has_value();
}

bool canReadOneByte(const FileSystem& files, const std::string& path) {
    // The item a link leads to is read: the probe asks about the data, wherever it lies. Opened
    // non-blocking, so a pipe or device placed at a probe path cannot stall the probe.
    UniqueFd fd;
    if (files.openForReading(AT_FDCWD, resolveSymlinks(path, "/").c_str(), fd) != 0) return false;
    char byte;
    size_t n = 0;
    return files.read(fd.get(), &byte, 1, n) == 0 && n == 1;
}

}  // namespace

FullDiskAccessManager::FullDiskAccessManager(SystemContext context)
    : context_(std::move(context)) {}

FullDiskAccessManager::~FullDiskAccessManager() {
    std::lock_guard lock(primingMutex_);
    if (priming_.joinable()) priming_.join();
}

bool FullDiskAccessManager::canReadProtectedPath(const FileSystem& files, const std::string& path) {
    FileStatus status;
    if (files.status(AT_FDCWD, path.c_str(), Follow::yes, status) != 0) return false;
    return status.isDirectory() ? canListFolder(files, path) : canReadOneByte(files, path);
}

std::vector<std::string> FullDiskAccessManager::fullDiskAccessProbePaths() const {
    const std::string& home = context_.home();
    return {
        context_.paths().privacy.privacyFolder + "/TCC.db",
        appendingPathComponent(home, "Library/Safari/CloudTabs.db"),
        appendingPathComponent(home, "Library/Mail"),
    };
}

std::vector<std::string> FullDiskAccessManager::primedPaths() const {
    const std::string& home = context_.home();
    return {
        context_.paths().privacy.privacyFolder + "/TCC.db",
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
    FileStatus status;
    const int err = context_.files().status(
        AT_FDCWD, context_.paths().privacy.privacyFolder.c_str(), Follow::no, status);
    if (err == ENOENT || err == ENOTDIR) return true;
    for (const std::string& path : fullDiskAccessProbePaths())
        if (canReadProtectedPath(context_.files(), path)) return true;
    return false;
}

void FullDiskAccessManager::primeProtectedLocations() {
    // The point is that the operating system sees these reads and lists the application among
    // those asking for access; the answers do not matter.
    std::lock_guard lock(primingMutex_);
    if (priming_.joinable()) priming_.join();
    priming_ = std::thread([&files = context_.files(), paths = primedPaths()] {
        for (const std::string& path : paths) (void)canReadProtectedPath(files, path);
    });
}

void FullDiskAccessManager::revealAppInFinder() const {
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(revealMutex_);
        handler = revealHandler_;
    }
    if (handler) handler(context_.program().executablePath);
}

void FullDiskAccessManager::setRevealHandler(std::function<void(const std::string& path)> handler) {
    std::lock_guard lock(revealMutex_);
    revealHandler_ = std::move(handler);
}

bool FullDiskAccessManager::resetFullDiskAccess(std::stop_token stop) const {
    const ProcessResult result = runToolToCompletion(
        ToolLaunch{context_.processes(), std::move(stop), {}}, context_.paths().privacy.tccutil,
        {"reset", "SystemPolicyAllFiles", kBundleIdentifier});
    return result.exitedWith(0);
}

}  // namespace sorvane
