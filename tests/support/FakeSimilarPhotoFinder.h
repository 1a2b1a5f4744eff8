#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "support/FakeDuplicateFinder.h"
#include "support/HeldRequests.h"
#include "viewmodel/photos/SimilarPhotoFinderService.h"

namespace sorvane::test {

// A similar-photo finder that keeps every scan until the test finishes it. Like the real adapter
// it reaches the receiver only while the receiver exists.
class FakeSimilarPhotoFinder final : public SimilarPhotoFinderService {
public:
    struct Scan {
        std::string folder;
        QPointer<QObject> receiver;
        OnProgress onProgress;
        std::shared_ptr<HeldJob> job;
    };

    std::shared_ptr<RunningJob> scan(const std::string& folder, QObject* receiver,
                                     OnProgress onProgress,
                                     std::function<void(SimilarPhotoScanOutcome)> done) override {
        auto job = std::make_shared<HeldJob>();
        QPointer<QObject> guard(receiver);
        scans.add(Scan{folder, guard, std::move(onProgress), job},
                  [guard, job, done = std::move(done)](SimilarPhotoScanOutcome outcome) {
                      if (guard) done(std::move(outcome));
                      job->finish();
                  });
        return job;
    }

    void report(size_t index, const SimilarPhotoScanProgress& progress) {
        if (scans[index].receiver) scans[index].onProgress(progress);
    }

    HeldRequests<Scan, SimilarPhotoScanOutcome> scans;
};

}  // namespace sorvane::test
