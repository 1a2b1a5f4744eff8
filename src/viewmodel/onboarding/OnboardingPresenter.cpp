/*
 * Pure functions that map an onboarding page, or the latest access probe, to what the introduction
 * shows: the page for a raw value, the backdrop tint, the bottom bar's buttons and dots, and each
 * page's fixed texts. Nothing here holds state. Each call builds fresh values from strings in the
 * Onboarding area, so the view model can recompute them whenever its fields change.
 */
#include "viewmodel/onboarding/OnboardingPresenter.h"

#include "viewmodel/UserText.h"

namespace sorvane {

std::optional<OnboardingPage> onboardingPage(int rawValue) {
    // Rejects negatives and values past the last page; for example, 4 gives none and 3 gives
    // ready.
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
    // Reached only for a value outside the enumerators, such as one cast from an unchecked int;
    // blue is the fallback.
    return OnboardingTint::blue;
}

BottomBarPresentation presentBottomBar(OnboardingPage page) {
    BottomBarPresentation bar;
    // The welcome page's leading button skips straight to completion; every later page's goes back
    // one.
    bar.leading = page == OnboardingPage::welcome
                      ? BarButton{areaText("Onboarding", "Skip"), BarAction::complete}
                      : BarButton{areaText("Onboarding", "Back"), BarAction::back};
    switch (page) {
        case OnboardingPage::welcome:
        case OnboardingPage::mission:
            bar.trailing = {areaText("Onboarding", "Next"), BarAction::forward};
            break;
        case OnboardingPage::permission:
            bar.trailing = {areaText("Onboarding", "Continue"), BarAction::forward};
            break;
        // Only the last page's trailing button completes; the earlier pages move forward.
        case OnboardingPage::ready:
            bar.trailing = {areaText("Onboarding", "Start"), BarAction::complete};
            break;
    }
    // The page's raw value indexes the dot array; for example, permission (2) gives false, false,
    // true, false.
    bar.currentDot[static_cast<size_t>(page)] = true;
    return bar;
}

WelcomeText welcomeText() {
    return {areaText("Onboarding", "Reclaim your Mac"),
            areaText("Onboarding", "Apple sells you small disks. We help you keep them clean."),
            areaText("Onboarding", "Free. No account needed. Nothing leaves your Mac.")};
}

MissionText missionText() {
    return {
        areaText("Onboarding", "What's inside"),
        areaText("Onboarding", "Three things, done well."),
        {{
            {OnboardingTint::blue, areaText("Onboarding", "Smart Scan"),
             areaText("Onboarding",
                      "Find caches, logs, broken installs, and the AI-app history hiding in "
                      "your library.")},
            {OnboardingTint::purple, areaText("Onboarding", "App Uninstaller"),
             areaText("Onboarding",
                      "Drag an app, see every file it dropped, remove all of it. No "
                      "leftovers.")},
            {OnboardingTint::pink, areaText("Onboarding", "Orphan Finder"),
             areaText("Onboarding", "Surfaces files that outlived the apps that created them.")},
        }}};
}

PermissionPagePresentation presentPermissionPage(bool hasFda, bool hasOpenedSettings) {
    PermissionPagePresentation page;
    page.granted = hasFda;
    if (hasFda) {
        page.title = areaText("Onboarding", "Permission granted");
        page.text = areaText("Onboarding",
                             "Velvoro can now reach the locations macOS protects by default.");
    } else {
        page.title = areaText("Onboarding", "One permission, then we're done");
        page.text = areaText(
            "Onboarding",
            "macOS hides certain folders from every app until you say otherwise. We need them to "
            "find caches and uninstall cleanly.");
    }
    // The granted label, hint and link texts are filled in every case; the granted and showsLinks
    // flags decide which ones the view shows.
    page.grantedLabel = areaText("Onboarding", "All set — moving you to the next step.");
    // Once the settings have been opened, the main button offers to reopen them and the links
    // replace the hint.
    page.mainButton = hasOpenedSettings ? areaText("Onboarding", "Reopen Settings")
                                        : areaText("Onboarding", "Open Settings & reveal Velvoro");
    page.showsLinks = hasOpenedSettings;
    page.hint = areaText("Onboarding", "Tip: drag the icon on the left straight into the list.");
    page.revealAgain = areaText("Onboarding", "Reveal app again");
    page.resetPermissions = areaText("Onboarding", "Reset permissions");
    return page;
}

ReadyPresentation presentReadyPage(bool hasFda) {
    // Access that was seen gives a green badge; without it the badge is orange and the text says
    // access can be granted later.
    if (hasFda) {
        return {true, OnboardingTint::green, areaText("Onboarding", "You're ready"),
                areaText("Onboarding", "Hit Start to run your first Smart Scan.")};
    }
    return {false, OnboardingTint::orange, areaText("Onboarding", "Ready when you are"),
            areaText("Onboarding",
                     "Some features will be limited without Full Disk Access. You can grant it "
                     "later in Settings.")};
}

}  // namespace sorvane
