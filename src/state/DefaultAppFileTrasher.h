#pragma once

#include "platform/Scheduling.h"
#include "platform/SystemContext.h"
#include "state/AppFileTrasher.h"
#include "state/FullDiskAccessProbe.h"

namespace sorvane {

// The application's Trash step: trashAppFiles on `background`, with `probe` asked for Full Disk
// Access. The context's services, the probe and the executor must outlive every step still
// running.
class DefaultAppFileTrasher final : public AppFileTrasher {
public:
    DefaultAppFileTrasher(SystemContext context, const FullDiskAccessProbe& probe,
                          Executor& background)
        : context_(std::move(context)), probe_(probe), background_(background) {}

    void trash(std::vector<std::string> paths,
               std::function<void(AppFileTrashResult)> done) override;

private:
    SystemContext context_;
    const FullDiskAccessProbe& probe_;
    Executor& background_;
};

}  // namespace sorvane
