#pragma once

#include "core/FullDiskAccessManager.h"
#include "state/FullDiskAccessProbe.h"

namespace sorvane {

// The scanning core's Full Disk Access probe behind the state container's seam. The manager must
// outlive the probe.
class EngineAccessProbe final : public FullDiskAccessProbe {
public:
    explicit EngineAccessProbe(const FullDiskAccessManager& manager) : manager_(manager) {}
    bool hasFullDiskAccess() const override { return manager_.hasFullDiskAccess(); }

private:
    const FullDiskAccessManager& manager_;
};

}  // namespace sorvane
