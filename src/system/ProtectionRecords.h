#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"

namespace sorvane {

// The records of the protection audit: which safeguard, its verdict, and what one run of a
// system tool gave.

// The five safeguards, in the order of the findings. The raw value is the identity.
enum class ProtectionCheck { gatekeeper, fileVault, firewall, systemIntegrityProtection, xProtect };

const std::array<ProtectionCheck, 5>& allProtectionChecks();
// "gatekeeper", "fileVault", "firewall", "systemIntegrityProtection", "xProtect".
const std::string& rawValue(ProtectionCheck check);
std::optional<ProtectionCheck> protectionCheckFromRawValue(std::string_view text);

// The four safeguards a system tool answers, in this order; each maps to the check of the same
// name.
enum class ProtectionCommand { gatekeeper, fileVault, firewall, systemIntegrityProtection };

const std::array<ProtectionCommand, 4>& allProtectionCommands();
ProtectionCheck checkOf(ProtectionCommand command);

enum class ProtectionStatus { enabled, disabled, unknown };

// The verdict on one safeguard. Its identity is `check`.
struct ProtectionFinding {
    ProtectionCheck check = ProtectionCheck::gatekeeper;
    ProtectionStatus status = ProtectionStatus::unknown;
    std::string detail;                  // one sentence for the user
    std::optional<std::string> version;  // only for XProtect: the installed versions

    friend bool operator==(const ProtectionFinding&, const ProtectionFinding&) = default;
};

// One audit: always five findings in the order of the checks, and when the last came in.
struct ProtectionSnapshot {
    std::vector<ProtectionFinding> findings;
    Date checkedAt{};

    friend bool operator==(const ProtectionSnapshot&, const ProtectionSnapshot&) = default;
};

// The tool and arguments of one command.
struct ProtectionProcessRequest {
    std::string executableURL;
    std::vector<std::string> arguments;

    friend bool operator==(const ProtectionProcessRequest&,
                           const ProtectionProcessRequest&) = default;
};

// What one run of a tool gave.
struct ProtectionCommandResult {
    // How the tool ended (its exit code, or the number of the signal that ended it); none when it
    // was not started or its end was not seen.
    std::optional<int32_t> exitCode;
    std::string standardOutput;  // decoded as UTF-8 (invalid sequences replaced) and trimmed
    std::string standardError;   // the same
    bool timedOut = false;       // the tool had not ended when the timeout expired
    bool cancelled = false;      // a stop had been requested by the time the run finished
    std::optional<std::string> launchError;  // why the tool could not be started

    friend bool operator==(const ProtectionCommandResult&,
                           const ProtectionCommandResult&) = default;
};

}  // namespace sorvane
