/*
 * Each function returns one fixed text of the window around the screens, passed through areaText
 * under the "Shell" area each time it is called; nothing is stored.
 */
#include "viewmodel/shell/ShellTexts.h"

#include "viewmodel/UserText.h"

namespace sorvane::ShellTexts {

QString settingsMenuItem() { return areaText("Shell", "Settings…"); }
QString quitMenuItem() { return areaText("Shell", "Quit Velvoro"); }
QString updatesMenu() { return areaText("Shell", "Updates"); }
QString checkForUpdatesMenuItem() { return areaText("Shell", "Check for Updates"); }
QString bannerTitle() { return areaText("Shell", "Full Disk Access is off"); }
QString bannerLine() {
    return areaText("Shell", "Protected caches and app containers will be skipped.");
}
QString setUp() { return areaText("Shell", "Set up"); }
QString dismiss() { return areaText("Shell", "Dismiss"); }
QString appearance() { return areaText("Shell", "Appearance"); }
QString nothingChosen() { return areaText("Shell", "Select a tool from the sidebar."); }

}  // namespace sorvane::ShellTexts
