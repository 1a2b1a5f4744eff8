/*
 * Lists the protection checks and commands in their fixed order, maps checks to and from their raw
 * names, and maps each command to its check. runAudit relies on these orders to line up its
 * findings.
 */
#include "system/ProtectionRecords.h"

namespace sorvane {

const std::array<ProtectionCheck, 5>& allProtectionChecks() {
    static const std::array<ProtectionCheck, 5> kAll = {
        ProtectionCheck::gatekeeper, ProtectionCheck::fileVault,
        ProtectionCheck::firewall,   ProtectionCheck::systemIntegrityProtection,
        ProtectionCheck::xProtect,
    };
    return kAll;
}

const std::string& rawValue(ProtectionCheck check) {
    static const std::string kNames[] = {"gatekeeper", "fileVault", "firewall",
                                         "systemIntegrityProtection", "xProtect"};
    // Indexed by the enum's value, so the names must follow declaration order.
    return kNames[static_cast<int>(check)];
}

std::optional<ProtectionCheck> protectionCheckFromRawValue(std::string_view text) {
    // Exact, case-sensitive match; unknown text gives none.
    for (ProtectionCheck check : allProtectionChecks())
        if (rawValue(check) == text) return check;
    return std::nullopt;
}

const std::array<ProtectionCommand, 4>& allProtectionCommands() {
    static const std::array<ProtectionCommand, 4> kAll = {
        ProtectionCommand::gatekeeper,
        ProtectionCommand::fileVault,
        ProtectionCommand::firewall,
        ProtectionCommand::systemIntegrityProtection,
    };
    // Same order as the first four checks, which keeps runAudit's findings in check order.
    return kAll;
}

ProtectionCheck checkOf(ProtectionCommand command) {
    switch (command) {
        case ProtectionCommand::gatekeeper:
            return ProtectionCheck::gatekeeper;
        case ProtectionCommand::fileVault:
            return ProtectionCheck::fileVault;
        case ProtectionCommand::firewall:
            return ProtectionCheck::firewall;
        case ProtectionCommand::systemIntegrityProtection:
            return ProtectionCheck::systemIntegrityProtection;
    }
    // Reached only for a value outside the enum.
    return ProtectionCheck::gatekeeper;
}

}  // namespace sorvane
