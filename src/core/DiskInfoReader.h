#pragma once

#include "core/ScanModels.h"
#include "platform/SystemContext.h"

namespace sorvane {

// The figures of the startup volume (paths().disk.startupVolume): total and free space as the
// volume reports them to unprivileged users, used = total - free, and no purgeable space (Linux
// has no capacity "for important usage"). When the volume cannot be read: zero figures and the
// warning "Disk info unavailable: " + the reason.
DiskInfo readDiskInfo(const SystemContext& context);

}  // namespace sorvane
