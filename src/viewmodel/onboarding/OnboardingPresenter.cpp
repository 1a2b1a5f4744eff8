#include "viewmodel/onboarding/OnboardingPresenter.h"

#include <QCoreApplication>

namespace sorvane {
namespace {

struct Text {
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
    bar.leading = page == OnboardingPage::welcome ? BarButton{Text::tr("Skip"), BarAction::complete}
                                                  : BarButton{Text::tr("Back"), BarAction::back};
    switch (page) {
        case OnboardingPage::welcome:
        case OnboardingPage::mission:
            bar.trailing = {Text::tr("Next"), BarAction::forward};
            break;
        case OnboardingPage::permission:
            bar.trailing = {Text::tr("Continue"), BarAction::forward};
            break;
        case OnboardingPage::ready:
            bar.trailing = {Text::tr("Start"), BarAction::complete};
            break;
    }
    bar.currentDot[static_cast<size_t>(page)] = true;
    return bar;
}

WelcomeText welcomeText() {
    return {Text::tr("Reclaim your Mac"),
            Text::tr("Apple sells you small disks. We help you keep them clean."),
            Text::tr("Free. No account needed. Nothing leaves your Mac.")};
}

MissionText missionText() {
    return {Text::tr("What's inside"),
            Text::tr("Three things, done well."),
            {{
                {OnboardingTint::blue, Text::tr("Smart Scan"),
                 Text::tr("Find caches, logs, broken installs, and the AI-app history hiding in "
                          "your library.")},
                {OnboardingTint::purple, Text::tr("App Uninstaller"),
                 Text::tr("Drag an app, see every file it dropped, remove all of it. No "
                          "leftovers.")},
                {OnboardingTint::pink, Text::tr("Orphan Finder"),
                 Text::tr("Surfaces files that outlived the apps that created them.")},
            }}};
}

PermissionPagePresentation presentPermissionPage(bool hasFda, bool hasOpenedSettings) {
    PermissionPagePresentation page;
    page.granted = hasFda;
    if (hasFda) {
        page.title = Text::tr("Permission granted");
        page.text = Text::tr("Velvoro can now reach the locations macOS protects by default.");
    } else {
        page.title = Text::tr("One permission, then we're done");
        page.text = Text::tr(
            "macOS hides certain folders from every app until you say otherwise. We need them to "
            "find caches and uninstall cleanly.");
    }
    page.grantedLabel = Text::tr("All set — moving you to the next step.");
    page.mainButton = hasOpenedSettings ? Text::tr("Reopen Settings")
                                        : Text::tr("Open Settings & reveal Velvoro");
    page.showsLinks = hasOpenedSettings;
    page.hint = Text::tr("Tip: drag the icon on the left straight into the list.");
    page.revealAgain = Text::tr("Reveal app again");
    page.resetPermissions = Text::tr("Reset permissions");
    return page;
}

ReadyPresentation presentReadyPage(bool hasFda) {
    if (hasFda) {
        return {true, OnboardingTint::green, Text::tr("You're ready"),
                Text::tr("Hit Start to run your first Smart Scan.")};
    }
    return {false, OnboardingTint::orange, Text::tr("Ready when you are"),
            Text::tr("Some features will be limited without Full Disk Access. You can grant it "
                     "later in Settings.")};
}

}  // namespace sorvane
