#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Bundle.h"
#include "platform/LogSink.h"
#include "platform/Paths.h"
#include "platform/SystemContext.h"
#include "platform/Uuid.h"

namespace sorvane {

// One file whose universal (fat) header lists slices this machine does not run.
struct FatBinary {
    std::string path;  // as handed in
    // Names of the removable slices in header order; a name repeats when two records map to it.
    std::vector<std::string> removableArchs;
    // The sum of the removable slices' declared sizes, at most the file's size less the slices
    // it keeps (declared slices can overlap).
    int64_t reclaimableBytes = 0;
};

// One application whose executable or embedded libraries carry removable slices.
struct UniversalBinaryFinding {
    Uuid id;
    std::string appPath;  // as handed in, links not resolved
    std::string appName;
    std::string executablePath;
    std::string nativeArch;                   // "arm64" or "x86_64"
    std::vector<std::string> removableArchs;  // distinct, ascending
    int64_t reclaimableBytes = 0;             // always above 0
    bool appStore = false;                    // Contents/_MASReceipt exists
    std::vector<FatBinary> fatBinaries;       // main executable first
};

// Whether this machine runs 64-bit ARM code (uname reports "aarch64" or "arm64"); computed once.
bool hostIsArm64();

// The big-endian 32-bit value at `offset`; none when the bytes end before offset + 4.
std::optional<uint32_t> readUInt32BE(std::span<const uint8_t> bytes, size_t offset);

// Parses the first bytes of a file (at most 4096 matter) as a universal header. `fileSize` bounds
// every declared slice (none: unknown). Logs truncation and unknown processor types under the
// given path. None when the bytes are no universal header, are malformed, or list no slice that
// a machine of the given kind cannot run.
std::optional<FatBinary> parseFatHeader(std::span<const uint8_t> bytes, const std::string& path,
                                        std::optional<int64_t> fileSize, bool hostIsArm64,
                                        LogSink& log);

// Finds applications with slices for processor families this machine does not run and measures
// them from their headers. Reads at most 4096 bytes of any file; never changes one.
// Lifetime: the context's file system and log must outlive the reader.
// Thread safety: no mutable state; operations may run on any thread at the same time.
class UniversalBinaryReader {
public:
    // The context's home, application roots, machine, own bundle, file system and log.
    explicit UniversalBinaryReader(const SystemContext& context);

    std::optional<FatBinary> parseFatFile(const std::string& path) const;
    std::optional<UniversalBinaryFinding> inspectApp(const std::string& appPath) const;
    // Universal dylibs and framework binaries (Frameworks/*.dylib, Frameworks/*.framework/
    // Versions/<real version folder>/<file>) of a bundle's Contents folder, in listing order.
    std::vector<FatBinary> findEmbeddedFatBinaries(const std::string& contentsPath) const;
    // Findings for the applications in the roots and one folder below, largest first (stable).
    std::vector<UniversalBinaryFinding> scanApps(const std::vector<std::string>& roots) const;
    // Whether an application may be inspected: it lies outside the system volume (links
    // resolved) and is not the running program's own bundle.
    bool isAllowed(const std::string& appPath) const;
    std::optional<UniversalBinaryFinding> inspectAppIfAllowed(const std::string& appPath) const;

private:
    UniversalBinaryReader(std::string home, ApplicationRoots roots, bool hostIsArm64,
                          const std::optional<std::string>& ownBundlePath, const FileSystem& files,
                          LogSink& log);
    // Whether the entry itself (a final link not followed) is a regular file, or a folder.
    bool isRegularFile(const std::string& path) const;
    bool isDirectory(const std::string& path) const;

    std::string home_;
    ApplicationRoots roots_;
    bool hostIsArm64_;
    std::optional<std::string> ownBundleResolved_;
    const FileSystem& files_;
    LogSink& log_;
};

}  // namespace sorvane
