#pragma once

#include <atomic>

#include "viewmodel/permission/FullDiskAccessService.h"

namespace sorvane::test {

// A Full Disk Access service that answers what the test sets and counts every call. The reset
// answers `resetSucceeds` at once (it runs wherever the caller runs it: on the test kit's manual
// pool, until the test settles).
class FakeFullDiskAccess final : public FullDiskAccessService {
public:
    bool hasFullDiskAccess() const override {
        ++probes;
        return granted;
    }
    void primeProtectedLocations() override { ++primes; }
    void revealAppInFinder() override { ++reveals; }
    bool resetFullDiskAccess(std::stop_token) override {
        ++resets;
        return resetSucceeds;
    }

    std::atomic<bool> granted = false;
    bool resetSucceeds = true;
    mutable std::atomic<int> probes = 0;
    std::atomic<int> primes = 0;
    std::atomic<int> reveals = 0;
    std::atomic<int> resets = 0;
};

}  // namespace sorvane::test
