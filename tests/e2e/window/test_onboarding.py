"""A first start with a fresh home: the window opens on the introduction at its own size, whose
pages lead to "Start" by the keyboard alone (every page opens with the focus on the bar's
trailing button, so Space always moves on); "Start" stores the flag and the same window shows the
main window at its size; the next start opens the main window directly."""

import os

import pyatspi

import sorvane_window as sw


def width(window):
    return window.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width


def focused_control(window):
    window.wait_for(lambda: window.focused() is not None, "a control with the focus")
    node = window.focused()
    return '%s "%s"' % (node.getRoleName(), node.name)


def test(window):
    # The introduction at its own size, not the main window's.
    window.wait_for(lambda: width(window) == 680, "the introduction 680 wide")
    window.find("label", "Reclaim your Mac")
    window.activate(window.frame)
    assert focused_control(window) == 'push button "Next"', focused_control(window)
    window.key("space")
    window.find("label", "What's inside")
    assert focused_control(window) == 'push button "Next"', focused_control(window)
    window.key("space")
    # Access counts as granted on this desktop: the permission page moves on by itself, and the
    # closing page says so.
    start = window.find("push button", "Start")
    window.wait_for(lambda: window.is_showing(start), "the introduction's last page")
    window.find("label", "You're ready")
    assert focused_control(window) == 'push button "Start"', focused_control(window)
    assert "Sorvane.OnboardingComplete" not in window.settings(), window.settings()
    window.screenshot("onboarding-ready")
    window.key("space")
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
