#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "platform/Scheduling.h"
#include "state/RunningJob.h"
#include "system/ProtectionAudit.h"

namespace sorvane {

// What the protection screen needs of the protection audit: one run of its five checks.
//
// Contract of every implementation: runAudit() returns at once with the work it started; `done`
// runs once, on the main thread, in a later turn, and only while `receiver` exists. cancel() on
// the work stops the running tools; a cancelled audit still reports five findings (the stopped
// ones unknown), which the caller drops. Thread affinity: the main thread.
class AuditService {
public:
    virtual ~AuditService() = default;
    virtual std::shared_ptr<RunningJob> runAudit(QObject* receiver,
                                                 std::function<void(ProtectionSnapshot)> done) = 0;
};

// The real audit behind the seam: it runs on `pool`, its snapshot comes back on `mainQueue`. The
// work holds the audit; both executors must outlive it.
std::unique_ptr<AuditService> makeEngineAuditService(std::shared_ptr<ProtectionAudit> audit,
                                                     Executor& pool, Executor& mainQueue);

}  // namespace sorvane
