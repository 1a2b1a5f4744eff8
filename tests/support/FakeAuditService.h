#pragma once

#include <QPointer>
#include <memory>

#include "support/HeldJob.h"
#include "support/HeldRequests.h"
#include "viewmodel/protection/AuditService.h"

namespace sorvane::test {

// A protection audit that keeps every run until the test finishes it; the snapshot reaches the
// caller only while its receiver exists. The test keeps it in a shared_ptr and gives a screen a
// handle(), which may go with the screen.
class FakeAuditService final : public AuditService,
                               public std::enable_shared_from_this<FakeAuditService> {
public:
    struct Run {
        std::shared_ptr<HeldJob> job;
    };

    std::shared_ptr<RunningJob> runAudit(QObject* receiver,
                                         std::function<void(ProtectionSnapshot)> done) override {
        auto job = std::make_shared<HeldJob>();
        runs.add(Run{job}, [receiver = QPointer(receiver), done = std::move(done),
                            job](ProtectionSnapshot snapshot) {
            if (receiver) done(std::move(snapshot));
            job->finish();
        });
        return job;
    }

    std::unique_ptr<AuditService> handle() {
        struct Handle final : AuditService {
            explicit Handle(std::shared_ptr<FakeAuditService> fake) : fake(std::move(fake)) {}
            std::shared_ptr<RunningJob> runAudit(
                QObject* receiver, std::function<void(ProtectionSnapshot)> done) override {
                return fake->runAudit(receiver, std::move(done));
            }
            std::shared_ptr<FakeAuditService> fake;
        };
        return std::make_unique<Handle>(shared_from_this());
    }

    HeldRequests<Run, ProtectionSnapshot> runs;
};

}  // namespace sorvane::test
