#include "viewmodel/onboarding/OnboardingPresenter.h"

#include <QCoreApplication>

namespace sorvane {
namespace {

struct OnboardingText {
    Q_DECLARE_TR_FUNCTIONS(OnboardingView)
};

}  // namespace

std::optional<OnboardingPage> onboardingPage(int rawValue) {
    if (rawValue < 0 || rawValue >= static_cast<int>(kOnboardingPages.size())) return std::nullopt;
    return kOnboardingPages[static_cast<size_t>(rawValue)];
}

OnboardingTint pageTint(OnboardingPage page) {
    switch (page) {
        case OnboardingPage::welcome:
            return OnboardingTint::blue;
        case OnboardingPage::mission:
            return OnboardingTint::purple;
        case OnboardingPage::permission:
            return OnboardingTint::orange;
        case OnboardingPage::ready:
            return OnboardingTint::green;
    }
    return OnboardingTint::blue;
}

BottomBarPresentation presentBottomBar(OnboardingPage page) {
    BottomBarPresentation bar;
    bar.leading = page == OnboardingPage::welcome
                      ? BarButton{OnboardingText::tr("Skip"), BarAction::complete}
                      : BarButton{OnboardingText::tr("Back"), BarAction::back};
    switch (page) {
        case OnboardingPage::welcome:
        case OnboardingPage::mission:
            bar.trailing = {OnboardingText::tr("Next"), BarAction::forward};
            break;
        case OnboardingPage::permission:
            bar.trailing = {OnboardingText::tr("Continue"), BarAction::forward};
            break;
        case OnboardingPage::ready:
            bar.trailing = {OnboardingText::tr("Start"), BarAction::complete};
            break;
    }
    bar.currentDot[static_cast<size_t>(page)] = true;
    return bar;
}

WelcomeText welcomeText() {
    return {OnboardingText::tr("Reclaim your Mac"),
            OnboardingText::tr("Apple sells you small disks. We help you keep them clean."),
            OnboardingText::tr("Free. No account needed. Nothing leaves your Mac.")};
}

MissionText missionText() {
    return {OnboardingText::tr("What's inside"),
            OnboardingText::tr("Three things, done well."),
            {{
                {OnboardingTint::blue, OnboardingText::tr("Smart Scan"),
                 OnboardingText::tr(
                     "Find caches, logs, broken installs, and the AI-app history hiding in "
                     "your library.")},
                {OnboardingTint::purple, OnboardingText::tr("App Uninstaller"),
                 OnboardingText::tr("Drag an app, see every file it dropped, remove all of it. No "
                                    "leftovers.")},
                {OnboardingTint::pink, OnboardingText::tr("Orphan Finder"),
                 OnboardingText::tr("Surfaces files that outlived the apps that created them.")},
            }}};
}

PermissionPagePresentation presentPermissionPage(bool hasFda, bool hasOpenedSettings) {
    PermissionPagePresentation page;
    page.granted = hasFda;
    if (hasFda) {
        page.title = OnboardingText::tr("Permission granted");
        page.text =
            OnboardingText::tr("Velvoro can now reach the locations macOS protects by default.");
    } else {
        page.title = OnboardingText::tr("One permission, then we're done");
        page.text = OnboardingText::tr(
            "macOS hides certain folders from every app until you say otherwise. We need them to "
            "find caches and uninstall cleanly.");
    }
    page.grantedLabel = OnboardingText::tr("All set — moving you to the next step.");
    page.mainButton = hasOpenedSettings ? OnboardingText::tr("Reopen Settings")
                                        : OnboardingText::tr("Open Settings & reveal Velvoro");
    page.showsLinks = hasOpenedSettings;
    page.hint = OnboardingText::tr("Tip: drag the icon on the left straight into the list.");
    page.revealAgain = OnboardingText::tr("Reveal app again");
    page.resetPermissions = OnboardingText::tr("Reset permissions");
    return page;
}

ReadyPresentation presentReadyPage(bool hasFda) {
    if (hasFda) {
        return {true, OnboardingTint::green, OnboardingText::tr("You're ready"),
                OnboardingText::tr("Hit Start to run your first Smart Scan.")};
    }
    return {false, OnboardingTint::orange, OnboardingText::tr("Ready when you are"),
            OnboardingText::tr(
                "Some features will be limited without Full Disk Access. You can grant it "
                "later in Settings.")};
}

}  // namespace sorvane
