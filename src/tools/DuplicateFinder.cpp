#include "tools/DuplicateFinder.h"

#include <sys/stat.h>

#include <algorithm>
#include <compare>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Collation.h"
#include "platform/FileNameRules.h"
#include "platform/Paths.h"
#include "platform/Trash.h"
#include "tools/DuplicateWalk.h"
#include "tools/FileChecks.h"
#include "tools/FileDigest.h"

namespace sorvane {
namespace {

// The walk reports its first regular file and then every 64th.
constexpr int64_t kDiscoveryReportInterval = 64;
// Sort keys of many candidates are made on at most this many threads, each given this many at
// least.
constexpr size_t kMaxKeyThreads = 8;
constexpr size_t kKeysPerThread = 4096;

// A path with its collation sort key, so that sorting compares bytes instead of converting the
// texts at every comparison.
struct SortablePath {
    std::string_view path;
    std::string_view key;
};

// The localized standard order of paths; equal keys (texts the collation cannot tell apart) fall
// back to the bytes, so the order is total and every run gives the same result.
bool pathSortsBefore(const SortablePath& a, const SortablePath& b) {
    if (int order = a.key.compare(b.key)) return order < 0;
    return a.path < b.path;
}

// A regular file waiting to be hashed: a file of the walked tree and its path's sort key, kept in
// one of the candidates' buffers of keys.
struct Candidate {
    uint32_t file;
    uint32_t keyBuffer;
    uint32_t keyLength;
    size_t key;
};

// The files to hash, in hashing order.
struct Candidates {
    const WalkedTree& tree;
    std::vector<Candidate> list;
    std::vector<std::string> keys;

    const WalkedFile& fileOf(const Candidate& candidate) const {
        return tree.files[candidate.file];
    }
    std::string_view keyOf(const Candidate& candidate) const {
        return std::string_view(keys[candidate.keyBuffer])
            .substr(candidate.key, candidate.keyLength);
    }
};

// A candidate that was hashed and whose identity after hashing still equals the one the walk
// took (so the candidate's identity is the fresh one).
struct HashedCandidate {
    int64_t size;
    Sha256Digest digest;
    uint32_t candidate;  // index in the candidate list
};

// A file of a group, with its path's sort key.
struct HashedFile {
    DuplicateFile file;
    std::string_view sortKey;
};

// The oldest first, an unknown date counting as the distant past; equal dates by path.
bool fileSortsBefore(const HashedFile& a, const HashedFile& b) {
    if (a.file.modifiedAt != b.file.modifiedAt) {
        if (!a.file.modifiedAt) return true;
        if (!b.file.modifiedAt) return false;
        return *a.file.modifiedAt < *b.file.modifiedAt;
    }
    return pathSortsBefore({a.file.url, a.sortKey}, {b.file.url, b.sortKey});
}

struct SortableGroup {
    DuplicateGroup group;
    int64_t saving = 0;         // (files - 1) x length of the first
    std::string_view firstKey;  // of the first file's path
};

// The larger saving first; equal savings by the path of the first file.
bool groupSortsBefore(const SortableGroup& a, const SortableGroup& b) {
    if (a.saving != b.saving) return a.saving > b.saving;
    return pathSortsBefore({a.group.files.front().url, a.firstKey},
                           {b.group.files.front().url, b.firstKey});
}

// Hands the reports to the callback, reusing one record so that a report costs no allocation.
class Reporter {
public:
    explicit Reporter(const DuplicateFinder::ProgressCallback& progress) : progress_(progress) {}

