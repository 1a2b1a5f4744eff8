#pragma once

#include <memory>

#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"
#include "viewmodel/protection/ProtectionViewModel.h"

class QVBoxLayout;

namespace sorvane::ui {

class CardSurface;
class GlowProminentButton;
class ToneLabel;

// The protection screen: the header with the audit button, the audit card by phase (the
// invitation, five "Checking" lines, or one row per finding with the summary line), and the app
// permission and browser privacy cards.
//
// Object names: "protection.audit" (the button), "protection.invitation", "protection.progress",
// "protection.result" with its rows "protection.finding.<check>" (".chip", ".version", ".detail",
// ".button"), "protection.summary", "protection.permissions" with its buttons
// "protection.permission.<n>", "protection.browser" with "protection.guide.<n>".
class ProtectionScreen final : public Screen {
    Q_OBJECT

public:
    ProtectionScreen(ScreenHost& host, std::unique_ptr<ProtectionViewModel> viewModel,
                     QWidget* parent = nullptr);
    ~ProtectionScreen() override;

    ProtectionViewModel& viewModel() { return *viewModel_; }

protected:
    void disappeared() override;

private:
    QWidget* header();
    QWidget* invitation();
    QWidget* progress();
    QWidget* permissions();
    QWidget* browser();
    void showContent();

    // A child of the screen, made before any widget: it outlives them all.
    ProtectionViewModel* viewModel_;
    GlowProminentButton* auditButton_ = nullptr;
    QWidget* invitation_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* resultBox_ = nullptr;
    CardSurface* result_ = nullptr;
    ToneLabel* summary_ = nullptr;
};

// The screen of one visit over the window's services, with a new protection audit.
Screen* makeProtectionScreen(const ScreenContext& context);

}  // namespace sorvane::ui
