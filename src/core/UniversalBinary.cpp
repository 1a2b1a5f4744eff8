/*
 * Measures how many bytes applications would lose if the slices their machine cannot run were
 * stripped from their universal binaries, reading only file headers. parseFatHeader checks the
 * magic and record count, reads each record's processor type and size, and sorts slices by the
 * host: native, removable or unknown. Removable bytes are summed, then capped by what the file
 * holds beside the kept slices. UniversalBinaryReader opens files without following links and
 * reads up to 4096 bytes. It feeds them to parseFatHeader for a bundle's main executable and its
 * embedded dylibs and framework binaries. scanApps gathers the allowed bundles under the given
 * roots into findings sorted by size.
 */
#include "core/UniversalBinary.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>

#include "core/ApplicationFolders.h"
#include "core/Logger.h"
#include "platform/ByteCursor.h"
#include "platform/FileNameRules.h"
#include "platform/LogSources.h"
#include "platform/Saturating.h"

namespace sorvane {
namespace {

// With at most 16 records of at most 32 bytes after the 8-byte preamble, a valid header needs at
// most 8 + 16 * 32 = 520 bytes, well inside this limit.
constexpr size_t kHeaderReadLimit = 4096;
constexpr uint32_t kFatMagic = 0xcafebabe;
constexpr uint32_t kFatMagic64 = 0xcafebabf;
// A header claiming more records than this is treated as no universal header at all.
constexpr uint32_t kMaxRecords = 16;
enum class SliceKind { native, removable, unknown };

struct Slice {
    SliceKind kind = SliceKind::unknown;
    const char* name = nullptr;
};

// The kind is relative to the host: on an arm64 host an x86_64 slice is removable and arm64 is
// native, on any other host the reverse; i386 and arm are removable on both.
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

}  // namespace

bool hostIsArm64() {
    // The local static is initialised once, even under concurrent first calls; if uname fails the
    // machine counts as not ARM.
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
    // A seek past the end yields none before any read.
    if (!cursor.seek(offset)) return std::nullopt;
    return cursor.readUInt32();
}

std::optional<FatBinary> parseFatHeader(std::span<const uint8_t> bytes, const std::string& path,
                                        std::optional<int64_t> fileSize, bool hostIsArm64,
                                        LogSink& log) {
    // Eight bytes are the magic and the record count, the least that can be inspected.
    if (bytes.size() < 8) return std::nullopt;
    BigEndianCursor cursor(bytes);
    // The dereference is sound because at least 8 bytes were checked above.
    const uint32_t magic = *cursor.readUInt32();
    // Clearing the lowest bit lets both kFatMagic and kFatMagic64 through, since they differ only
    // there.
    if ((magic & ~uint32_t{1}) != kFatMagic) return std::nullopt;
    const uint32_t count = *cursor.readUInt32();
    if (count < 1 || count > kMaxRecords) return std::nullopt;
    const bool wide = magic == kFatMagic64;
    const size_t recordSize = wide ? 32 : 20;

    FatBinary result;
    result.path = path;
    int64_t keptBytes = 0;  // the slices that stay: native and unknown ones
    for (uint32_t i = 0; i < count; ++i) {
        // Records follow the 8-byte preamble back to back, e.g. the third 64-bit record (i = 2)
        // starts at 8 + 2 * 32 = 72.
        const size_t start = 8 + i * recordSize;
        // The processor type and subtype, 8 bytes, must both be present at the record's start.
        if (!cursor.seek(start) || !cursor.has(8)) {
            log.log("Universal binary scan: truncated FAT header in " + path, LogLevel::warning,
                    LogSource::parseFatFile);
            return std::nullopt;
        }
        const uint32_t cputype = *cursor.readUInt32();
        const uint32_t cpusubtype = *cursor.readUInt32();
        int64_t sliceSize = 0;
        if (wide) {
            std::optional<uint64_t> size =
                cursor.seek(start + 16) ? cursor.readUInt64() : std::nullopt;
            if (!size) {
                log.log("Universal binary scan: truncated fat_arch_64 in " + path,
                        LogLevel::warning, LogSource::parseFatFile);
                return std::nullopt;
            }
            sliceSize = static_cast<int64_t>(*size);  // two's complement: huge values turn negative
        } else {
            std::optional<uint32_t> size =
                cursor.seek(start + 12) ? cursor.readUInt32() : std::nullopt;
            if (!size) {
                log.log("Universal binary scan: truncated fat_arch in " + path, LogLevel::warning,
                        LogSource::parseFatFile);
                return std::nullopt;
            }
            sliceSize = *size;
        }
        // A slice of no bytes, or larger than the file, means the header cannot be trusted.
        if (sliceSize < 1 || (fileSize && sliceSize > *fileSize)) return std::nullopt;

        Slice slice = classify(cputype, cpusubtype, hostIsArm64);
        // Unknown processor types are logged only at debug level and then kept, so they are never
        // offered for removal.
        if (slice.kind == SliceKind::unknown) {
            log.log(
                fmt::format("Universal binary scan: unknown cputype 0x{:x} in {}", cputype, path),
                LogLevel::debug, LogSource::parseFatFile);
        }
        if (slice.kind != SliceKind::removable) {
            // Kept bytes only bound the reclaimable room below, so saturating there cannot inflate
            // a result.
            keptBytes = saturatingAdd(keptBytes, sliceSize);
            continue;
        }
        // An overflowing removable sum makes the whole header unusable instead of reporting a
        // wrapped total.
        if (__builtin_add_overflow(result.reclaimableBytes, sliceSize, &result.reclaimableBytes)) {
            return std::nullopt;
        }
        result.removableArchs.emplace_back(slice.name);
    }
    // A header whose slices all stay offers nothing to remove.
    if (result.removableArchs.empty()) return std::nullopt;
    // Declared slices may overlap (two records at one offset), so their sum is bounded by what
    // the file holds beside the slices it keeps; nothing left means nothing to reclaim.
    if (fileSize) {
        // Example: a 100-byte file keeping 60 bytes has room 40, so declared removable slices of
        // 50 are cut to 40; kept bytes of 100 or more leave room 0 and the file is dropped. With
        // the size unknown the declared sum stands.
        const int64_t room = *fileSize > keptBytes ? *fileSize - keptBytes : 0;
        result.reclaimableBytes = std::min(result.reclaimableBytes, room);
        if (result.reclaimableBytes <= 0) return std::nullopt;
    }
    return result;
}

// Delegates to the private constructor with the pieces taken from the context.
UniversalBinaryReader::UniversalBinaryReader(const SystemContext& context)
    : UniversalBinaryReader(context.home(), context.paths().applicationRoots,
                            context.program().hostIsArm64, context.program().bundlePath,
                            context.files(), context.log()) {}

UniversalBinaryReader::UniversalBinaryReader(std::string home, ApplicationRoots roots,
                                             bool hostIsArm64,
                                             const std::optional<std::string>& ownBundlePath,
                                             const FileSystem& files, LogSink& log)
    : home_(std::move(home)),
      roots_(std::move(roots)),
      hostIsArm64_(hostIsArm64),
      files_(files),
      log_(log) {
    // An empty own-bundle path is treated like none, so isAllowed then skips the own-bundle
    // comparison.
    if (ownBundlePath && !ownBundlePath->empty()) {
        // Resolved once here, so isAllowed only has to resolve the candidate path.
        ownBundleResolved_ = canonicalPath(*ownBundlePath, home_);
    }
}

bool UniversalBinaryReader::isRegularFile(const std::string& path) const {
    FileStatus status;
    // The status is taken without following a link, so a link is neither a regular file nor a
    // folder here.
    return files_.status(AT_FDCWD, path.c_str(), Follow::no, status) == 0 && status.isRegular();
}

bool UniversalBinaryReader::isDirectory(const std::string& path) const {
    FileStatus status;
    return files_.status(AT_FDCWD, path.c_str(), Follow::no, status) == 0 && status.isDirectory();
}

std::optional<FatBinary> UniversalBinaryReader::parseFatFile(const std::string& path) const {
    // Non-blocking, so a fifo in place of an executable cannot stall the scan. A link is never
    // opened: its own size could not bound the slices of what it points to.
    UniqueFd file;
    // An open failure of ELOOP is not logged; any other error is logged as a warning. Both yield
    // none.
    if (int err = files_.openForReading(AT_FDCWD, path.c_str(), file)) {
        if (err != ELOOP) {
            log_.log("Universal binary scan: cannot open " + path, LogLevel::warning,
                     LogSource::parseFatFile);
        }
        return std::nullopt;
    }
    std::array<uint8_t, kHeaderReadLimit> buffer;
    size_t length = 0;
    // A read may return fewer bytes than asked, so reading repeats until the buffer is full or the
    // file ends; a read error abandons the file.
    while (length < buffer.size()) {
        size_t n = 0;
        if (files_.read(file.get(), buffer.data() + length, buffer.size() - length, n) != 0)
            return std::nullopt;
        if (n == 0) break;
        length += n;
    }
    std::span<const uint8_t> bytes(buffer.data(), length);
    if (length < 8) return std::nullopt;
    // Cheap checks first: the size is looked up only for what looks like a universal header.
    std::optional<uint32_t> magic = readUInt32BE(bytes, 0);
    // The dereference is sound because length is at least 8.
    if ((*magic & ~uint32_t{1}) != kFatMagic) return std::nullopt;

    std::optional<int64_t> fileSize;
    FileStatus status;
    // The size comes from the already open descriptor, so it describes the same file whose bytes
    // were read; a failed or negative size leaves the slices unbounded.
    if (files_.statusOf(file.get(), status) == 0 && status.size >= 0) fileSize = status.size;
    return parseFatHeader(bytes, path, fileSize, hostIsArm64_, log_);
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
    std::optional<std::vector<std::string>> entries = listFolderNames(files_, frameworks);
    // A bundle without a readable Frameworks folder has no embedded binaries.
    if (!entries) return found;
    for (const std::string& name : *entries) {
        const std::string path = appendingPathComponent(frameworks, name);
        // Only regular dylibs are parsed; a link named .dylib is skipped.
        if (endsWith(name, ".dylib")) {
            if (isRegularFile(path)) parseInto(path);
            continue;
        }
        if (!endsWith(name, ".framework")) continue;
        const std::string versionsPath = appendingPathComponent(path, "Versions");
        std::optional<std::vector<std::string>> versions = listFolderNames(files_, versionsPath);
        if (!versions) continue;
        for (const std::string& version : *versions) {
            // The link to the current version is no folder here, so each binary counts once.
            const std::string versionPath = appendingPathComponent(versionsPath, version);
            if (!isDirectory(versionPath)) continue;
            std::optional<std::vector<std::string>> names = listFolderNames(files_, versionPath);
            if (!names) continue;
            // Every regular file in a version folder is tried; those that are not universal
            // binaries drop out in parseFatFile.
            for (const std::string& file : *names) {
                const std::string filePath = appendingPathComponent(versionPath, file);
                if (isRegularFile(filePath)) parseInto(filePath);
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
    // An executable name is taken only when the bundle opens and has an information dictionary.
    if (bundle && bundle->hasInfoDictionary()) executable = bundle->string("CFBundleExecutable");
    // The name is joined below Contents/MacOS: one that is a path or ".." would reach a file
    // outside the bundle, so it counts as no usable name.
    if (executable && !isSingleFileName(*executable)) executable.reset();
    if (!executable) {
        log_.log("Universal binary scan: unreadable Info.plist at " + infoPath, LogLevel::warning,
                 LogSource::inspectApp);
        return std::nullopt;
    }

    UniversalBinaryFinding finding;
    finding.executablePath = appendingPathComponent(contents, "MacOS/" + *executable);
    // The main executable goes in first, as the finding's field promises, even when no embedded
    // binary qualifies.
    if (auto main = parseFatFile(finding.executablePath)) {
        finding.fatBinaries.push_back(std::move(*main));
    }
    for (FatBinary& embedded : findEmbeddedFatBinaries(contents)) {
        finding.fatBinaries.push_back(std::move(embedded));
    }
    int64_t total = 0;
    std::set<std::string> names;
    for (const FatBinary& fat : finding.fatBinaries) {
        // An overflowing total across binaries drops the application rather than reporting a
        // wrapped size.
        if (__builtin_add_overflow(total, fat.reclaimableBytes, &total)) return std::nullopt;
        names.insert(fat.removableArchs.begin(), fat.removableArchs.end());
    }
    if (finding.fatBinaries.empty() || total <= 0) return std::nullopt;

    // Each inspection creates a new id, so inspecting the same application twice gives two
    // distinct findings.
    finding.id = Uuid::generate();
    finding.appPath = appPath;
    // The bundle is present here: an executable name, needed to get this far, is only set when the
    // bundle opened.
    finding.appName = bundle->displayName();
    finding.nativeArch = hostIsArm64_ ? "arm64" : "x86_64";
    // The set removes repeats across binaries and orders the names ascending.
    finding.removableArchs.assign(names.begin(), names.end());
    finding.reclaimableBytes = total;
    FileStatus receipt;
    // Only the receipt's own status is checked with no link followed, so any entry by that name, a
    // link included, marks the application as from the App Store.
    finding.appStore =
        files_.status(AT_FDCWD, appendingPathComponent(contents, "_MASReceipt").c_str(), Follow::no,
                      receipt) == 0;
    return finding;
}

bool UniversalBinaryReader::isAllowed(const std::string& appPath) const {
    // The system-volume test comes first; the own-bundle test then resolves links in the candidate
    // path.
    if (roots_.isOnSystemVolume(appPath, home_)) return false;
    return !ownBundleResolved_ || canonicalPath(appPath, home_) != *ownBundleResolved_;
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
        // Each application in each root is inspected only if allowed; bundles that yield nothing
        // are left out.
        for (const std::string& appPath : findAppBundles(files_, root)) {
            if (auto finding = inspectAppIfAllowed(appPath))
                findings.push_back(std::move(*finding));
        }
    }
    // The stable sort keeps applications of equal size in the order they were found.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const UniversalBinaryFinding& a, const UniversalBinaryFinding& b) {
                         return a.reclaimableBytes > b.reclaimableBytes;
                     });
    return findings;
}

}  // namespace sorvane
