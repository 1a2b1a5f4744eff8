/*
 * Stands in for the performance inspector in tests by holding each inspection and snapshot
 * deletion in a HeldRequests list until the test finishes it. Each call makes a HeldJob, queues
 * the request with a completion built by guarded(), and returns that job to the caller. The
 * completion passes the result on only while the receiver is alive, and it ends the job either
 * way. handle() gives out a forwarding service that shares ownership of the fake, so the fake must
 * already be owned by a shared_ptr when handle() is called.
 */
#pragma once

#include <QPointer>
#include <memory>

#include "support/HeldJob.h"
#include "support/HeldRequests.h"
#include "viewmodel/performance/InspectionService.h"

namespace sorvane::test {

// A performance inspector that keeps every inspection and deletion until the test finishes it;
// the outcome reaches the caller only while its receiver exists, and the work is over then. The
// test keeps it in a shared_ptr and gives a screen a handle(), which may go with the screen.
class FakeInspectionService final : public InspectionService,
                                    public std::enable_shared_from_this<FakeInspectionService> {
public:
    // An inspection takes no input, so only its job is kept for the test to check.
    struct Inspection {
        std::shared_ptr<HeldJob> job;
    };
    struct Deletion {
        PerformanceSnapshot snapshot;
        std::shared_ptr<HeldJob> job;
    };

    std::shared_ptr<RunningJob> inspect(QObject* receiver,
                                        std::function<void(Inspected)> done) override {
        auto job = std::make_shared<HeldJob>();
        inspections.add(Inspection{job}, guarded(receiver, std::move(done), job));
        return job;
    }
    std::shared_ptr<RunningJob> deleteSnapshot(QObject* receiver, PerformanceSnapshot snapshot,
                                               std::function<void(Deleted)> done) override {
        auto job = std::make_shared<HeldJob>();
        deletions.add(Deletion{std::move(snapshot), job}, guarded(receiver, std::move(done), job));
        return job;
    }

    // The handle holds the fake through a shared_ptr, so a screen that destroys its handle leaves
    // the test's fake and its held requests intact.
    std::unique_ptr<InspectionService> handle() {
        struct Handle final : InspectionService {
            explicit Handle(std::shared_ptr<FakeInspectionService> fake) : fake(std::move(fake)) {}
            std::shared_ptr<RunningJob> inspect(QObject* receiver,
                                                std::function<void(Inspected)> done) override {
                return fake->inspect(receiver, std::move(done));
            }
            std::shared_ptr<RunningJob> deleteSnapshot(QObject* receiver,
                                                       PerformanceSnapshot snapshot,
                                                       std::function<void(Deleted)> done) override {
                return fake->deleteSnapshot(receiver, std::move(snapshot), std::move(done));
            }
            std::shared_ptr<FakeInspectionService> fake;
        };
        return std::make_unique<Handle>(shared_from_this());
    }

    HeldRequests<Inspection, Inspected> inspections;
    HeldRequests<Deletion, Deleted> deletions;

private:
    template <class Result>
    static std::function<void(Result)> guarded(QObject* receiver, std::function<void(Result)> done,
                                               std::shared_ptr<HeldJob> job) {
        // QPointer turns null once the receiver is destroyed. The job is finished in either case,
        // so anything waiting on it is not left hanging.
        return [receiver = QPointer(receiver), done = std::move(done), job](Result result) {
            if (receiver) done(std::move(result));
            job->finish();
        };
    }
};

}  // namespace sorvane::test
