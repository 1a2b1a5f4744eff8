#pragma once

#include "core/ScanContext.h"

namespace sorvane {

// The categories found by looking at fixed folders. Each reads the file system only, starts no
// tool and changes nothing.

// System caches, logs and temporary files: one level of each system folder, in folder order. The
// temporary folders offer only entries that are idle and that no process uses (TemporaryEntries.h).
CategoryResult scanSystemFolders(ScanContext& scan);
// The user's caches (less those other categories report and the cloud-state folders), the pip
// caches, the sandboxed applications' caches and the HTTP storages.
CategoryResult scanUserCaches(ScanContext& scan);
// The fixed locations of local AI applications, largest first.
CategoryResult scanAIApps(ScanContext& scan);
// The mail download folders.
CategoryResult scanMailAttachments(ScanContext& scan);
// The user's Trash: the entries of the home Trash's files/ folder (see homeTrashFolder), then
// those of home + "/.Trash" where it exists; a folder reached through a link at the Trash's own
// levels offers nothing (see trashItemFolders). The Trash folders of other volumes stay out.
CategoryResult scanTrash(ScanContext& scan);

}  // namespace sorvane
