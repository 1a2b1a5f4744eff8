/*
 * Adapts a ProtectionAudit to the AuditService seam by running it as an engine job: the audit runs
 * on the pool with the job's stop token, and its snapshot is handed to the caller's callback on
 * the main queue.
 */
#include "state/EngineJob.h"
#include "viewmodel/protection/AuditService.h"

namespace sorvane {
namespace {

class EngineAuditService final : public AuditService {
public:
    EngineAuditService(std::shared_ptr<ProtectionAudit> audit, Executor& pool, Executor& mainQueue)
        : audit_(std::move(audit)), pool_(pool), mainQueue_(mainQueue) {}

    std::shared_ptr<RunningJob> runAudit(QObject* receiver,
                                         std::function<void(ProtectionSnapshot)> done) override {
        // The work lambda holds its own reference to the audit, so the audit stays alive while the
        // job runs; the completion ignores its receiver argument and only forwards the snapshot.
        return runEngineJob(
            pool_, mainQueue_, receiver,
            [audit = audit_](std::stop_token stop) { return audit->runAudit(stop); },
            [done = std::move(done)](QObject&, ProtectionSnapshot snapshot) {
                done(std::move(snapshot));
            });
    }

private:
    std::shared_ptr<ProtectionAudit> audit_;
    Executor& pool_;
    Executor& mainQueue_;
};

}  // namespace

std::unique_ptr<AuditService> makeEngineAuditService(std::shared_ptr<ProtectionAudit> audit,
                                                     Executor& pool, Executor& mainQueue) {
    return std::make_unique<EngineAuditService>(std::move(audit), pool, mainQueue);
}

}  // namespace sorvane
