#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/SystemContext.h"
#include "system/ProtectionRecords.h"

namespace sorvane {

// A read-only report on five safeguards: four answered by a system tool whose output is read
// (the context's inspector tools, started by absolute path with fixed arguments), the fifth by
// the version records of two bundles. Every problem ends in a finding whose status is unknown;
// the audit as a whole never fails, changes nothing and logs nothing.
//
// Thread safety: an audit holds no state beyond the context; any number of audits may run at
// once. The context's services must outlive the audit.
class ProtectionAudit {
public:
    // Each tool's limit, counted from its launch.
    static constexpr std::chrono::milliseconds kDefaultTimeout{4000};

    // Runs each command with run() and kDefaultTimeout through the context's process runner, and
    // inspectXProtect() of the context's bundles.
    explicit ProtectionAudit(const SystemContext& context) : context_(context) {}

    // Runs the four commands and the XProtect inspection at the same time and returns their five
    // findings in the order of the checks, dated (by the context's clock) once the last is in. A
    // stop request stops every running tool; the snapshot still holds five findings.
    ProtectionSnapshot runAudit(std::stop_token stop = {}) const;

    // The tool and arguments of one command.
    static ProtectionProcessRequest processRequest(ProtectionCommand command,
                                                   const InspectorTools& tools);

    // Runs one command's tool: standard input empty, each stream's first 65,536 bytes kept and
    // the rest read and dropped. At the timeout (a negative one counts as 0) or on a stop request
    // the tool's process group is asked to terminate and killed 0.25 s later; the run waits at most
    // 1 s after the terminate request for the tool's end, and lets go of pipes that a leftover
    // process keeps open 0.25 s after the tool's end. So a run lasts at most the timeout plus
    // about 1.25 s.
    static ProtectionCommandResult run(const SystemContext& context, ProtectionCommand command,
                                       std::chrono::milliseconds timeout,
                                       std::stop_token stop = {});

    // The verdict on one check from one run: unknown unless the tool exited with 0 in time,
    // uncancelled and started; then the first of the check's phrases found in the lower-cased
    // output and error text decides.
    static ProtectionFinding makeFinding(ProtectionCheck check,
                                         const ProtectionCommandResult& result);

    // The xProtect finding from the versions of the engine and definitions bundles.
    static ProtectionFinding inspectXProtect(const InspectorTools& tools);

    // The bundle's "CFBundleShortVersionString", else its "CFBundleVersion" (strings only); none
    // when the bundle cannot be opened or has neither.
    static std::optional<std::string> bundleVersion(const std::string& path);

private:
    SystemContext context_;
};

}  // namespace sorvane
