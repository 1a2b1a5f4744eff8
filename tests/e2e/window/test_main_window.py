"""The main window on a fixture home: the desktop gets its icon; every sidebar destination is
selected by its name and shows its screen; the window quits cleanly through its menu."""

import sorvane_window as sw


def test(window):
    # Smart Care is selected at start; its screen's title heads the detail column.
    window.find("list item", "Smart Care")
    rows = {node.name: node for node in window.find_all("list item")}
    window.wait_for(lambda: window.is_selected(rows["Smart Care"]), "Smart Care selected")
    window.find("label", "Smart Care")
    # Drawn for the desktop after the first frame.
    window.wait_for(lambda: "Icon (" in window.x_property(window.frame.name, "_NET_WM_ICON"),
                    "the window's icon on the desktop")

    def selected():
        return [name for name, row in rows.items() if window.is_selected(row)]

    for name in sw.DESTINATIONS:
        window.press(rows[name])
        window.wait_for(lambda: selected() == [name], "only %s selected" % name)
        # The detail column's header shows the title the new screen published.
        title = sw.TITLES.get(name, name)
        window.wait_for(lambda: any(label.name.startswith(title) and window.is_showing(label)
                                    for label in window.find_all("label")),
                        "the screen of %s" % name)
    window.screenshot("main-window-similar-photos")

    for group, categories in sw.GROUPS.items():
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
