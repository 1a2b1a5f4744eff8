#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewmodel/uninstaller/FileSizeService.h"

namespace sorvane {

// The sizes of one of the uninstaller's lists, as the latest measure of it found them: a new
// measure cancels the one before, and a measure that a newer one replaced stores nothing,
// finished or not.
//
// Thread affinity: the main thread. Destroying it cancels the running measure; its owner (the
// receiver of every measure) must outlive it.
class MeasuredFileSizes {
public:
    explicit MeasuredFileSizes(std::shared_ptr<FileSizeService> service);
    ~MeasuredFileSizes();
    MeasuredFileSizes(const MeasuredFileSizes&) = delete;
    MeasuredFileSizes& operator=(const MeasuredFileSizes&) = delete;

    // Measures `paths` anew; once this measure is stored, `stored` runs (on the main thread, in a
    // later turn, while `receiver` exists).
    void measure(QObject* receiver, std::vector<std::string> paths, std::function<void()> stored);

    const FileSizes& sizes() const { return sizes_; }
    // None while the path was not measured.
    std::optional<int64_t> sizeOf(const std::string& path) const;

private:
    std::shared_ptr<FileSizeService> service_;
    FileSizes sizes_;
    uint64_t generation_ = 0;
    std::shared_ptr<RunningJob> job_;
};

}  // namespace sorvane
