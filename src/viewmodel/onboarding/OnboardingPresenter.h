#pragma once

#include <QString>
#include <array>
#include <optional>

namespace sorvane {

// The first-run introduction's pages, their order, tints, bottom bar and texts.

// The pages in their order; the raw values are 0 to 3.
enum class OnboardingPage { welcome = 0, mission = 1, permission = 2, ready = 3 };
inline constexpr std::array<OnboardingPage, 4> kOnboardingPages{
    OnboardingPage::welcome, OnboardingPage::mission, OnboardingPage::permission,
    OnboardingPage::ready};
// The page with that raw value; none outside 0…3.
std::optional<OnboardingPage> onboardingPage(int rawValue);

// The palette colours the introduction names; the window maps them to its palette.
enum class OnboardingTint { blue, purple, pink, orange, green };
// The backdrop glow of a page.
OnboardingTint pageTint(OnboardingPage page);

// The bottom bar: a leading and a trailing button, and between them one dot per page.
enum class BarAction { complete, back, forward };
struct BarButton {
    QString title;
    BarAction action;
    friend bool operator==(const BarButton&, const BarButton&) = default;
};
struct BottomBarPresentation {
    BarButton leading;
    BarButton trailing;
    // The dots in page order; the current page's is drawn wide.
    std::array<bool, 4> currentDot{};
    friend bool operator==(const BottomBarPresentation&, const BottomBarPresentation&) = default;
};
BottomBarPresentation presentBottomBar(OnboardingPage page);

struct WelcomeText {
    QString title;
    QString text;
    QString tagline;
};
WelcomeText welcomeText();

// One of the three tools on the mission page, in order.
struct FeatureText {
    OnboardingTint tint;
    QString title;
    QString body;
};
struct MissionText {
    QString title;
    QString subtitle;
    std::array<FeatureText, 3> features;
};
MissionText missionText();

// The permission page for the latest probe and whether the settings were opened already.
struct PermissionPagePresentation {
    QString title;
    QString text;
    // Granted: the "all set" label instead of the action row.
    bool granted = false;
    QString grantedLabel;
    QString mainButton;
    // Once the settings were opened: the two links instead of the hint.
    bool showsLinks = false;
    QString hint;
    QString revealAgain;
    QString resetPermissions;
    friend bool operator==(const PermissionPagePresentation&,
                           const PermissionPagePresentation&) = default;
};
PermissionPagePresentation presentPermissionPage(bool hasFda, bool hasOpenedSettings);

// The closing page: a green check when access was seen, else an orange wave.
struct ReadyPresentation {
    bool granted = false;
    OnboardingTint badgeTint = OnboardingTint::orange;
    QString title;
    QString text;
    friend bool operator==(const ReadyPresentation&, const ReadyPresentation&) = default;
};
ReadyPresentation presentReadyPage(bool hasFda);

}  // namespace sorvane
