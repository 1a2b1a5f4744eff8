/*
 * Runs the protection audit. runAudit starts one asynchronous task per tool command plus one for
 * XProtect, then collects the futures in launch order. Each command task goes through
 * processRequest, run and makeFinding. run turns the process runner's result into a
 * ProtectionCommandResult with decoded, trimmed text, and makeFinding reads a verdict from it by
 * searching the lower-cased text for the fixed phrases in kPhrases. The XProtect finding comes
 * from bundle version records instead of a process.
 */
#include "system/ProtectionAudit.h"

#include <algorithm>
#include <future>

#include "platform/Bundle.h"
#include "platform/Status.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace sorvane {
namespace {

// Per-stream byte cap passed to the process runner; the run's 65,536-byte limit comes from here.
constexpr size_t kOutputLimit = 65536;
// Delay between the terminate request and the kill.
constexpr std::chrono::milliseconds kKillAfter{250};
// The terminate request, 0.25 s to end, the kill, 0.75 s more to be seen ending.
constexpr std::chrono::milliseconds kFinishAfter{1000};
// How long pipes that a leftover process still holds are read after the tool has ended.
constexpr std::chrono::milliseconds kPipeGrace{250};

// Shown for a nonzero or missing exit code, a cancelled run or a failed launch.
const char* const kCouldNotRead = "Velvoro could not read this setting.";
const char* const kTimedOut = "The check timed out.";
// Shown when the tool succeeded but no phrase of its check appears in its output.
const char* const kUnrecognized = "The system returned an unrecognized status.";

// One row of the search table: a lower-case phrase, plus the status and user text it stands for
// within one check.
struct Phrase {
    ProtectionCheck check;
    const char* text;
    ProtectionStatus status;
    const char* detail;
};

// Searched in this order; the first phrase of the check found in the output decides.
constexpr Phrase kPhrases[] = {
    {ProtectionCheck::gatekeeper, "assessments enabled", ProtectionStatus::enabled,
     "App downloads are checked before opening."},
    {ProtectionCheck::gatekeeper, "assessments disabled", ProtectionStatus::disabled,
     "Downloaded apps are not being assessed by Gatekeeper."},
    {ProtectionCheck::fileVault, "filevault is on", ProtectionStatus::enabled,
     "The startup disk is encrypted with FileVault."},
    {ProtectionCheck::fileVault, "filevault is off", ProtectionStatus::disabled,
     "The startup disk is not encrypted with FileVault."},
    {ProtectionCheck::firewall, "firewall is enabled", ProtectionStatus::enabled,
     "Incoming network connections are filtered."},
    {ProtectionCheck::firewall, "state = 1", ProtectionStatus::enabled,
     "Incoming network connections are filtered."},
    {ProtectionCheck::firewall, "firewall is disabled", ProtectionStatus::disabled,
     "The macOS application firewall is turned off."},
    {ProtectionCheck::firewall, "state = 0", ProtectionStatus::disabled,
     "The macOS application firewall is turned off."},
    {ProtectionCheck::systemIntegrityProtection, "system integrity protection status: enabled",
     ProtectionStatus::enabled, "Protected system locations and processes are restricted."},
    {ProtectionCheck::systemIntegrityProtection, "system integrity protection status: disabled",
     ProtectionStatus::disabled, "System Integrity Protection is turned off."},
};

// Lower case for the phrase search. ASCII mapping is enough: no character outside ASCII
// lower-cases to the plain ASCII letters the phrases are made of (the Kelvin sign's "k" occurs in
// none of them).
std::string asciiLowerCased(std::string text) {
    // Works byte by byte, so UTF-8 multibyte sequences pass through unchanged.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string decodedAndTrimmed(const std::string& bytes) {
    // The lossy decode keeps invalid bytes from failing the run, and the trim drops surrounding
    // whitespace and newlines.
    return trimmingWhitespaceAndNewlines(decodingUtf8Lossily(bytes));
}

}  // namespace

ProtectionSnapshot ProtectionAudit::runAudit(std::stop_token stop) const {
    std::vector<std::future<ProtectionFinding>> pending;
    for (ProtectionCommand command : allProtectionCommands()) {
        // Each task copies the command and the stop token. The captured `this` stays valid because
        // runAudit waits for every future before returning.
        pending.push_back(std::async(std::launch::async, [this, command, stop] {
            return makeFinding(checkOf(command), run(context_, command, kDefaultTimeout, stop));
        }));
    }
    // Pushed last so its finding comes after the four command findings, matching
    // allProtectionChecks.
    pending.push_back(std::async(std::launch::async,
                                 [this] { return inspectXProtect(context_.paths().inspectors); }));

    ProtectionSnapshot snapshot;
    // get() blocks in push order, so findings keep check order whichever task ends first. The date
    // is taken only after all five are in.
    for (auto& finding : pending) snapshot.findings.push_back(finding.get());
    snapshot.checkedAt = context_.clock().now();
    return snapshot;
}

