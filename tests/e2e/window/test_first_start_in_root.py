"""A first start inside a Mac-like root: the introduction shows until "Start" stores the flag,
then the same window shows the main window; the command line in the same root answers as
before."""

import json

import sorvane_window as sw


def populate(root):
    root.file_of_size(sw.MAC_HOME + "/Library/Caches/com.example.browser/data", 200000)


def test(window):
    start = sw.through_introduction(window)
    window.wait_for(lambda: "Sorvane.OnboardingComplete" not in window.settings(),
                    "no onboarding flag yet")
    window.screenshot("first-start-introduction")
    window.press(start)
    smart_care = window.find("list item", "Smart Care")
    window.wait_for(lambda: window.is_showing(smart_care), "the main window shown")
    window.screenshot("first-start-main-window")
    window.wait_for(lambda: window.settings().get("Sorvane.OnboardingComplete") is True,
                    "the stored onboarding flag")
    # Still the one window.
    window.wait_for(lambda: window.names("frame") == ["Velvoro"], "one window")

    status, out, err = window.root.run(["scan", "--json", "--category", "User Cache"],
                                       window.environment)
    assert status == 0, err
    rows = json.loads(out)
    assert [row["category"] for row in rows] == ["User Cache"], out
    assert rows[0]["items"] == 1, out


sw.main(test, populate_root=populate)
