#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace sorvane {

// The one way to walk a folder tree. Iterative (an explicit stack, so depth never exhausts the
// call stack), relative to directory descriptors, and it never follows a symbolic link below the
// root: a link is visited as a link, never entered. At most a few dozen descriptors are held at
// once, whatever the depth; deeper ancestors are closed and reopened (and checked to be the same
// folder) when the walk returns to them. Every call reaches the file system through the
// FileSystem it is given, so a test can make one folder unreadable.
// Thread safety: one walk uses no shared state; walks may run concurrently.

enum class WalkEntryType { regular, directory, symlink, other };

// What the visitor wants after seeing an entry.
enum class WalkAction {
    proceed,          // go on; a folder is entered
    skipDescendants,  // go on, but do not enter this folder
    stop,             // end the walk now (the walk still succeeds)
};

struct WalkOptions {
    // Entries whose name begins with "." are neither visited nor entered. The root is never
    // judged.
    bool skipHidden = false;
    // Package folders (see isPackageName) are visited but not entered.
    bool skipPackageDescendants = false;
    // Deepest level visited; the root's own entries are level 1. 0 means no limit.
    int maxDepth = 0;
    // Whether the root itself may be reached through a symbolic link (as "/tmp" is on a Mac).
    bool followRootSymlink = true;
    // Checked before every entry; a requested stop ends the walk with StatusCode::cancelled.
    std::stop_token stop;
    // Called for a folder below the root that cannot be opened or read, with its path and errno;
    // the walk goes on without its contents. May be empty.
    std::function<void(std::string_view path, int error)> onError;
};

// One visited entry. Valid only during the visitor call.
class WalkEntry {
public:
    // The root path joined with the names below it ("/" added only where needed).
    std::string_view path() const { return path_; }
    std::string_view name() const { return name_; }
    int depth() const { return depth_; }
    WalkEntryType type() const { return type_; }
    bool isDirectory() const { return type_ == WalkEntryType::directory; }
    bool isRegularFile() const { return type_ == WalkEntryType::regular; }
    bool isSymlink() const { return type_ == WalkEntryType::symlink; }
    // The entry's own status (a link is not followed), read on first use; nullptr when it
    // cannot be read (the entry vanished meanwhile).
    const FileStatus* status() const;
    // A descriptor of the folder that holds the entry, for further *at calls during the visit.
    int parentDescriptor() const { return parentFd_; }

private:
    friend class DirectoryWalk;
    const FileSystem* files_ = nullptr;
    std::string_view path_;
    std::string_view name_;
    int depth_ = 0;
    WalkEntryType type_ = WalkEntryType::other;
    int parentFd_ = -1;
    mutable int statState_ = 0;  // 0 unread, 1 read, -1 failed
    mutable FileStatus status_;
};

using WalkVisitor = std::function<WalkAction(const WalkEntry& entry)>;

// Visits every entry below `root` in pre-order, each folder's entries in the order the file
// system lists them, a folder's contents right after the folder itself. Returns an error status
// (with the errno) when the root cannot be opened or listed, StatusCode::cancelled when the stop
// token ended it, and success otherwise (also when the visitor asked to stop).
Status walkDirectory(const FileSystem& files, const std::string& root, const WalkOptions& options,
                     const WalkVisitor& visit);

}  // namespace sorvane
