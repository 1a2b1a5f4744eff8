#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "support/HeldRequests.h"
#include "viewmodel/explorer/StorageMeasurement.h"

namespace sorvane::test {

// A storage explorer that holds every measurement until the test finishes it. Reports and
// completions reach the receiver only while it exists, as the real one's do.
class FakeStorageMeasurement final : public StorageMeasurement {
public:
    class Job final : public RunningJob {
    public:
        void cancel() override { cancelled = true; }
        bool isFinished() const override { return end.isFinished(); }
        void whenFinished(Task task) override { end.whenFinished(std::move(task)); }
        bool cancelled = false;
        JobEnd end;
    };
    struct Measurement {
        std::string folder;
        QPointer<QObject> receiver;
        Progress onProgress;
        std::shared_ptr<Job> job;
    };

    std::shared_ptr<RunningJob> measure(const std::string& folder, QObject* receiver,
                                        Progress onProgress, Done done) override {
        auto job = std::make_shared<Job>();
        QPointer<QObject> guard(receiver);
        measurements.add(Measurement{folder, guard, std::move(onProgress), job},
                         [guard, job, done = std::move(done)](StorageScanOutcome outcome) {
                             if (guard) done(std::move(outcome));
                             job->end.finish();
                         });
        return job;
    }

    // Delivers a report of measurement `index`, as a main-thread turn would.
    void report(size_t index, const StorageScanProgress& progress) {
        const Measurement& m = measurements[index];
        if (m.receiver) m.onProgress(progress);
    }
    void finish(size_t index, StorageScanOutcome outcome) {
        measurements.finish(index, std::move(outcome));
    }
    bool cancelled(size_t index) const { return measurements[index].job->cancelled; }
    const std::string& folder(size_t index) const { return measurements[index].folder; }

    HeldRequests<Measurement, StorageScanOutcome> measurements;
};

}  // namespace sorvane::test
