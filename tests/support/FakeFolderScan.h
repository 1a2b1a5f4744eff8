#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "support/HeldJob.h"
#include "support/HeldRequests.h"

namespace sorvane::test {

// The completion of a held request: it reaches `receiver` only while the receiver exists, as the
// real adapters' do, and then ends `job`.
template <class Result>
std::function<void(Result)> heldCompletion(QObject* receiver, std::shared_ptr<HeldJob> job,
                                           std::function<void(Result)> done) {
    return [guard = QPointer<QObject>(receiver), job = std::move(job),
            done = std::move(done)](Result result) {
        if (guard) done(std::move(result));
        job->finish();
    };
}

// The scan part of a fake finder whose `Service` scans one folder with progress reports: every scan
// is kept until the test finishes it with an `Outcome`.
template <class Service, class Progress, class Outcome>
class FakeFolderScan : public Service {
public:
    struct Scan {
        std::string folder;
        QPointer<QObject> receiver;
        typename Service::OnProgress onProgress;
        std::shared_ptr<HeldJob> job;
    };

    std::shared_ptr<RunningJob> scan(const std::string& folder, QObject* receiver,
                                     typename Service::OnProgress onProgress,
                                     std::function<void(Outcome)> done) override {
        auto job = std::make_shared<HeldJob>();
        scans.add(Scan{folder, receiver, std::move(onProgress), job},
                  heldCompletion(receiver, job, std::move(done)));
        return job;
    }

    // Delivers a progress report of scan `index`, as the adapter would on the main thread.
    void report(size_t index, const Progress& progress) {
        if (scans[index].receiver) scans[index].onProgress(progress);
    }

    HeldRequests<Scan, Outcome> scans;
};

}  // namespace sorvane::test
