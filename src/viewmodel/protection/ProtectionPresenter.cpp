/*
 * Maps protection checks and findings to the texts, chip labels, buttons and settings targets that
 * the protection screen shows, and supplies its fixed shortcut lists and wording. presentFindings
 * builds one row per finding by combining the per-check lookups with the finding's own status,
 * version and detail. auditButton maps the screen's phase to the header button. Most settings
 * targets are built from one security-pane base address plus an anchor suffix.
 */
#include "viewmodel/protection/ProtectionPresenter.h"

#include "platform/DateText.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// Base address of the system security settings pane; anchors are appended to it to reach a
// section.
constexpr const char* kSecurityPane = "x-apple.systempreferences:com.apple.preference.security";

// Appends the suffix unchanged, so an empty suffix gives the pane itself, as for Gatekeeper.
QString securityPane(const char* suffix) {
    return QString::fromLatin1(kSecurityPane) + QLatin1String(suffix);
}

}  // namespace

QString protectionCheckTitle(ProtectionCheck check) {
    switch (check) {
        case ProtectionCheck::gatekeeper:
            return QStringLiteral("Gatekeeper");
        case ProtectionCheck::fileVault:
            return QStringLiteral("FileVault");
        case ProtectionCheck::firewall:
            return QStringLiteral("Application Firewall");
        case ProtectionCheck::systemIntegrityProtection:
            return QStringLiteral("System Integrity Protection");
        case ProtectionCheck::xProtect:
            return QStringLiteral("XProtect");
    }
    // Reached only for a value outside the enumeration; the caller then gets an empty string, as
    // in the other lookups below.
    return {};
}

QString protectionCheckButtonTitle(ProtectionCheck check) {
    switch (check) {
        case ProtectionCheck::gatekeeper:
            return QStringLiteral("Security Settings");
        case ProtectionCheck::fileVault:
            return QStringLiteral("FileVault Settings");
        case ProtectionCheck::firewall:
            return QStringLiteral("Firewall Settings");
        case ProtectionCheck::systemIntegrityProtection:
            return QStringLiteral("Apple Guide");
        case ProtectionCheck::xProtect:
            return QStringLiteral("Software Update");
    }
    return {};
}

QString protectionCheckTarget(ProtectionCheck check) {
    switch (check) {
        case ProtectionCheck::gatekeeper:
            return securityPane("");
        case ProtectionCheck::fileVault:
            return securityPane("?FileVault");
        case ProtectionCheck::firewall:
            // The firewall sits in the network settings extension rather than in the security
            // pane, so its address is written out in full.
            return QStringLiteral(
                "x-apple.systempreferences:com.apple.Network-Settings.extension?Firewall");
        case ProtectionCheck::systemIntegrityProtection:
            // System Integrity Protection has no settings pane here, so its button opens a web
            // guide instead.
            return QStringLiteral(
                "https://support.apple.com/guide/security/"
                "system-integrity-protection-secb7ea06b49/web");
        case ProtectionCheck::xProtect:
            return QStringLiteral(
                "x-apple.systempreferences:com.apple.Software-Update-Settings.extension");
    }
    return {};
}

QString protectionChipLabel(const ProtectionFinding& finding) {
    switch (finding.status) {
        case ProtectionStatus::enabled:
            // Only XProtect gets a different label when enabled; every other enabled check reads
            // On.
            return finding.check == ProtectionCheck::xProtect ? QStringLiteral("Installed")
                                                              : QStringLiteral("On");
        case ProtectionStatus::disabled:
            return QStringLiteral("Off");
        case ProtectionStatus::unknown:
            return QStringLiteral("Unknown");
    }
    return {};
}

QString protectionSummary(Date checkedAt) {
    // A date that cannot be formatted fills the placeholder with an empty string instead of
    // failing.
    return areaText("Protection", "Checked %1. Unknown means the setting could not be confirmed.")
        .arg(QString::fromStdString(formatAbbreviatedDateTime(checkedAt).value_or("")));
}

AuditButtonPresentation auditButton(ProtectionPhase phase) {
    // Idle and complete leave the button enabled and not busy; only running disables it and shows
    // activity.
    switch (phase) {
        case ProtectionPhase::idle:
            return {QStringLiteral("Run audit"), false, true};
        case ProtectionPhase::running:
            return {QStringLiteral("Checking"), true, false};
        case ProtectionPhase::complete:
            return {QStringLiteral("Check again"), false, true};
    }
    return {};
}

std::vector<FindingRowPresentation> presentFindings(const ProtectionSnapshot& snapshot) {
    std::vector<FindingRowPresentation> rows;
    // Rows keep the snapshot's order, one per finding, with nothing filtered out; an empty
    // snapshot gives no rows.
    for (const ProtectionFinding& finding : snapshot.findings) {
        FindingRowPresentation row;
        row.check = finding.check;
        row.status = finding.status;
        row.title = protectionCheckTitle(finding.check);
        row.chipLabel = protectionChipLabel(finding);
        // The version stays empty unless the finding carries one.
        if (finding.version) row.version = displayText(*finding.version);
        row.detail = displayText(finding.detail);
        row.buttonTitle = protectionCheckButtonTitle(finding.check);
        row.target = protectionCheckTarget(finding.check);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::array<ProtectionShortcut, 4> permissionShortcuts() {
    // Each entry is the security pane plus a privacy anchor, in the order Full Disk Access,
    // Location, Camera, Microphone; the middle field is the symbol's name.
    return {{
        {QStringLiteral("Full Disk Access"), "externaldrive.badge.person.crop",
         securityPane("?Privacy_AllFiles")},
        {QStringLiteral("Location"), "location", securityPane("?Privacy_LocationServices")},
        {QStringLiteral("Camera"), "video", securityPane("?Privacy_Camera")},
        {QStringLiteral("Microphone"), "mic", securityPane("?Privacy_Microphone")},
    }};
}

std::array<ProtectionShortcut, 2> browserGuides() {
    // Both guides share the external-link symbol and lead to web pages rather than settings panes.
    return {{
        {areaText("Protection", "Safari privacy guide"), "arrow.up.right.square",
         QStringLiteral("https://support.apple.com/guide/safari/"
                        "prevent-cross-site-tracking-sfri40732/mac")},
        {areaText("Protection", "Chrome privacy guide"), "arrow.up.right.square",
         QStringLiteral("https://support.google.com/chrome/answer/114836?hl=en")},
    }};
}

namespace ProtectionTexts {
// Each fixed text is looked up through areaText in the Protection area.
QString title() { return areaText("Protection", "Protection"); }
QString subtitle() {
    return areaText("Protection",
                    "Review the macOS safeguards that protect apps, disks, network access, and "
                    "system files.");
}
QString invitationTitle() { return areaText("Protection", "Check built-in safeguards"); }
QString invitation() {
    return areaText("Protection",
                    "The audit reads current settings and does not change your Mac. It is a "
                    "configuration review, not a malware scan.");
}
QString checking() { return areaText("Protection", "Checking"); }
QString permissionsTitle() { return areaText("Protection", "App permissions"); }
QString permissions() {
    return areaText("Protection", "Review which apps can access private data and hardware.");
}
QString browserTitle() { return areaText("Protection", "Browser privacy"); }
QString browser() {
    return areaText("Protection",
                    "Browser controls must be reviewed inside each browser. Velvoro does not "
                    "change cookies, history, site permissions, or extensions.");
}
QString safariHint() { return areaText("Protection", "Safari: Settings > Privacy"); }
}  // namespace ProtectionTexts

}  // namespace sorvane
