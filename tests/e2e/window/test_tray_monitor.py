"""With the system monitor setting on and a tray on the display (trayer), the window puts its
icon in the tray; a click opens the popover with the three meters and its two buttons, another
closes it; "Open Velvoro" brings the window forward and "Quit Velvoro" ends the application."""

import shutil
import sys

import sorvane_window as sw

tray = None


def start_tray(home):
    # The display is up and named in this process's environment by now.
    global tray
    tray = sw.Tray()


def test(window):
    try:
        window.find("list item", "Smart Care")
        # The icon arrives in the tray: the tray grows from nothing to hold it.
        _, centre = window.wait_for(lambda: sw.Tray.icon(window), "the icon in the tray")
        sw.click_at(centre)
        window.wait_for(lambda: sw.monitor_popover_shown(window), "the popover")
        for name in ("CPU", "Memory", "Disk", "System Monitor"):
            window.find("label", name)
        window.find("push button", "Open Velvoro")
        window.screenshot("tray-monitor-popover")

        # A second click closes it.
        sw.click_at(centre)
        window.wait_for(lambda: not sw.monitor_popover_shown(window), "the popover closed")

        sw.click_at(centre)
        window.press(window.find("push button", "Open Velvoro"))
        window.wait_for(lambda: window.is_showing(window.frame), "the window shown")

        window.press(window.find("push button", "Quit Velvoro"))
        window.wait_for(lambda: window.process.poll() is not None, "the quit")
        if window.process.returncode != 0:
            raise sw.Failure("Quit Velvoro ended with status %d" % window.process.returncode)
    finally:
        if tray:
            tray.stop()


if shutil.which("trayer") is None or shutil.which("xdotool") is None:
    print("SKIPPED: trayer and xdotool give the virtual display a tray")
    sys.exit(77)
sw.main(test, settings={"Sorvane.OnboardingComplete": True,
                        "settings.general.menuBarMonitor": True},
        populate_home=start_tray, quit=False)
