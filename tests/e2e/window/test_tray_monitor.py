"""With the system monitor setting on and a tray on the display (trayer), the window puts its
icon in the tray; a click opens the popover with the three meters and its two buttons, another
closes it; "Open Velvoro" brings the window forward and "Quit Velvoro" ends the application."""

import os
import shutil
import subprocess
import sys

import sorvane_window as sw

tray = None


def start_tray(home):
    # The display is up and named in this process's environment by now.
    global tray
    tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--widthtype",
                             "request", "--height", "24", "--SetDockType", "true"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sw._wait(lambda: subprocess.run(["xdotool", "search", "--classname", "trayer"],
                                    capture_output=True).returncode == 0, "the tray")


def tray_icon_centre(window):
    """The middle of the application's icon in the tray: its small square window."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                            str(window.process.pid)], capture_output=True, text=True).stdout
    for identifier in found.split():
        shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", identifier],
                               capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in shape.split())
        width, height = int(values["WIDTH"]), int(values["HEIGHT"])
        if width == height and 8 <= width <= 64:
            return int(values["X"]) + width // 2, int(values["Y"]) + height // 2
    return None


def click(point):
    subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"],
                   check=True)


def popover_shown(window):
    quit_button = window.find_or_none("push button", "Quit Velvoro")
    return quit_button is not None and window.is_showing(quit_button)


def test(window):
    try:
        window.find("list item", "Smart Care")
        # The icon arrives in the tray: the tray grows from nothing to hold it.
        centre = window.wait_for(lambda: tray_icon_centre(window), "the icon in the tray")
        click(centre)
        window.wait_for(lambda: popover_shown(window), "the popover")
        for name in ("CPU", "Memory", "Disk", "System Monitor"):
            window.find("label", name)
        window.find("push button", "Open Velvoro")
        window.screenshot("tray-monitor-popover")

        # A second click closes it.
        click(centre)
        window.wait_for(lambda: not popover_shown(window), "the popover closed")

        click(centre)
        window.press(window.find("push button", "Open Velvoro"))
        window.wait_for(lambda: window.is_showing(window.frame), "the window shown")

        window.press(window.find("push button", "Quit Velvoro"))
        window.wait_for(lambda: window.process.poll() is not None, "the quit")
        if window.process.returncode != 0:
            raise sw.Failure("Quit Velvoro ended with status %d" % window.process.returncode)
    finally:
        if tray:
            tray.terminate()
            tray.wait()


if shutil.which("trayer") is None or shutil.which("xdotool") is None:
    print("SKIPPED: trayer and xdotool give the virtual display a tray")
    sys.exit(77)
sw.main(test, settings={"Sorvane.OnboardingComplete": True,
                        "settings.general.menuBarMonitor": True},
        populate_home=start_tray, quit=False)
