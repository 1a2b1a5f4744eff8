#pragma once

#include <Qt>

namespace sorvane {

// The roles of the uninstaller's file lists (the related files and the leftovers), beside
// Qt::DisplayRole (the file's name or the group's title), Qt::DecorationRole (the file's icon)
// and Qt::CheckStateRole (whether it is chosen; settable).
namespace FileListRole {
enum : int {
    // A file's full path as shown (QString).
    path = Qt::UserRole + 1,
    // A file's size as shown, absent (an invalid QVariant) while not measured; a group's total.
    size,
    // True for a group's header.
    header,
    // The group, as the integer of LeftoverGroup.
    group,
    // A header's number of files, as shown.
    count,
    // Whether a header's group is open (settable).
    expanded,
};
}  // namespace FileListRole

}  // namespace sorvane
