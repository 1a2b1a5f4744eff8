"""A first start with a fresh home: the window opens on the introduction at its own size, whose
pages lead to "Start"; "Start" stores the flag and the same window shows the main window at its
size; the next start opens the main window directly."""

import os

import pyatspi

import sorvane_window as sw


def width(window):
    return window.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width


def test(window):
    # The introduction at its own size, not the main window's.
    window.wait_for(lambda: width(window) == 680, "the introduction 680 wide")
    start = sw.through_introduction(window)
    # Access counts as granted on this desktop: the closing page says so.
    window.find("label", "You're ready")
    assert "Sorvane.OnboardingComplete" not in window.settings(), window.settings()
    window.screenshot("onboarding-ready")
    window.press(start)
    smart_care = window.find("list item", "Smart Care")
    window.wait_for(lambda: window.is_showing(smart_care), "the main window shown")
    window.wait_for(lambda: width(window) == 1120, "the main window at its default size")
    window.wait_for(lambda: window.settings().get("Sorvane.OnboardingComplete") is True,
                    "the stored onboarding flag")
    assert window.find_or_none("push button", "Start") is None
    assert window.quit() == 0

    # The next start: straight to the main window.
    log_path = os.path.join(os.path.dirname(window.home), "second-start.log")
    with open(log_path, "wb") as log:
        again = sw.Window([sw.executable()], window.environment, log)
        try:
            smart_care = again.find("list item", "Smart Care")
            again.wait_for(lambda: again.is_showing(smart_care), "the main window shown")
            assert again.find_or_none("label", "Reclaim your Mac") is None
            again.screenshot("onboarding-second-start")
            assert again.quit() == 0
        finally:
            again.kill()


sw.main(test, quit=False)
