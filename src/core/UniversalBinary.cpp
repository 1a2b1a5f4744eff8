#include "core/UniversalBinary.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>

#include "core/ApplicationFolders.h"
#include "core/Logger.h"
#include "platform/ByteCursor.h"

namespace sorvane {
namespace {

constexpr size_t kHeaderReadLimit = 4096;
constexpr uint32_t kFatMagic = 0xcafebabe;
constexpr uint32_t kFatMagic64 = 0xcafebabf;
constexpr uint32_t kMaxRecords = 16;
constexpr const char* kParseSource = "parseFatFile(at:)";
constexpr const char* kInspectSource = "inspectApp(at:)";

void logLine(const std::string& message, LogLevel level, const char* source) {
    Logger::shared().log(message, level, source);
}

enum class SliceKind { native, removable, unknown };

struct Slice {
    SliceKind kind = SliceKind::unknown;
    const char* name = nullptr;
};

Slice classify(uint32_t cputype, uint32_t cpusubtype, bool hostIsArm64) {
    const uint32_t variant = cpusubtype & 0xffffff;  // the top 8 bits are capability flags
    switch (cputype) {
        case 7:
            return {SliceKind::removable, "i386"};
        case 12:
            return {SliceKind::removable, "arm"};
        case 0x01000007:
            return {hostIsArm64 ? SliceKind::removable : SliceKind::native,
                    variant == 8 ? "x86_64h" : "x86_64"};
        case 0x0100000c:
            return {hostIsArm64 ? SliceKind::native : SliceKind::removable,
                    variant == 2 ? "arm64e" : "arm64"};
        default:
            return {};
    }
}

// Closes the descriptor on every way out; a failing close changes nothing read.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool hostIsArm64() {
    static const bool isArm64 = [] {
        struct utsname name;
        if (::uname(&name) != 0) return false;
        std::string_view machine = name.machine;
        return machine == "aarch64" || machine == "arm64";
    }();
    return isArm64;
}

std::optional<uint32_t> readUInt32BE(std::span<const uint8_t> bytes, size_t offset) {
    BigEndianCursor cursor(bytes);
    if (!cursor.seek(offset)) return std::nullopt;
    return cursor.readUInt32();
}

std::optional<FatBinary> parseFatHeader(std::span<const uint8_t> bytes, const std::string& path,
                                        std::optional<int64_t> fileSize, bool hostIsArm64) {
    if (bytes.size() < 8) return std::nullopt;
    BigEndianCursor cursor(bytes);
    const uint32_t magic = *cursor.readUInt32();
    if ((magic & ~uint32_t{1}) != kFatMagic) return std::nullopt;
    const uint32_t count = *cursor.readUInt32();
    if (count < 1 || count > kMaxRecords) return std::nullopt;
    const bool wide = magic == kFatMagic64;
    const size_t recordSize = wide ? 32 : 20;

    FatBinary result;
    result.path = path;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t start = 8 + i * recordSize;
        if (!cursor.seek(start) || !cursor.has(8)) {
            logLine("Universal binary scan: truncated FAT header in " + path, LogLevel::warning,
                    kParseSource);
            return std::nullopt;
        }
        const uint32_t cputype = *cursor.readUInt32();
        const uint32_t cpusubtype = *cursor.readUInt32();
        int64_t sliceSize = 0;
        if (wide) {
            std::optional<uint64_t> size =
                cursor.seek(start + 16) ? cursor.readUInt64() : std::nullopt;
            if (!size) {
                logLine("Universal binary scan: truncated fat_arch_64 in " + path,
                        LogLevel::warning, kParseSource);
                return std::nullopt;
            }
            sliceSize = static_cast<int64_t>(*size);  // two's complement: huge values turn negative
        } else {
            std::optional<uint32_t> size =
                cursor.seek(start + 12) ? cursor.readUInt32() : std::nullopt;
            if (!size) {
                logLine("Universal binary scan: truncated fat_arch in " + path, LogLevel::warning,
                        kParseSource);
                return std::nullopt;
            }
            sliceSize = *size;
        }
        // A slice of no bytes, or larger than the file, means the header cannot be trusted.
        if (sliceSize < 1 || (fileSize && sliceSize > *fileSize)) return std::nullopt;

        Slice slice = classify(cputype, cpusubtype, hostIsArm64);
        if (slice.kind == SliceKind::unknown) {
            logLine(
                fmt::format("Universal binary scan: unknown cputype 0x{:x} in {}", cputype, path),
                LogLevel::debug, kParseSource);
            continue;
        }
        if (slice.kind == SliceKind::native) continue;
        if (__builtin_add_overflow(result.reclaimableBytes, sliceSize, &result.reclaimableBytes)) {
            return std::nullopt;
        }
        result.removableArchs.emplace_back(slice.name);
    }
    if (result.removableArchs.empty()) return std::nullopt;
    return result;
}

bool isFile(const std::string& path, FileType type) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return false;
    return type == FileType::regular ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
}

UniversalBinaryReader::UniversalBinaryReader(UniversalBinaryOptions options)
    : options_(std::move(options)) {
    if (options_.ownBundlePath && !options_.ownBundlePath->empty()) {
        ownBundleResolved_ = canonicalPath(*options_.ownBundlePath, options_.home);
    }
}

