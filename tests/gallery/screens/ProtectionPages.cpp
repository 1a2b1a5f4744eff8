// The protection screen's pages.

#include "ScreenGallery.h"
#include "support/FakeAuditService.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/protection/ProtectionScreen.h"

namespace sorvane::ui::gallery {
namespace {

// Builds the gallery's three protection screen pages, one for each audit stage. Each builder keeps
// a fresh window test kit, a recording host and a fake audit service alive in the gallery scope,
// then builds the screen over a view model bound to that fake. The idle stage returns the screen
// untouched. The running stage starts an audit and leaves it pending. The complete stage also
// finishes the fake's first run with a fixed snapshot that mixes enabled, disabled and unknown
// checks.
enum class AuditStage { idle, running, complete };

// Five checks, one of them disabled and one unknown, stamped with the caller's time; only the last
// check carries text in its fourth field, the rest pass nullopt.
ProtectionSnapshot mixedAudit(Date checkedAt) {
    return {{
                {ProtectionCheck::gatekeeper, ProtectionStatus::enabled,
                 "App downloads are checked before opening.", std::nullopt},
                {ProtectionCheck::fileVault, ProtectionStatus::disabled,
                 "The startup disk is not encrypted with FileVault.", std::nullopt},
                {ProtectionCheck::firewall, ProtectionStatus::unknown,
                 "Velvoro could not read this setting.", std::nullopt},
                {ProtectionCheck::systemIntegrityProtection, ProtectionStatus::enabled,
                 "Protected system locations and processes are restricted.", std::nullopt},
                {ProtectionCheck::xProtect, ProtectionStatus::enabled,
                 "Apple's built-in malware protection is installed. Update recency is managed "
                 "by macOS.",
                 "engine 145, definitions 5287"},
            },
            checkedAt};
}

QWidget* protection(GalleryScope& scope, AuditStage stage) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    auto& host = scope.keep(std::make_unique<test::RecordingScreenHost>());
    auto audits = std::make_shared<test::FakeAuditService>();
    // The shared pointer itself is kept in the scope, so the fake lives as long as the screen that
    // holds its handle.
    scope.keep(std::make_unique<std::shared_ptr<test::FakeAuditService>>(audits));
    auto* screen = new ProtectionScreen(
        host, std::make_unique<ProtectionViewModel>(kit.desktop.services(), audits->handle()));
    if (stage == AuditStage::idle) return screen;
    screen->viewModel().startAudit();
    if (stage == AuditStage::complete) {
        // The service is fresh, so run index 0 is the audit that startAudit just began; finishing
        // it at the kit clock's current time fills in the results.
        audits->runs.finish(0, mixedAudit(kit.state.system.clock.now()));
    }
    return screen;
}

const ScreenPages protectionPages([] {
    const auto page = [](const char* name, AuditStage stage) {
        return ScreenPage{QString::fromLatin1(name),
                          [stage](GalleryScope& scope) { return protection(scope, stage); }};
    };
    return std::vector<ScreenPage>{
        page("protection-invitation", AuditStage::idle),
        page("protection-checking", AuditStage::running),
        page("protection-results", AuditStage::complete),
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
