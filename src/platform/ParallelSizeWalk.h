#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace sorvane {

// The one exact folder-sizing walk: measures the subtrees of chosen entries of an open folder on a
// small pool of threads, one getdents64 per listing chunk and one statx per entry, relative to
// directory descriptors. Symbolic links are never followed; folders of other file systems are
// walked, except kernel pseudo file systems (proc, sysfs, cgroup, debugfs, tracefs, securityfs,
// bpf, configfs, pstore, fusectl, mqueue, devpts), which count as skipped.
//
// The figures do not depend on the number of threads or on their timing: they equal those of a
// sequential depth-first walk of the entries in the order given, including hard links, which are
// credited to the first entry (in that order) whose subtree holds one of them.
//
// Pending work is kept as a shared parent descriptor plus a name, never as a full path. Thread
// safety: one walk per call; calls may run concurrently.

// Figures of one measured subtree, or of a whole walk.
struct SizeTally {
    int64_t fileBytes = 0;       // allocated bytes (blocks * 512) of the counted regular files
    int64_t directoryBytes = 0;  // allocated bytes of the counted folders
    int64_t files = 0;
    int64_t directories = 0;
    int64_t inaccessible = 0;  // entries whose status or listing could not be read
    // Entries passed over: links, cloud placeholders, special files, pseudo file systems and
    // further links to a file already counted.
    int64_t skipped = 0;

    int64_t allocatedBytes() const { return fileBytes + directoryBytes; }
    int64_t countedItems() const { return files + directories; }
    SizeTally& operator+=(const SizeTally& other);
    friend bool operator==(const SizeTally&, const SizeTally&) = default;
};

// How recently anything in a measured entry's subtree was used, when the walk gathers it
// (SizeWalkOptions::gatherActivity): figures of every entry the walk met for it (the folder whose
// contents measureFolderContents measures is not among them).
struct TreeActivity {
    static constexpr int64_t kNothingMet = INT64_MIN;
    // The newest lastUseNanos of every entry met; kNothingMet when nothing was met.
    int64_t newestUseNanos = kNothingMet;
    // An entry met has an identity in SizeWalkOptions::marked.
    bool holdsMarked = false;
    // A socket, FIFO or device met, or a folder where another file system is mounted.
    bool holdsSpecial = false;
    // An entry below could not be read or listed: what it holds is unknown.
    bool incomplete = false;
    friend bool operator==(const TreeActivity&, const TreeActivity&) = default;
};

// What a measured entry itself turned out to be when it was counted; `none` when it was not
// (unreadable, skipped, a special file).
enum class MeasuredKind { none, regularFile, directory };

struct MeasuredChild {
    MeasuredKind kind = MeasuredKind::none;
    SizeTally tally;
    friend bool operator==(const MeasuredChild&, const MeasuredChild&) = default;
};

// A progress report: the entry just measured and the running totals over all entries.
struct SizeWalkProgress {
    std::string path;
    SizeTally totals;
};

// An entry the walk meets, handed to the visit hook; valid only during the call.
class SizeWalkVisit {
public:
    // The entry's path (the walked folder's path joined with the names below it), built on
    // demand.
    virtual std::string path() const = 0;

protected:
    ~SizeWalkVisit() = default;
};

// Threads that the size walks given it share. A walk that has more folders waiting than threads
// working on it draws idle pool threads in, so many measures in a row (the items of a scan,
// scans running at once) run on the same few threads instead of each starting and stopping its
// own. Threads start on first need and stay until the pool is destroyed; an idle one waits
// without using the processor.
// Thread safety: walks on any threads may share one pool; it must outlive every walk given it.
class SizeWalkPool {
public:
    // `threads` bounds the pool's threads (0: the machine's cores, at most 8). A walk's own
    // calling thread is not one of them.
    explicit SizeWalkPool(unsigned threads = 0);
    ~SizeWalkPool();
    SizeWalkPool(const SizeWalkPool&) = delete;
    SizeWalkPool& operator=(const SizeWalkPool&) = delete;

private:
    friend struct SizeWalkPoolAccess;  // the walks
    struct State;
    std::unique_ptr<State> state_;
};

struct SizeWalkOptions {
    // Names beginning with "." below the measured entries are neither counted nor entered (the
    // entries themselves, and the folder whose contents are measured, are never judged by it).
    bool skipHidden = false;
    // Cloud placeholders (isCloudPlaceholderName) count as skipped.
    bool skipCloudPlaceholders = false;
    // A regular file counts once in the whole walk, however often it is reached (through further
    // hard links, or again through a bind mount below the folder); every further path to it
    // counts as skipped. Otherwise every link counts in full.
    bool creditHardLinksOnce = false;
    // Threads that measure, the calling thread included; 0 takes the machine's cores (at most 8).
    // With 1 the walk runs on the calling thread alone.
    unsigned maxThreads = 0;
    // Where helper threads come from; none: the walk starts its own and ends them before it
    // returns.
    SizeWalkPool* pool = nullptr;
    // Checked before every entry; a stop ends the walk promptly on every thread.
    std::stop_token stop;
    // Called each time the running count of counted files and folders reaches a multiple of 64
    // (and again when an entry that counts nothing, a special file or a further link, is measured
    // while the count stands at such a multiple). Never called by two threads at once, but from
    // any of the walk's threads. May be empty.
    std::function<void(const SizeWalkProgress&)> progress;
    // Gathers each measured entry's TreeActivity (SizeWalkResult::activities). Hidden entries below
    // a measured entry are then met for it as well (never counted, visited or reported), so nothing
    // in the subtree goes unseen. Off by default, at no cost.
    bool gatherActivity = false;
    // With gatherActivity: the identities looked for. May be null; must outlive the walk.
    const DeviceInodeSet* marked = nullptr;
    // Called for every entry met (a skipped hidden one is not met) before it is measured, from
    // any of the walk's threads and possibly from several at once. May be empty.
    std::function<void(const SizeWalkVisit&)> visit;
};

struct SizeWalkResult {
    std::vector<MeasuredChild> children;   // one per name, in the order given
    std::vector<TreeActivity> activities;  // likewise, when gathered; empty otherwise
    SizeTally totals;                      // the sum over all children
    bool cancelled = false;                // the stop token ended the walk; figures are partial
};

// Measures the entries `names` of the folder open as `folderFd` (which stays the caller's), each
// with its whole subtree. `folderPath` only prefixes the paths of progress reports.
SizeWalkResult measureChildren(const FileSystem& files, int folderFd, std::string_view folderPath,
                               const std::vector<std::string>& names,
                               const SizeWalkOptions& options);

// Measures everything below the folder open as `folderFd` as one entry (children[0], whose kind
// stays `none`): the folder's own blocks are not counted. Its entries are met on the calling
// thread in listing order; subfolders may go to other threads.
SizeWalkResult measureFolderContents(const FileSystem& files, int folderFd,
                                     std::string_view folderPath, const SizeWalkOptions& options);

// A file time in nanoseconds since 1970, clamped to what 64 bits hold.
int64_t fileTimeNanos(const timespec& time);

// The newest time at which an entry was used or put where it is, in nanoseconds since 1970: its
// modification, status change and birth times, and for anything but a folder its access time (a
// folder's access time moves whenever anything lists it, a scan included). A copy that kept its
// source's times (cp -a, rsync -a, tar x) still changed status when it was made, and no program
// can set that time back.
int64_t lastUseNanos(const FileStatus& status);

// Whether a statfs magic number names a kernel pseudo file system that a walk never enters.
bool isPseudoFileSystem(uint64_t magic);

}  // namespace sorvane
