#pragma once

namespace sorvane {

// Answers whether the application may read privacy-protected data. The probe reads the file
// system on the calling thread: the state container calls it on the main thread where an
// operation asks for the answer at once, and on a worker otherwise.
// Thread safety: may be called from any thread, also concurrently.
class FullDiskAccessProbe {
public:
    virtual ~FullDiskAccessProbe() = default;
    virtual bool hasFullDiskAccess() const = 0;
};

}  // namespace sorvane
