/*
 * Removes the home Trash's record for a removed item only when its parent path, as text, is the
 * home Trash's files folder; a failure is logged, not returned.
 */
#include "cleanup/HomeTrashRecords.h"

#include "platform/Paths.h"
#include "platform/Trash.h"

namespace sorvane {

void forgetHomeTrashRecord(const SystemContext& context, const std::string& removedPath,
                           std::string_view source) {
    const Trash trash(context);
    if (deletingLastPathComponent(removedPath) != trash.homeTrashPath() + "/files") return;
    const Status forgotten = trash.forgetRemovedEntry(lastPathComponent(removedPath));
    if (!forgotten.ok()) context.log().log(forgotten.message(), LogLevel::warning, source);
}

}  // namespace sorvane
