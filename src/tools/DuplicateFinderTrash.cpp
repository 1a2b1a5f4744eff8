// The duplicate finder's moves to the Trash and the verifications they rest on.

#include <optional>
#include <unordered_set>

#include "tools/DuplicateFinder.h"
#include "tools/FileChecks.h"
#include "tools/FileDigest.h"

namespace sorvane {
namespace {

using Verification = DuplicateFinderOutcome<std::monostate>;

// The four steps of a verification: the identity and presence before and after reading, and the
// digest in between. No digest is reused between verifications.
Verification verifyFile(const FileSystem& files, Sha256FileHasher& hasher,
                        const DuplicateFile& file, const std::string& digest,
                        DuplicateFinderError::Kind changed, DuplicateFinderError::Kind mismatch,
                        std::stop_token stop) {
    // Re-reads the entry without following a link and demands the exact identity recorded after
    // hashing: device, inode, size, modification time and the immutable and append-only flags. It
    // also demands that the name is not a cloud placeholder's. An entry that is gone or cannot be
    // read gives no identity and counts as changed.
    auto unchanged = [&] {
        auto fresh = readFileIdentity(files, file.url);
        return fresh && *fresh == file.identity && !isCloudPlaceholder(file.url);
    };
    // Checked before hashing, so a file swapped or edited since the scan is reported as changed
    // instead of being read and reported as a content mismatch.
    if (!unchanged()) return DuplicateFinderError(changed, file.url);
    // The hasher opens the file itself and compares device and inode. A link, FIFO or device now
    // at the path comes back as `changed` and is never read through.
    auto result =
        hasher.sha256FileDigest(file.url, {file.identity.device, file.identity.inode}, stop);
    using Outcome = Sha256FileHasher::Result::Outcome;
    if (result.outcome == Outcome::cancelled) return DuplicateFinderCancelled{};
    // An `unreadable` outcome and a `changed` outcome both map to the `changed` kind here, so the
    // caller cannot tell them apart.
    if (result.outcome != Outcome::digest) return DuplicateFinderError(changed, file.url);
    // Compares the 64-digit lowercase hex text of the new digest with the group's recorded digest.
    if (hexDigestString(result.digest) != digest) return DuplicateFinderError(mismatch, file.url);
    // The second identity check catches a write during the read: any change in length or time
    // fails here even if the digest matched.
    if (!unchanged()) return DuplicateFinderError(changed, file.url);
    return std::monostate{};
}

Verification verifyKeeper(const FileSystem& files, Sha256FileHasher& hasher,
                          const DuplicateFile& keeper, const std::string& digest,
                          std::stop_token stop) {
    using Kind = DuplicateFinderError::Kind;
    // The kept copy passes `keeperChanged` for both kinds, so a keeper whose content differs is
    // reported the same way as a keeper that was replaced.
    return verifyFile(files, hasher, keeper, digest, Kind::keeperChanged, Kind::keeperChanged,
                      stop);
}

Verification verifyCopy(const FileSystem& files, Sha256FileHasher& hasher,
                        const DuplicateFile& copy, const std::string& digest,
                        std::stop_token stop) {
    using Kind = DuplicateFinderError::Kind;
    // A copy that was replaced or cannot be read gives `fileChanged`. A copy that reads fine but
    // hashes differently gives `contentChanged`.
    return verifyFile(files, hasher, copy, digest, Kind::fileChanged, Kind::contentChanged, stop);
}

// Why one step of a copy's turn ended it: cancellation, or a failure with its message.
struct StepFailure {
    // True when the step was stopped. The whole move is then abandoned instead of recording a
    // failure for one copy.
    bool cancelled = false;
    std::string message;
};

// Gives no value on success. A cancellation carries an empty message, and an error carries the
// error's text.
std::optional<StepFailure> failureOf(const Verification& verification) {
    if (verification.ok()) return std::nullopt;
    if (verification.cancelled()) return StepFailure{true, {}};
    return StepFailure{false, verification.error().message()};
}

std::optional<StepFailure> failureOf(const Status& status) {
    if (status.ok()) return std::nullopt;
    // A handler Status with the cancelled code counts as cancellation, so a handler can end the
    // whole move.
    return StepFailure{status.code() == StatusCode::cancelled, status.message()};
}

// A verification's failure as the failure of the whole move.
DuplicateFinderOutcome<DuplicateTrashResult> moveFailure(const Verification& verification) {
    // Called only after `ok()` was false, so `error()` is reached only for a real error.
    if (verification.cancelled()) return DuplicateFinderCancelled{};
    return verification.error();
}

}  // namespace

// Builds a fresh hasher for each call, so no folder descriptor stays open between calls.
DuplicateFinderOutcome<std::monostate> DuplicateFinder::verifyKeeperUnchanged(
    const DuplicateFile& keeper, const std::string& digest, std::stop_token stop) const {
    Sha256FileHasher hasher(context_.files(), sha256_);
    return verifyKeeper(context_.files(), hasher, keeper, digest, stop);
}

DuplicateFinderOutcome<std::monostate> DuplicateFinder::verifySelectedCopyUnchanged(
    const DuplicateFile& file, const std::string& digest, std::stop_token stop) const {
    Sha256FileHasher hasher(context_.files(), sha256_);
    return verifyCopy(context_.files(), hasher, file, digest, stop);
}

DuplicateFinderOutcome<DuplicateTrashResult> DuplicateFinder::moveSelectedCopiesToTrash(
    const DuplicateGroup& group, const std::set<std::string>& selectedURLs, std::stop_token stop) {
    // Serializes moves on this finder, so two moves cannot verify and trash files at the same
    // time.
    std::lock_guard lock(moveMutex_);
    const FileSystem& files = context_.files();

    // files[0] is the copy kept, so selecting it is rejected before anything is checked.
    if (!group.files.empty() && selectedURLs.count(group.files[0].url) != 0) {
        return DuplicateFinderError::invalidSelection(group.files[0].url);
    }
    // Collected in the group's order, which is why `trashed` and `failures` follow the group's
    // order and not the set's.
    std::vector<const DuplicateFile*> selected;
    for (const DuplicateFile& file : group.files) {
        if (selectedURLs.count(file.url) != 0) selected.push_back(&file);
    }
    // The counts differ when a selected URL is not in the group. For example, a selection {a, x}
    // against a group of a, b finds 1 file for 2 URLs, and the loop reports x. If every URL is in
    // the group yet the counts differ, for instance because a URL appears twice in the group, the
    // message stays "Unknown file".
    if (selected.size() != selectedURLs.size()) {
        std::string stranger = "Unknown file";
        for (const std::string& url : selectedURLs) {
            bool inGroup = false;
            for (const DuplicateFile& file : group.files) inGroup = inGroup || file.url == url;
            if (!inGroup) {
                stranger = url;
                break;
            }
        }
        return DuplicateFinderError::invalidSelection(std::move(stranger));
    }
    // An empty selection returns an empty result without verifying or locking any file beyond the
    // mutex.
    if (selected.empty()) return DuplicateTrashResult{};

    const DuplicateFile& keeper = group.files[0];
    const std::string& digest = group.digest;
    // One hasher serves every verification of this move, so its open folder and buffer are reused
    // across files.
    Sha256FileHasher hasher(files, sha256_);

    // Before anything moves: the kept copy, every selected copy, and no two of them one file.
    if (auto checked = verifyKeeper(files, hasher, keeper, digest, stop); !checked.ok()) {
        return moveFailure(checked);
    }
    auto idOf = [](const DuplicateFile& file) {
        return DuplicatePhysicalFileID{file.identity.device, file.identity.inode};
    };
    // Seeded with the keeper's device and inode. A selected copy that is a hard link to the
    // keeper, or to another selected copy, then fails instead of being trashed, since trashing it
    // would not free any storage.
    std::unordered_set<DuplicatePhysicalFileID, DeviceInodeHash> storage{idOf(keeper)};
    for (const DuplicateFile* file : selected) {
        if (auto checked = verifyCopy(files, hasher, *file, digest, stop); !checked.ok()) {
            return moveFailure(checked);
        }
        if (!storage.insert(idOf(*file)).second) {
            return DuplicateFinderError::fileChanged(file->url);
        }
    }

    DuplicateTrashResult result;
    for (const DuplicateFile* file : selected) {
        // Each copy's turn re-verifies the keeper and the copy, calls the optional pre-trash
        // handler, and verifies both again. Only then does it call `trashHandler_`, so anything
        // changed before or during the handler is caught right before the move.
        auto turn = [&]() -> std::optional<StepFailure> {
            if (auto f = failureOf(verifyKeeper(files, hasher, keeper, digest, stop))) return f;
            if (auto f = failureOf(verifyCopy(files, hasher, *file, digest, stop))) return f;
            if (preTrashHandler_) {
                if (auto f = failureOf(preTrashHandler_(file->url))) return f;
            }
            if (auto f = failureOf(verifyKeeper(files, hasher, keeper, digest, stop))) return f;
            if (auto f = failureOf(verifyCopy(files, hasher, *file, digest, stop))) return f;
            return failureOf(trashHandler_(file->url));
        };
        // A failure is recorded for this copy and the loop goes on to the next one. A cancellation
        // returns at once, and the list of files already trashed is not returned.
        std::optional<StepFailure> failure = turn();
        if (!failure) {
            result.trashed.push_back(*file);
        } else if (failure->cancelled) {
            return DuplicateFinderCancelled{};
        } else {
            result.failures.push_back({file->url, std::move(failure->message)});
        }
    }

    // The keeper is checked once more after all moves. If it changed, the whole call returns an
    // error even though some copies may already be in the Trash.
    if (auto checked = verifyKeeper(files, hasher, keeper, digest, stop); !checked.ok()) {
        return moveFailure(checked);
    }
    return result;
}

}  // namespace sorvane
