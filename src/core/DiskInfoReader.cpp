#include "core/DiskInfoReader.h"

#include "platform/LogSources.h"
#include "platform/Saturating.h"
#include "platform/Status.h"

namespace sorvane {

DiskInfo readDiskInfo(const SystemContext& context) {
    DiskInfo info;
    VolumeStatus volume;
    const std::string& path = context.paths().disk.startupVolume;
    if (int err = context.files().volumeStatus(path.c_str(), volume)) {
        context.log().log("Disk info unavailable: " + errnoDescription(err), LogLevel::warning,
                          LogSource::getDiskInfo);
        return info;
    }
    info.totalSpace = volumeBytes(volume.totalBlocks, volume.fragmentSize);
    // What an ordinary user may still write, as the system reports free space to applications.
    info.freeSpace = volumeBytes(volume.availableBlocks, volume.fragmentSize);
    info.usedSpace = info.totalSpace - info.freeSpace;
    info.purgeableSpace = 0;
    return info;
}

}  // namespace sorvane