    void operator()(DuplicateScanProgress::Phase phase, int64_t inspected, int64_t toHash,
                    int64_t hashed, int64_t bytes, const std::string* current) {
        if (!progress_) return;
        report_.phase = phase;
        report_.filesInspected = inspected;
        report_.filesToHash = toHash;
        report_.filesHashed = hashed;
        report_.bytesHashed = bytes;
        if (!current) {
            report_.currentURL.reset();
        } else if (report_.currentURL) {
            report_.currentURL->assign(*current);
        } else {
            report_.currentURL = *current;
        }
        progress_(report_);
    }

private:
    const DuplicateFinder::ProgressCallback& progress_;
    DuplicateScanProgress report_;
};

// Step 3, first half: the files that share their length with a file of other storage. Files
// sharing their storage with a file met earlier are recorded as hard links of it on the way: one
// sort by (length, storage, order met) finds both, since a further link has its first name's
// length.
std::vector<Candidate> filesSharingTheirLength(const WalkedTree& tree,
                                               std::vector<DuplicateSkippedFile>& skipped) {
    struct Entry {
        int64_t size;
        uint64_t device;
        uint64_t inode;
        uint32_t index;
        auto operator<=>(const Entry&) const = default;
    };
    std::vector<Entry> order;
    order.reserve(tree.files.size());
    for (size_t i = 0; i < tree.files.size(); ++i) {
        const DuplicateFileIdentity& id = tree.files[i].identity;
        order.push_back({id.size, id.device, id.inode, static_cast<uint32_t>(i)});
    }
    std::sort(order.begin(), order.end());

    std::vector<Candidate> candidates;
    candidates.reserve(tree.files.size());
    std::vector<uint32_t> storages;  // the first file of each storage of one length
    for (size_t start = 0, end = 0; start < order.size(); start = end) {
        storages.clear();
        for (end = start; end < order.size() && order[end].size == order[start].size; ++end) {
            const Entry& entry = order[end];
            const WalkedFile* first = storages.empty() ? nullptr : &tree.files[storages.back()];
            if (first && first->identity.device == entry.device &&
                first->identity.inode == entry.inode) {
                skipped.push_back({tree.pathOf(tree.files[entry.index]),
                                   DuplicateSkipReason::hardLink,
                                   "Shares storage with " + std::string(tree.nameOf(*first))});
            } else {
                storages.push_back(entry.index);
            }
        }
        if (storages.size() < 2) continue;
        for (uint32_t index : storages) candidates.push_back({index, 0, 0, 0});
    }
    return candidates;
}

// Step 3, second half: the candidates in path order, the hashing order. Keys are taken of the
// path below the root, which all candidates share and which therefore cannot change their order.
// Making them is the costliest step before hashing, so a long list is shared out among a few
// threads, each with a buffer of its own.
void sortInPathOrder(Candidates& candidates, const std::string& root,
                     const LocalizedStandardCollator& collator) {
    const WalkedTree& tree = candidates.tree;
    const size_t count = candidates.list.size();
    const size_t threads =
        std::clamp<size_t>(std::min<size_t>(std::thread::hardware_concurrency(), kMaxKeyThreads), 1,
                           std::max<size_t>(count / kKeysPerThread, 1));
    candidates.keys.resize(threads);
    auto makeKeys = [&](size_t part) {
        const size_t begin = count * part / threads;
        const size_t end = count * (part + 1) / threads;
        // Room reserved but never written costs nothing: enough for keys three times as long as
        // their paths, so that the buffer never grows by copying.
        size_t room = 0;
        for (size_t i = begin; i < end; ++i) {
            const WalkedFile& file = candidates.fileOf(candidates.list[i]);
            room += 16 + 3 * (tree.folders[file.folder].size() + tree.nameOf(file).size());
        }
        std::string& keys = candidates.keys[part];
        keys.reserve(room);
        std::string path;
        for (size_t i = begin; i < end; ++i) {
            Candidate& candidate = candidates.list[i];
            tree.assignPathOf(candidates.fileOf(candidate), path);
            candidate.keyBuffer = static_cast<uint32_t>(part);
            candidate.key = keys.size();
            collator.appendSortKey(std::string_view(path).substr(root.size()), keys);
            candidate.keyLength = static_cast<uint32_t>(keys.size() - candidate.key);
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (size_t part = 1; part < threads; ++part) {
            try {
                helpers.emplace_back(makeKeys, part);
            } catch (const std::system_error&) {
                makeKeys(part);  // no thread to spare: this one makes those keys too
            }
        }
        makeKeys(0);
    }
    // Equal keys fall back to the paths.
    std::sort(candidates.list.begin(), candidates.list.end(),
              [&](const Candidate& a, const Candidate& b) {
                  if (int order = candidates.keyOf(a).compare(candidates.keyOf(b))) {
                      return order < 0;
                  }
                  return tree.pathOf(candidates.fileOf(a)) < tree.pathOf(candidates.fileOf(b));
              });
}

struct Hashed {
    std::vector<HashedCandidate> files;
    int64_t bytesHashed = 0;
    bool cancelled = false;
};

// Step 4: every candidate hashed in turn and checked to be still the file the walk found.
Hashed hashCandidates(const FileSystem& files, const ProgramModule<Sha256Module>& sha256,
                      const Candidates& candidates, int64_t filesInspected, Reporter& report,
                      std::stop_token stop, std::vector<DuplicateSkippedFile>& skipped) {
    Sha256FileHasher hasher(files, sha256);
    Hashed hashed;
    hashed.files.reserve(candidates.list.size());
    const auto filesToHash = static_cast<int64_t>(candidates.list.size());
    int64_t filesHashed = 0;
    std::string url;
    for (size_t index = 0; index < candidates.list.size(); ++index) {
        if (stop.stop_requested()) return {{}, 0, true};
        const WalkedFile& file = candidates.fileOf(candidates.list[index]);
        candidates.tree.assignPathOf(file, url);
        auto digest =
            hasher.sha256FileDigest(url, {file.identity.device, file.identity.inode}, stop);
        using Outcome = Sha256FileHasher::Result::Outcome;
        if (digest.outcome == Outcome::cancelled) return {{}, 0, true};
        std::optional<DuplicateFileIdentity> fresh;
        if (digest.outcome == Outcome::digest) fresh = readFileIdentity(files, url);
        if (digest.outcome == Outcome::unreadable) {
            skipped.push_back(
                {url, DuplicateSkipReason::unreadable, errnoDescription(digest.error)});
        } else if (!fresh || *fresh != file.identity) {
            skipped.push_back({url, DuplicateSkipReason::changedDuringScan, std::nullopt});
        } else {
            hashed.files.push_back({fresh->size, digest.digest, static_cast<uint32_t>(index)});
            hashed.bytesHashed += fresh->size;
        }
        ++filesHashed;
        report(DuplicateScanProgress::Phase::hashing, filesInspected, filesToHash, filesHashed,
               hashed.bytesHashed, &url);
    }
    return hashed;
}

// Step 5: equal length and equal digest make a group; a key with one file leaves no trace. The
// groups' keys stay in the candidates' buffer.
std::vector<SortableGroup> groupsOf(std::vector<HashedCandidate>& hashed,
                                    const Candidates& candidates) {
    auto keyOrder = [](const HashedCandidate& a, const HashedCandidate& b) {
        if (a.size != b.size) return a.size < b.size;
        return a.digest < b.digest;
    };
    std::sort(hashed.begin(), hashed.end(), keyOrder);
    std::vector<SortableGroup> groups;
    for (size_t start = 0, end = 0; start < hashed.size(); start = end) {
        end = start + 1;
        while (end < hashed.size() && !keyOrder(hashed[start], hashed[end])) ++end;
        if (end - start < 2) continue;
        const std::string digest = hexDigestString(hashed[start].digest);
        std::vector<HashedFile> list;
        list.reserve(end - start);
        for (size_t i = start; i < end; ++i) {
            const Candidate& candidate = candidates.list[hashed[i].candidate];
            const DuplicateFileIdentity& id = candidates.fileOf(candidate).identity;
            list.push_back(
                {DuplicateFile{candidates.tree.pathOf(candidates.fileOf(candidate)), id.size,
                               dateFromFileTime({id.modifiedSeconds, id.modifiedNanoseconds}),
                               digest, id},
                 candidates.keyOf(candidate)});
        }
        std::sort(list.begin(), list.end(), fileSortsBefore);
        SortableGroup entry;
        entry.firstKey = list.front().sortKey;
        entry.group.digest = digest;
        entry.saving = static_cast<int64_t>(list.size() - 1) * list.front().file.size;
        entry.group.files.reserve(list.size());
        for (HashedFile& file : list) entry.group.files.push_back(std::move(file.file));
        groups.push_back(std::move(entry));
    }
    std::sort(groups.begin(), groups.end(), groupSortsBefore);
    return groups;
}

// One entry per reason and path, the first recorded, then in path order.
std::vector<DuplicateSkippedFile> uniqueSkippedFiles(std::vector<DuplicateSkippedFile>& skipped,
                                                     const std::string& root,
                                                     const LocalizedStandardCollator& collator) {
    std::unordered_set<std::string> seen;
    std::vector<std::pair<std::string, DuplicateSkippedFile>> unique;  // with the path's key
    for (DuplicateSkippedFile& entry : skipped) {
        if (!seen.insert(entry.id()).second) continue;
        std::string key = collator.sortKey(std::string_view(entry.url).substr(root.size()));
        unique.emplace_back(std::move(key), std::move(entry));
    }
    std::stable_sort(unique.begin(), unique.end(), [](const auto& a, const auto& b) {
        return pathSortsBefore({a.second.url, a.first}, {b.second.url, b.first});
    });
    std::vector<DuplicateSkippedFile> result;
    result.reserve(unique.size());
    for (auto& entry : unique) result.push_back(std::move(entry.second));
    return result;
}

}  // namespace

DuplicateFinder::DuplicateFinder(const SystemContext& context)
    : DuplicateFinder(context, trashItemWithFileManager(context)) {}

DuplicateFinder::DuplicateFinder(const SystemContext& context, TrashHandler trashHandler,
                                 PreTrashHandler preTrashHandler)
    : context_(context),
      sha256_(kSha256ModuleFile, kSha256ModuleEntry, &context.log()),
      trashHandler_(std::move(trashHandler)),
      preTrashHandler_(std::move(preTrashHandler)),
      collator_(std::make_unique<LocalizedStandardCollator>(context.preferredLanguages())) {}

DuplicateFinder::~DuplicateFinder() = default;

DuplicateFinder::TrashHandler DuplicateFinder::trashItemWithFileManager(
    const SystemContext& context) {
    auto trash = std::make_shared<const Trash>(context);
    return [trash](const std::string& path) { return trash->moveToTrash(path); };
}

DuplicateFinderOutcome<DuplicateScanResult> DuplicateFinder::scan(const std::string& folder,
                                                                  const ProgressCallback& progress,
                                                                  std::stop_token stop) const {
    const FileSystem& files = context_.files();
    const std::string root = normalizeLexically(folder);
    // Step 1: a folder there, no link, package or placeholder (the type test reads its identity).
    if (!isScannableFolder(files, root)) return DuplicateFinderError::invalidFolder(root);
    Reporter report(progress);

    WalkedTree tree;
    std::string current;
    Status walked = walkForDuplicates(
        files, root, stop,
        [&](const WalkedTree& walking) {
            const auto inspected = static_cast<int64_t>(walking.files.size());
            if (inspected != 1 && inspected % kDiscoveryReportInterval != 0) return;
            walking.assignPathOf(walking.files.back(), current);
            report(DuplicateScanProgress::Phase::discovering, inspected, 0, 0, 0, &current);
        },
        tree);
    if (walked.code() == StatusCode::cancelled) return DuplicateFinderCancelled{};
    if (!walked.ok()) return DuplicateFinderError::invalidFolder(root);
    if (stop.stop_requested()) return DuplicateFinderCancelled{};
    const auto filesInspected = static_cast<int64_t>(tree.files.size());

    std::vector<DuplicateSkippedFile> skipped = std::move(tree.skipped);
    Candidates candidates{tree, filesSharingTheirLength(tree, skipped), {}};
    sortInPathOrder(candidates, root, *collator_);
    const bool none = candidates.list.empty();
    if (!none) tree.assignPathOf(candidates.fileOf(candidates.list.front()), current);
    report(DuplicateScanProgress::Phase::hashing, filesInspected,
           static_cast<int64_t>(candidates.list.size()), 0, 0, none ? nullptr : &current);

    Hashed hashed =
        hashCandidates(files, sha256_, candidates, filesInspected, report, stop, skipped);
    if (hashed.cancelled) return DuplicateFinderCancelled{};

    DuplicateScanResult result;
    result.folder = root;
    std::vector<SortableGroup> groups = groupsOf(hashed.files, candidates);
    result.groups.reserve(groups.size());
    for (SortableGroup& entry : groups) result.groups.push_back(std::move(entry.group));
    result.skippedFiles = uniqueSkippedFiles(skipped, root, *collator_);
    result.filesInspected = filesInspected;
    result.bytesHashed = hashed.bytesHashed;
    return result;
}

}  // namespace sorvane
