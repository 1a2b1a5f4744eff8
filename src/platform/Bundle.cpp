#include "platform/Bundle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/Paths.h"

namespace sorvane {
namespace {

// Information dictionaries are small; a larger file is not one.
constexpr size_t kMaxInfoPlistBytes = 16 * 1024 * 1024;

bool isDirectoryFollowingLinks(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFileFollowingLinks(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string nameWithoutExtension(std::string_view path) {
    std::string name = lastPathComponent(path);
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

std::optional<PlistValue> readInfoDictionary(const std::string& bundlePath) {
    std::string plistPath = appendingPathComponent(bundlePath, "Contents/Info.plist");
    // A fifo or device in place of the file must not block or flood the reader.
    if (!isRegularFileFollowingLinks(plistPath)) return std::nullopt;
    std::optional<PlistValue> value = loadPropertyList(plistPath, kMaxInfoPlistBytes);
    if (!value || value->asDict() == nullptr) return std::nullopt;
    return value;
}

std::optional<Bundle> Bundle::open(std::string path) {
    if (path.empty() || !isDirectoryFollowingLinks(path)) return std::nullopt;
    std::optional<PlistValue> info = readInfoDictionary(path);
    bool hasInfo = info.has_value();
    return Bundle(std::move(path), hasInfo ? std::move(*info) : PlistValue(PlistDict{}), hasInfo);
}

std::string Bundle::contentsPath() const { return appendingPathComponent(path_, "Contents"); }

std::string Bundle::infoPlistPath() const {
    return appendingPathComponent(path_, "Contents/Info.plist");
}

const PlistValue* Bundle::object(std::string_view key) const { return info_.find(key); }

std::optional<std::string> Bundle::string(std::string_view key) const {
    const PlistValue* value = object(key);
    return value ? value->asString() : std::nullopt;
}

std::optional<std::vector<std::string>> Bundle::stringList(std::string_view key) const {
    const PlistValue* value = object(key);
    return value ? value->asStringList() : std::nullopt;
}

std::optional<std::string> Bundle::bundleIdentifier() const { return string("CFBundleIdentifier"); }

std::string Bundle::fileNameWithoutExtension() const { return nameWithoutExtension(path_); }

std::string Bundle::identifierOrFileName() const {
    if (auto identifier = bundleIdentifier()) return *identifier;
    return fileNameWithoutExtension();
}

std::string Bundle::displayName() const {
    if (auto name = string("CFBundleDisplayName")) return *name;
    if (auto name = string("CFBundleName")) return *name;
    return fileNameWithoutExtension();
}

std::optional<std::string> enclosingApplicationBundle(std::string_view executablePath) {
    std::string current = deletingLastPathComponent(executablePath);
    while (!current.empty() && current != "/") {
        std::string name = lastPathComponent(current);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".app") == 0) return current;
        current = deletingLastPathComponent(current);
    }
    return std::nullopt;
}

std::optional<std::string> runningApplicationBundlePath() {
    char buffer[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return std::nullopt;
    return enclosingApplicationBundle(std::string_view(buffer, static_cast<size_t>(length)));
}

}  // namespace sorvane
