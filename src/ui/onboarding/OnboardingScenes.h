#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "ui/design/FrameRequester.h"
#include "viewmodel/onboarding/OnboardingViewModel.h"

class QLabel;

namespace sorvane::ui {

class ConfettiView;
class LinkButton;
class ProminentButton;

// The introduction's four pages. Each is built afresh every time its page becomes current, so its
// entrance plays again; elements marked with a reveal index fade in and rise one after another.

// "Reclaim your Mac": the application icon drifting gently up and down (the sparkles symbol in
// its place when the application has no icon, still), the title block and the tagline.
// Object names: "onboarding.welcome", with ".hero", ".title", ".text", ".tagline".
class WelcomeScene : public QWidget {
    Q_OBJECT

public:
    explicit WelcomeScene(QWidget* parent = nullptr);
};

// "What's inside": a header and the three tools, each on a faint card with its icon tile.
// Object names: "onboarding.mission", with ".title", ".subtitle" and ".feature.0" to ".2".
class MissionScene : public QWidget {
    Q_OBJECT

public:
    explicit MissionScene(QWidget* parent = nullptr);
};

// The request for access: a header that follows the latest probe, the picture of the access
// list, and either the action row (the drag tile, the settings button — also Return — with its
// hint or, once the settings were opened, "Reveal app again" and "Reset permissions") or, once
// access is there, "All set — moving you to the next step.".
// Object names: "onboarding.permission", with ".title", ".text", ".actions", ".openSettings",
// ".hint", ".revealAgain", ".resetPermissions", ".granted".
class PermissionScene : public QWidget {
    Q_OBJECT

public:
    // The view model must outlive the page.
    explicit PermissionScene(OnboardingViewModel& viewModel, QWidget* parent = nullptr);

private:
    void showPage(bool animate);

    OnboardingViewModel& viewModel_;
    QLabel* title_;
    QLabel* text_;
    QWidget* actions_;
    QWidget* granted_;
    ProminentButton* openSettings_;
    QLabel* hint_;
    QWidget* links_;
    std::optional<PermissionPagePresentation> shown_;
};

// The closing page: the badge (a green check when access was seen, else an orange wave) that
// springs a little larger each time it appears, the title and text, and, on the first showing
// for this account, the confetti rain behind them.
// Object names: "onboarding.ready", with ".badge", ".title", ".text"; the confetti layer is a
// ConfettiView child only when this showing carries it.
class ReadyScene : public QWidget {
    Q_OBJECT

public:
    // The view model must outlive the page.
    explicit ReadyScene(OnboardingViewModel& viewModel, QWidget* parent = nullptr);
    ~ReadyScene() override;

    const ReadySceneModel& model() const { return *model_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ReadySceneModel> model_;
    ConfettiView* confetti_ = nullptr;
};

}  // namespace sorvane::ui
