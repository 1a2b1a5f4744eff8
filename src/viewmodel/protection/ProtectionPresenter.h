#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Date.h"
#include "system/ProtectionRecords.h"

namespace sorvane {

// The texts, addresses and rules of the protection screen.

// What the audit card shows.
enum class ProtectionPhase { complete, idle, running };

// "Gatekeeper", "FileVault", "Application Firewall", "System Integrity Protection", "XProtect".
QString protectionCheckTitle(ProtectionCheck check);
// The finding row's button: "Security Settings", "FileVault Settings", "Firewall Settings",
// "Apple Guide", "Software Update".
QString protectionCheckButtonTitle(ProtectionCheck check);
// The settings pane (or, for System Integrity Protection, the web guide) the button opens.
QString protectionCheckTarget(ProtectionCheck check);
// "On" ("Installed" for XProtect), "Off", "Unknown".
QString protectionChipLabel(const ProtectionFinding& finding);
// "Checked <date>. Unknown means the setting could not be confirmed."
QString protectionSummary(Date checkedAt);

struct AuditButtonPresentation {
    // "Run audit", "Checking", "Check again".
    QString title;
    // An activity indicator in place of the shield.
    bool busy = false;
    bool enabled = true;
    friend bool operator==(const AuditButtonPresentation&,
                           const AuditButtonPresentation&) = default;
};
AuditButtonPresentation auditButton(ProtectionPhase phase);

struct FindingRowPresentation {
    ProtectionCheck check = ProtectionCheck::gatekeeper;
    ProtectionStatus status = ProtectionStatus::unknown;
    QString title;
    QString chipLabel;
    std::optional<QString> version;
    QString detail;
    QString buttonTitle;
    QString target;
    friend bool operator==(const FindingRowPresentation&, const FindingRowPresentation&) = default;
};
std::vector<FindingRowPresentation> presentFindings(const ProtectionSnapshot& snapshot);

// A shortcut to a privacy pane or a browser's guide: its title, its symbol's name and where it
// leads.
struct ProtectionShortcut {
    QString title;
    std::string_view symbol;
    QString target;
};
// The four app-permission panes, in order.
std::array<ProtectionShortcut, 4> permissionShortcuts();
// The Safari and Chrome privacy guides.
std::array<ProtectionShortcut, 2> browserGuides();

// The fixed texts of the screen.
namespace ProtectionTexts {
QString title();
QString subtitle();
QString invitationTitle();
QString invitation();
// A check's line while the audit runs.
QString checking();
QString permissionsTitle();
QString permissions();
QString browserTitle();
QString browser();
QString safariHint();
}  // namespace ProtectionTexts

}  // namespace sorvane
