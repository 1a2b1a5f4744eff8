#include <gtest/gtest.h>

#include <QColor>
#include <string>
#include <vector>

#include "ui/design/Palette.h"
#include "ui/design/Theme.h"
#include "ui/support/Contrast.h"

namespace sorvane::ui {
namespace {

using test::contrast;
using test::over;

TEST(LabelContrast, TextColoursReadOnEverySurfaceTheyAreDrawnOn) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const SchemeColors& c = schemeColors(scheme);
        const std::string appearance = scheme == ColorScheme::light ? "light" : "dark";
        // The window, a card, and a bordered button's fill on either of them.
        const std::vector<std::pair<const char*, QColor>> surfaces{
            {"window", c.windowBackground},
            {"card", c.controlBackground},
            {"button on window", over(c.controlFill, c.windowBackground)},
            {"button on card", over(c.controlFill, c.controlBackground)},
        };
        const std::vector<std::tuple<const char*, QColor, double>> texts{
            {"primary", c.label, 4.5},
            {"accent", c.accentLabel, 4.5},
            {"destructive", c.destructiveLabel, 4.5},
            {"secondary", c.secondaryLabel, 3.0},
        };
        for (const auto& [surfaceName, surface] : surfaces) {
            for (const auto& [textName, text, least] : texts) {
                EXPECT_GE(contrast(text, surface), least)
                    << appearance << ": " << textName << " text on the " << surfaceName;
            }
        }
    }
}

TEST(FillRoles, ATintMultipliesTheColoursAlphaByItsRole) {
    // Whatever alpha the colour has: the opaque accent and the translucent label colour alike.
    const std::vector<std::pair<FillRole, const char*>> roles{
        {FillRole::faint, "faint"},       {FillRole::quiet, "quiet"},
        {FillRole::hairline, "hairline"}, {FillRole::track, "track"},
        {FillRole::selected, "selected"}, {FillRole::control, "control"},
        {FillRole::edge, "edge"},         {FillRole::glow, "glow"},
    };
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QColor label = schemeColors(scheme).label;
        for (const auto& [role, name] : roles) {
            SCOPED_TRACE(name);
            const qreal expected = fillOpacity(role, scheme);
            EXPECT_GT(expected, 0);
            EXPECT_LT(expected, 1);
            EXPECT_NEAR(tinted(Palette::accent(), role, scheme).alphaF(), expected, 1e-3);
            EXPECT_NEAR(tinted(label, role, designPalette(scheme)).alphaF(),
                        label.alphaF() * expected, 1e-3);
        }
    }
}

TEST(FillRoles, StrongerRolesAreMoreOpaqueAndSelectionShowsOverTheFaintFills) {
    // The order every screen relies on: a badge shows on a faint panel, a track under its bar,
    // a tinted control's edge around its fill, a glowing tile over a plain one.
    const std::vector<FillRole> ladder{FillRole::faint, FillRole::quiet,   FillRole::hairline,
                                       FillRole::track, FillRole::control, FillRole::edge,
                                       FillRole::glow};
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (std::size_t i = 1; i < ladder.size(); ++i) {
            EXPECT_LT(fillOpacity(ladder[i - 1], scheme), fillOpacity(ladder[i], scheme))
                << "step " << i;
        }
        // A selected row must stand out from a hovered or faint one, and stay under the edge
        // of a tinted control drawn on it.
        EXPECT_GT(fillOpacity(FillRole::selected, scheme), fillOpacity(FillRole::track, scheme));
        EXPECT_LT(fillOpacity(FillRole::selected, scheme), fillOpacity(FillRole::edge, scheme));
    }
    // A tint over a dark surface shows less, so a selection is stronger there.
    EXPECT_GT(fillOpacity(FillRole::selected, ColorScheme::dark),
              fillOpacity(FillRole::selected, ColorScheme::light));
}

TEST(FillRoles, TextStaysReadableOnTheAccentAtEveryRoleThatCarriesText) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const SchemeColors& c = schemeColors(scheme);
        const std::string appearance = scheme == ColorScheme::light ? "light" : "dark";
        for (const auto& [role, name] :
             std::vector<std::pair<FillRole, const char*>>{{FillRole::faint, "faint"},
                                                           {FillRole::quiet, "quiet"},
                                                           {FillRole::selected, "selected"},
                                                           {FillRole::control, "control"}}) {
            for (const auto& [surfaceName, surface] : {std::pair{"window", c.windowBackground},
                                                       std::pair{"card", c.controlBackground}}) {
                const QColor fill = over(tinted(Palette::accent(), role, scheme), surface);
                EXPECT_GE(contrast(c.label, fill), 4.5) << appearance << ": primary text on the "
                                                        << name << " accent on the " << surfaceName;
                EXPECT_GE(contrast(c.secondaryLabel, fill), 3.0)
                    << appearance << ": secondary text on the " << name << " accent on the "
                    << surfaceName;
            }
        }
    }
}

}  // namespace
}  // namespace sorvane::ui