ProtectionProcessRequest ProtectionAudit::processRequest(ProtectionCommand command,
                                                         const InspectorTools& tools) {
    switch (command) {
        case ProtectionCommand::gatekeeper:
            return {tools.spctl, {"--status"}};
        case ProtectionCommand::fileVault:
            return {tools.fdesetup, {"status"}};
        case ProtectionCommand::firewall:
            return {tools.socketfilterfw, {"--getglobalstate"}};
        case ProtectionCommand::systemIntegrityProtection:
            return {tools.csrutil, {"status"}};
    }
    // Reached only for a value outside the enum; the request then has an empty executable and no
    // arguments.
    return {};
}

ProtectionCommandResult ProtectionAudit::run(const SystemContext& context,
                                             ProtectionCommand command,
                                             std::chrono::milliseconds timeout,
                                             std::stop_token stop) {
    ProtectionProcessRequest tool = processRequest(command, context.paths().inspectors);
    ProcessRequest request;
    request.executable = tool.executableURL;
    request.arguments = tool.arguments;
    // Clamps a negative timeout to zero.
    request.timeout = std::max(timeout, std::chrono::milliseconds(0));
    request.outputLimit = kOutputLimit;
    // Output past the limit is read and dropped rather than kept, so the tool can keep writing.
    request.overflow = ProcessRequest::Overflow::keepDraining;
    request.killAfter = kKillAfter;
    request.finishAfter = kFinishAfter;
    request.pipeGraceAfterExit = kPipeGrace;
    request.stop = stop;
    ProcessResult outcome = context.processes().run(request);

    ProtectionCommandResult result;
    // A failed start leaves exitCode none and records the system's text for the errno.
    if (outcome.outcome == ProcessResult::Outcome::failedToStart) {
        result.launchError = errnoDescription(outcome.launchError);
    } else if (outcome.exitStatus >= 0) {
        result.exitCode = outcome.exitStatus;
    } else if (outcome.signal != 0) {
        result.exitCode = outcome.signal;
    }
    // Output is kept in every case, failures included.
    result.standardOutput = decodedAndTrimmed(outcome.standardOutput);
    result.standardError = decodedAndTrimmed(outcome.standardError);
    result.timedOut = outcome.outcome == ProcessResult::Outcome::timedOut;
    // Read after the run, so a stop requested at any point before the runner returned marks the
    // result cancelled.
    result.cancelled = stop.stop_requested();
    return result;
}

ProtectionFinding ProtectionAudit::makeFinding(ProtectionCheck check,
                                               const ProtectionCommandResult& result) {
    ProtectionFinding finding{check, ProtectionStatus::unknown, {}, std::nullopt};
    // An empty exitCode also compares unequal to 0, so a failed launch or an unseen end lands
    // here.
    if (result.exitCode != 0) {
        finding.detail = result.timedOut ? kTimedOut : kCouldNotRead;
    } else if (result.timedOut) {
        finding.detail = kTimedOut;
    } else if (result.cancelled || result.launchError) {
        finding.detail = kCouldNotRead;
    } else {
        finding.detail = kUnrecognized;
        const std::string text =
            asciiLowerCased(result.standardOutput + "\n" + result.standardError);
        for (const Phrase& phrase : kPhrases) {
            // Rows are tried in table order and only the check's own rows can match. If both an
            // enabled and a disabled phrase occur, the earlier row wins: for the firewall, text
            // with "firewall is disabled" and "state = 1" reads as enabled.
            if (phrase.check == check && text.find(phrase.text) != std::string::npos) {
                finding.status = phrase.status;
                finding.detail = phrase.detail;
                break;
            }
        }
    }
    return finding;
}

ProtectionFinding ProtectionAudit::inspectXProtect(const InspectorTools& tools) {
    const std::optional<std::string> engine = bundleVersion(tools.xprotectApp);
    const std::optional<std::string> definitions = bundleVersion(tools.xprotectBundle);
    // The status is unknown only when neither bundle gives a version; either one alone is enough
    // for enabled.
    if (!engine && !definitions) {
        return {ProtectionCheck::xProtect, ProtectionStatus::unknown,
                "Velvoro could not confirm the local XProtect installation.", std::nullopt};
    }
    std::string version;
    if (engine) version = "engine " + *engine;
    // Example: engine "A" and definitions "B" give "engine A, definitions B"; with only
    // definitions, the text is "definitions B".
    if (definitions) version += (version.empty() ? "" : ", ") + ("definitions " + *definitions);
    return {ProtectionCheck::xProtect, ProtectionStatus::enabled,
            "Apple's built-in malware protection is installed. Update recency is managed by macOS.",
            version};
}

std::optional<std::string> ProtectionAudit::bundleVersion(const std::string& path) {
    std::optional<Bundle> bundle = Bundle::open(path);
    if (!bundle) return std::nullopt;
    // The short version string wins; CFBundleVersion is tried only when it is absent.
    if (auto version = bundle->string("CFBundleShortVersionString")) return version;
    return bundle->string("CFBundleVersion");
}

}  // namespace sorvane
