#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "platform/Scheduling.h"
#include "state/RunningJob.h"
#include "tools/SimilarPhotoFinder.h"

namespace sorvane {

// What the similar-photos screen asks of its engine: one scan of a folder. It returns at once;
// the handlers run later on the main thread, and only while `receiver` exists. cancel() on the
// returned job asks the engine to stop. EngineSimilarPhotoFinder is the real one; tests hold the
// completions in a fake.
// Thread affinity: the main thread.
class SimilarPhotoFinderService {
public:
    using OnProgress = std::function<void(const SimilarPhotoScanProgress&)>;

    virtual ~SimilarPhotoFinderService() = default;
    virtual std::shared_ptr<RunningJob> scan(const std::string& folder, QObject* receiver,
                                             OnProgress onProgress,
                                             std::function<void(SimilarPhotoScanOutcome)> done) = 0;
};

// The file tools' similar-photo finder, run on the pool with its reports brought to the main
// queue.
class EngineSimilarPhotoFinder final : public SimilarPhotoFinderService {
public:
    EngineSimilarPhotoFinder(std::shared_ptr<SimilarPhotoFinder> finder, Executor& pool,
                             Executor& mainQueue)
        : finder_(std::move(finder)), pool_(pool), mainQueue_(mainQueue) {}

    std::shared_ptr<RunningJob> scan(const std::string& folder, QObject* receiver,
                                     OnProgress onProgress,
                                     std::function<void(SimilarPhotoScanOutcome)> done) override;

private:
    std::shared_ptr<SimilarPhotoFinder> finder_;
    Executor& pool_;
    Executor& mainQueue_;
};

}  // namespace sorvane
