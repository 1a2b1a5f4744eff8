"""With the system monitor setting on and no tray when the window opens (the panel starts later,
as at login), the window puts its icon in the tray as soon as one appears, and again in the tray
of a panel that restarts."""

import shutil
import sys

import sorvane_window as sw


def test(window):
    trays = []
    try:
        window.find("list item", "Smart Care")
        window.wait_for(lambda: any("no system tray" in line[-1] for line in window.log_lines()),
                        "the first frame without a tray")
        trays.append(sw.Tray())
        first, _ = window.wait_for(lambda: sw.Tray.icon(window), "the icon in the late tray")

        # The panel restarts: the new tray holds an icon of its own (the old one's window went
        # with the old tray), and it opens the popover.
        trays.pop().stop()
        trays.append(sw.Tray())

        def new_icon():
            found = sw.Tray.icon(window)
            return found if found and found[0] != first else None

        _, centre = window.wait_for(new_icon, "the icon in the new tray")
        sw.click_at(centre)
        window.wait_for(lambda: sw.monitor_popover_shown(window), "the popover from the new tray")
        window.screenshot("tray-comes-later")
        window.press(window.find("push button", "Quit Velvoro"))
        window.wait_for(lambda: window.process.poll() is not None, "the quit")
        if window.process.returncode != 0:
            raise sw.Failure("Quit Velvoro ended with status %d" % window.process.returncode)
    finally:
        for tray in trays:
            tray.stop()


if shutil.which("trayer") is None or shutil.which("xdotool") is None:
    print("SKIPPED: trayer and xdotool give the virtual display a tray")
    sys.exit(77)
sw.main(test, settings={"Sorvane.OnboardingComplete": True,
                        "settings.general.menuBarMonitor": True}, quit=False)
