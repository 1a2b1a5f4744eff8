/*
 * Holds the protection screen's phase and last snapshot, and rebuilds the published Content from
 * them through present() after each change. An audit started by startAudit reports back with the
 * generation it was started under; cancelAudit raises the generation so that a late report is
 * ignored.
 */
#include "viewmodel/protection/ProtectionViewModel.h"

#include <QUrl>

namespace sorvane {

ProtectionViewModel::ProtectionViewModel(DesktopServices desktop,
                                         std::unique_ptr<AuditService> audit, QObject* parent)
    : QObject(parent), desktop_(desktop), audit_(std::move(audit)) {
    // Publishes the idle content at once, so the screen has its button before any audit runs.
    present();
}

ProtectionViewModel::~ProtectionViewModel() {
    if (auditJob_) auditJob_->cancel();
}

void ProtectionViewModel::startAudit() {
    if (phase_ == ProtectionPhase::running) return;
    if (auditJob_) auditJob_->cancel();
    phase_ = ProtectionPhase::running;
    snapshot_.reset();
    present();
    const uint64_t generation = ++generation_;
    auditJob_ = audit_->runAudit(this, [this, generation](ProtectionSnapshot snapshot) {
        if (generation != generation_) return;
        phase_ = ProtectionPhase::complete;
        snapshot_ = std::move(snapshot);
        auditJob_.reset();
        present();
    });
}

void ProtectionViewModel::cancelAudit() {
    // Raised first, so a report from the cancelled audit, which still arrives with five findings,
    // fails the generation check.
    ++generation_;
    if (auditJob_) auditJob_->cancel();
    auditJob_.reset();
    if (phase_ == ProtectionPhase::running) {
        phase_ = ProtectionPhase::idle;
        present();
    }
}

void ProtectionViewModel::openSettingsURL(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    // Strict parsing rejects malformed text, and a text with no scheme, such as a bare word, is
    // ignored as well.
    if (!url.isValid() || url.scheme().isEmpty()) return;
    desktop_.workspace.openUrl(url);
}

void ProtectionViewModel::present() {
    Content content;
    content.phase = phase_;
    content.button = auditButton(phase_);
    if (phase_ == ProtectionPhase::complete && snapshot_) {
        content.findings = presentFindings(*snapshot_);
        content.summary = protectionSummary(snapshot_->checkedAt);
    }
    publisher_.assign(content_, std::move(content), Field::content);
}

}  // namespace sorvane
