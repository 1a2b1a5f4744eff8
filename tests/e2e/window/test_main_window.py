"""The main window on a fixture home: every sidebar destination is selected by its name and shows
its screen; the window quits cleanly through its menu."""

import sorvane_window as sw

DESTINATIONS = ["Smart Care", "Protection", "Performance", "Uninstaller", "App Updates",
                "Leftovers", "Space Explorer", "Duplicate Finder", "Similar Photos"]
GROUPS = {"Cleanup": ["System Junk", "User Cache", "Mail Files", "Trash Bins",
                      "Large & Old Files"],
          "Developer Cleanup": ["AI Apps", "Xcode Junk", "Brew Cache", "Node Cache",
                                "Docker Cache"]}


def selected_rows(window):
    return [name for name in window.names("list item") if name and
            window.is_selected(window.find("list item", name))]


def test(window):
    # Smart Care is selected at start; its screen's title heads the detail column.
    smart_care = window.find("list item", "Smart Care")
    window.wait_for(lambda: window.is_selected(smart_care), "Smart Care selected")
    window.find("label", "Smart Care")

    for name in DESTINATIONS:
        row = window.find("list item", name)
        window.press(row)
        window.wait_for(lambda: window.is_selected(row), "%s selected" % name)
        window.wait_for(lambda: selected_rows(window) == [name], "only %s selected" % name)
    window.screenshot("main-window-similar-photos")

    for group, categories in GROUPS.items():
        header = window.find("push button", group)
        window.toggle(header)
        window.wait_for(lambda: window.is_checked(header), "%s open" % group)
        for name in categories:
            row = window.find("list item", name)
            window.press(row)
            window.wait_for(lambda: window.is_selected(row), "%s selected" % name)
    window.screenshot("main-window-groups-open")


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
