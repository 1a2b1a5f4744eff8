#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Status.h"
#include "tools/DuplicateRecords.h"

namespace sorvane {

// The duplicate finder's walk of one folder tree: every regular file with the identity of its
// status, and the entries it passes over. A file is kept as a folder index and a name, not as a
// path of its own: most files of a big tree never need one, and the others get theirs once.

// One regular file the walk met.
struct WalkedFile {
    uint32_t folder = 0;      // index in WalkedTree::folders
    uint32_t nameLength = 0;  // of its name, which starts at `name` in WalkedTree::names
    size_t name = 0;
    DuplicateFileIdentity identity;  // of the status read during the walk
};

// The walk's findings. The files are kept in a deque: a tree of many files then grows without
// copying them, and without touching twice the memory it ends up holding.
struct WalkedTree {
    std::vector<std::string> folders;  // paths of the folders met; [0] is the root
    std::string names;                 // the files' names, one after the other
    std::deque<WalkedFile> files;      // in the order met
    std::vector<DuplicateSkippedFile> skipped;

    std::string_view nameOf(const WalkedFile& file) const {
        return std::string_view(names).substr(file.name, file.nameLength);
    }
    std::string pathOf(const WalkedFile& file) const;
    // The same into `path`, whose room is reused.
    void assignPathOf(const WalkedFile& file, std::string& path) const;
};

// Called after each regular file is added (it is tree.files.back()).
using WalkedFileHook = std::function<void(const WalkedTree& tree)>;

// Walks the tree below the folder `root` (not entered through a link) in pre-order, each
// folder's entries in listing order, hidden ones included, relative to directory descriptors:
// one status read per regular file, none for folders and links. Links, packages and cloud
// placeholders are recorded as skipped and never entered; a folder that cannot be opened or
// listed is recorded as inaccessible with the system's description of the error; devices,
// sockets, pipes and entries whose status cannot be read are passed over without a record.
// Hard links are not told apart here. Returns an error when the root cannot be opened or listed
// and StatusCode::cancelled when `stop` ended the walk (checked before every entry); the hook may
// request the stop. Runs on the calling thread alone (the hook too) and shares no state, so walks
// may run on several threads at once.
Status walkForDuplicates(const FileSystem& files, const std::string& root, std::stop_token stop,
                         const WalkedFileHook& onFile, WalkedTree& tree);

}  // namespace sorvane
