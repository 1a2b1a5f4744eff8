#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"
#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace sorvane {

class SystemContext;

// The user's home trash: the "Trash" folder of the data folder ($XDG_DATA_HOME, else
// ~/.local/share). Its files/ folder holds the trashed items, its info/ folder one NAME.trashinfo
// record per item, and its directorysizes file, when there is one, a cached size per trashed
// folder.
std::string homeTrashFolder(std::string_view dataFolder);

// A folder whose entries are the user's trashed items, for Trash Bins.
struct TrashItemFolder {
    std::string path;
    // False when the folder is reached through a symbolic link at the trash's own levels: then
    // its entries are whatever the link leads to (the user's documents, say), not trashed items,
    // and they are neither listed nor removed.
    bool linkFree = true;
};

// The one rule for what Trash Bins lists and what its removal removes: the home trash's files/
// folder (see homeTrashFolder), then home + "/.Trash", each link-free unless one of its levels is
// a symbolic link as `files` sees it (never followed): for the home trash the Trash folder, its
// files/ folder or its info/ folder (the records that go with the items), and ~/.Trash itself.
// A level that is missing is no link: the folder then simply holds nothing.
std::vector<TrashItemFolder> trashItemFolders(const FileSystem& files, std::string_view dataFolder,
                                              std::string_view home);

// Moves items into the user's Trash as the freedesktop.org Trash specification lays it out, so
// that file managers list them and can put them back. An item on the mount of the data folder
// goes to the home trash; an item on another mount goes to the trash of the file system mounted
// there, whose top folder is the root of that mount: $topdir/.Trash/$uid when $topdir/.Trash is a
// real folder with the sticky bit, else $topdir/.Trash-$uid. Whether an item is a mount point,
// and which mount it lies on, is told by the mount (see MountRecord), never by comparing a file's
// device with its folder's: overlayfs reports the device of a lower layer for its files. Each move
// writes info/NAME.trashinfo (the percent-encoded original path and the local deletion date) before
// the item is renamed to files/NAME; a NAME already taken gets a number.
//
// The move is always one rename on one file system. It never deletes and never copies: an item
// that cannot be renamed into the trash of its own file system stays where it is and the call
// fails. A symbolic link is moved as the link; links in the folders above the item are followed,
// as in any path the user names.
// Thread safety: holds no mutable state; calls may run on any thread at once.
class Trash {
public:
    // `dataFolder` is the user's data folder ($XDG_DATA_HOME, else ~/.local/share), absolute;
    // `clock` gives the deletion date and must outlive the Trash; `uid` owns the per-volume trash
    // folders.
    Trash(std::string dataFolder, const Clock& clock, unsigned uid);
    // The context's data folder and clock, and the real user id of this process.
    explicit Trash(const SystemContext& context);

    // Moves the item at the absolute `path` into the trash and, on success, sets `trashedPath`
    // (when given) to its new location. A failure carries the errno in sysErrno() and a message
    // naming the path; its code tells the caller what happened:
    // - notFound: the item no longer exists (lstat of it fails with ENOENT or ENOTDIR);
    // - permission: EACCES, EPERM or EROFS (the item's folder or the trash may not be changed);
    // - invalid: a path that is not absolute or names no item ("/", "..");
    // - any other code: the item could not be moved (EXDEV for a trash on another file system,
    //   EBUSY for a mount point, I/O errors).
    Status moveToTrash(const std::string& path, std::string* trashedPath = nullptr) const;

    // The home trash folder (dataFolder + "/Trash").
    std::string homeTrashPath() const;

    // Once the entry `name` of the home trash's files/ folder is gone, removes what the trash
    // records of it: info/NAME.trashinfo and NAME's line in directorysizes, so that no other Trash
    // client finds a record without its item. Acts only inside the home trash folder: neither it
    // nor its info/ folder is entered through a symbolic link, a record that is a link is removed
    // as the link, and no record is read (the original path a record names plays no part).
    // ok when nothing of the entry is left to remove; invalid (EINVAL) for a name that is not one
    // entry of a folder; EEXIST while files/NAME still exists (its record stays with it); any
    // other failure names the record that could not be removed.
    Status forgetRemovedEntry(const std::string& name) const;

private:
    std::string dataFolder_;
    const Clock* clock_;
    unsigned uid_;
};

}  // namespace sorvane
