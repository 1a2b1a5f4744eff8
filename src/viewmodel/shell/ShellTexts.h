#pragma once

#include <QString>

namespace sorvane {

// The fixed texts of the window around the screens: its menus, the access banner, the sidebar's
// footer and the placeholder shown before a tool is chosen.
namespace ShellTexts {
QString settingsMenuItem();
QString quitMenuItem();
QString updatesMenu();
QString checkForUpdatesMenuItem();
QString bannerTitle();
QString bannerLine();
// The banner's button and the sidebar footer's.
QString setUp();
QString dismiss();
QString appearance();
QString nothingChosen();
}  // namespace ShellTexts

}  // namespace sorvane
