#pragma once

#include <stop_token>

#include "core/ExternalTool.h"
#include "core/ScanContext.h"
#include "core/ScanModels.h"
#include "platform/SystemContext.h"

namespace sorvane {

// Turns one cleaning category into one CategoryResult through the category's scanner (see
// CategoryScanners.h) and reads the disk figures. Everything outside comes from its context.
// Thread safety: all operations may run concurrently from several threads (the command line
// scans all categories at once); the shared state is the time of the last progress report, which
// is atomic, and the threads that every scan's folder measures share. Nothing here ever waits for
// the main thread.
class ScanEngine {
public:
    // `toolTiming`: how long a stopped tool is given before it is killed and abandoned.
    explicit ScanEngine(SystemContext context, ExternalToolTiming toolTiming = {});

    // Runs the category's scanner. Never fails; problems are logged and leave items out. A stop
    // request ends the scan early with what it has (the running tool, if any, is stopped).
    CategoryResult scan(CleaningCategory category, PathCallback onPath = nullptr,
                        std::stop_token stop = {});
    DiskInfo getDiskInfo() const;

    const SystemContext& context() const { return context_; }

private:
    SystemContext context_;
    ExternalToolTiming toolTiming_;
    ProgressThrottle throttle_;
    SizeWalkPool walkPool_;
};

}  // namespace sorvane