std::optional<FatBinary> UniversalBinaryReader::parseFatFile(const std::string& path) const {
    FileDescriptor file;
    // Non-blocking, so a fifo in place of an executable cannot stall the scan.
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file.fd < 0) {
        logLine("Universal binary scan: cannot open " + path, LogLevel::warning, kParseSource);
        return std::nullopt;
    }
    std::array<uint8_t, kHeaderReadLimit> buffer;
    size_t length = 0;
    while (length < buffer.size()) {
        ssize_t n = ::read(file.fd, buffer.data() + length, buffer.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        length += static_cast<size_t>(n);
    }
    std::span<const uint8_t> bytes(buffer.data(), length);
    if (length < 8) return std::nullopt;
    // Cheap checks first: the size is looked up only for what looks like a universal header.
    std::optional<uint32_t> magic = readUInt32BE(bytes, 0);
    if ((*magic & ~uint32_t{1}) != kFatMagic) return std::nullopt;

    // The item's own size: a final link is not followed.
    std::optional<int64_t> fileSize;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && st.st_size >= 0) fileSize = st.st_size;
    return parseFatHeader(bytes, path, fileSize, options_.hostIsArm64);
}

std::vector<FatBinary> UniversalBinaryReader::findEmbeddedFatBinaries(
    const std::string& contentsPath) const {
    std::vector<FatBinary> found;
    auto parseInto = [&](const std::string& path) {
        if (auto fat = parseFatFile(path)) found.push_back(std::move(*fat));
    };
    auto endsWith = [](const std::string& name, std::string_view suffix) {
        return name.size() >= suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    const std::string frameworks = appendingPathComponent(contentsPath, "Frameworks");
    std::optional<std::vector<std::string>> entries = listDirectoryNames(frameworks);
    if (!entries) return found;
    for (const std::string& name : *entries) {
        const std::string path = appendingPathComponent(frameworks, name);
        if (endsWith(name, ".dylib")) {
            if (isFile(path, FileType::regular)) parseInto(path);
            continue;
        }
        if (!endsWith(name, ".framework")) continue;
        const std::string versionsPath = appendingPathComponent(path, "Versions");
        std::optional<std::vector<std::string>> versions = listDirectoryNames(versionsPath);
        if (!versions) continue;
        for (const std::string& version : *versions) {
            // The link to the current version is no folder here, so each binary counts once.
            const std::string versionPath = appendingPathComponent(versionsPath, version);
            if (!isFile(versionPath, FileType::directory)) continue;
            std::optional<std::vector<std::string>> files = listDirectoryNames(versionPath);
            if (!files) continue;
            for (const std::string& file : *files) {
                const std::string filePath = appendingPathComponent(versionPath, file);
                if (isFile(filePath, FileType::regular)) parseInto(filePath);
            }
        }
    }
    return found;
}

std::optional<UniversalBinaryFinding> UniversalBinaryReader::inspectApp(
    const std::string& appPath) const {
    const std::string contents = appendingPathComponent(appPath, "Contents");
    const std::string infoPath = appendingPathComponent(contents, "Info.plist");
    std::optional<Bundle> bundle = Bundle::open(appPath);
    std::optional<std::string> executable;
    if (bundle && bundle->hasInfoDictionary()) executable = bundle->string("CFBundleExecutable");
    if (!executable) {
        logLine("Universal binary scan: unreadable Info.plist at " + infoPath, LogLevel::warning,
                kInspectSource);
        return std::nullopt;
    }

    UniversalBinaryFinding finding;
    finding.executablePath = appendingPathComponent(contents, "MacOS/" + *executable);
    if (auto main = parseFatFile(finding.executablePath)) {
        finding.fatBinaries.push_back(std::move(*main));
    }
    for (FatBinary& embedded : findEmbeddedFatBinaries(contents)) {
        finding.fatBinaries.push_back(std::move(embedded));
    }
    int64_t total = 0;
    std::set<std::string> names;
    for (const FatBinary& fat : finding.fatBinaries) {
        if (__builtin_add_overflow(total, fat.reclaimableBytes, &total)) return std::nullopt;
        names.insert(fat.removableArchs.begin(), fat.removableArchs.end());
    }
    if (finding.fatBinaries.empty() || total <= 0) return std::nullopt;

    struct stat st;
    finding.id = Uuid::generate();
    finding.appPath = appPath;
    finding.appName = bundle->displayName();
    finding.nativeArch = options_.hostIsArm64 ? "arm64" : "x86_64";
    finding.removableArchs.assign(names.begin(), names.end());
    finding.reclaimableBytes = total;
    finding.appStore = ::lstat(appendingPathComponent(contents, "_MASReceipt").c_str(), &st) == 0;
    return finding;
}

bool UniversalBinaryReader::isAllowed(const std::string& appPath) const {
    if (options_.roots.isOnSystemVolume(appPath, options_.home)) return false;
    return !ownBundleResolved_ || canonicalPath(appPath, options_.home) != *ownBundleResolved_;
}

std::optional<UniversalBinaryFinding> UniversalBinaryReader::inspectAppIfAllowed(
    const std::string& appPath) const {
    if (!isAllowed(appPath)) return std::nullopt;
    return inspectApp(appPath);
}

std::vector<UniversalBinaryFinding> UniversalBinaryReader::scanApps(
    const std::vector<std::string>& roots) const {
    std::vector<UniversalBinaryFinding> findings;
    for (const std::string& root : roots) {
        for (const std::string& appPath : findAppBundles(root)) {
            if (auto finding = inspectAppIfAllowed(appPath))
                findings.push_back(std::move(*finding));
        }
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const UniversalBinaryFinding& a, const UniversalBinaryFinding& b) {
                         return a.reclaimableBytes > b.reclaimableBytes;
                     });
    return findings;
}

}  // namespace sorvane
