"""The main window on a fixture home: every sidebar destination is selected by its name and shows
its screen; the window quits cleanly through its menu."""

import sorvane_window as sw

DESTINATIONS = ["Smart Care", "Protection", "Performance", "Uninstaller", "App Updates",
                "Leftovers", "Space Explorer", "Duplicate Finder", "Similar Photos"]
GROUPS = {"Cleanup": ["System Junk", "User Cache", "Mail Files", "Trash Bins",
                      "Large & Old Files"],
          "Developer Cleanup": ["AI Apps", "Xcode Junk", "Brew Cache", "Node Cache",
                                "Docker Cache"]}
# Screens whose title is not their destination's name: the start of the title they publish.
TITLES = {"Uninstaller": "Installed Apps (", "Leftovers": "Orphaned Files ("}


def test(window):
    # Smart Care is selected at start; its screen's title heads the detail column.
    window.find("list item", "Smart Care")
    rows = {node.name: node for node in window.find_all("list item")}
    window.wait_for(lambda: window.is_selected(rows["Smart Care"]), "Smart Care selected")
    window.find("label", "Smart Care")

    def selected():
        return [name for name, row in rows.items() if window.is_selected(row)]

    for name in DESTINATIONS:
        window.press(rows[name])
        window.wait_for(lambda: selected() == [name], "only %s selected" % name)
        # The detail column's header shows the title the new screen published.
        title = TITLES.get(name, name)
        window.wait_for(lambda: any(label.name.startswith(title) and window.is_showing(label)
                                    for label in window.find_all("label")),
                        "the screen of %s" % name)
    window.screenshot("main-window-similar-photos")

    for group, categories in GROUPS.items():
        header = window.find("push button", group)
        window.toggle(header)
        window.wait_for(lambda: window.is_checked(header), "%s open" % group)
        for name in categories:
            window.press(rows[name])
            window.wait_for(lambda: selected() == [name], "only %s selected" % name)
    window.screenshot("main-window-groups-open")

    # The keyboard walks the visible rows: Up from the last one.
    window.press(rows["Docker Cache"])
    window.wait_for(lambda: selected() == ["Docker Cache"], "Docker Cache selected")
    window.key("Up")
    window.wait_for(lambda: selected() == ["Node Cache"], "Up to Node Cache")


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
