#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scheduling.h"
#include "platform/SystemContext.h"
#include "state/RunningJob.h"
#include "viewmodel/uninstaller/AppFilesPresenter.h"

namespace sorvane {

// Measures the files of the uninstaller's lists away from the main thread.
//
// Contract: measure() returns at once. Each path is measured in order: a folder that is no link
// as a folder (its visible regular files), anything else as the item itself (a link as the
// link), 0 when unreadable. `done` runs once on the main thread, in a later turn, and only while
// `receiver` exists. cancel() on the job stops it before the next path; `done` still gets the
// partial map, which the caller drops by its generation token.
// Thread affinity: the main thread.
class FileSizeService {
public:
    using Done = std::function<void(FileSizes)>;

    virtual ~FileSizeService() = default;
    virtual std::shared_ptr<RunningJob> measure(QObject* receiver, std::vector<std::string> paths,
                                                Done done) = 0;
};

// The file-size helpers of the scanning core on the pool.
class EngineFileSizes final : public FileSizeService {
public:
    // The context's file system and both executors must outlive every job.
    EngineFileSizes(const SystemContext& context, Executor& pool, Executor& mainQueue)
        : files_(context.files()), pool_(pool), mainQueue_(mainQueue) {}

    std::shared_ptr<RunningJob> measure(QObject* receiver, std::vector<std::string> paths,
                                        Done done) override;

private:
    const FileSystem& files_;
    Executor& pool_;
    Executor& mainQueue_;
};

}  // namespace sorvane
