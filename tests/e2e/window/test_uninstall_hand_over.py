"""A second start of sorvane with --uninstall-app hands the path to the running window and ends
with status 0; the window then shows the uninstaller with that application. Paths that are no
application, or an application inside another one's bundle, are refused by the second start, or
by the first with a warning, which keeps running."""

import os
import subprocess
import time

import sorvane_window as sw

INFO = b"""<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>com.example.tally</string>
<key>CFBundleName</key><string>Tally</string>
</dict></plist>
"""
REFUSED = "Select an application (.app) to uninstall."
# The longest single argument Linux passes to a program (a 1 MiB one fails to start at all).
LONGEST = "/" + "a" * ((1 << 17) - 6) + ".app"


# A helper application inside another one's bundle: removing it would break the outer one.
NESTED = "Outer.app/Contents/Helpers/Inner.app"


def populate(home):
    apps = os.path.join(home, "Programs")
    for bundle, identifier in (("My Tally.app", b"com.example.tally"),
                               ("Outer.app", b"com.example.outer"),
                               (NESTED, b"com.example.inner")):
        os.makedirs(os.path.join(apps, bundle, "Contents"))
        with open(os.path.join(apps, bundle, "Contents", "Info.plist"), "wb") as info:
            info.write(INFO.replace(b"com.example.tally", identifier))
    os.makedirs(os.path.join(apps, "Folder"))
    with open(os.path.join(apps, "Paper.app"), "w") as paper:
        paper.write("not a bundle")
    os.symlink("/", os.path.join(apps, "Root.app"))


def second_start(window, path):
    started = time.monotonic()
    result = subprocess.run([sw.executable(), "--uninstall-app", path], env=window.environment,
                            capture_output=True, timeout=sw.DEFAULT_TIMEOUT)
    return result.returncode, result.stderr.decode(errors="replace"), time.monotonic() - started


def log_lines(window):
    try:
        with open(window.log_file, errors="replace") as log:
            return log.read()
    except FileNotFoundError:
        return ""


def test(window):
    apps = os.path.join(window.home, "Programs")
    smart_care = window.find("list item", "Smart Care")
    window.wait_for(lambda: window.is_selected(smart_care), "Smart Care selected")

    # Refused by the second start itself: it says why and hands nothing over.
    for path in (os.path.join(apps, "Folder"), "Programs/My Tally.app",
                 os.path.join(apps, "Tal\nly.app"), LONGEST):
        status, errors, _ = second_start(window, path)
        if status != 1 or REFUSED not in errors:
            raise sw.Failure("%r: status %d, %r" % (path[:60], status, errors[:200]))

    # Handed over, and refused with a warning by the first instance: a file, and a link to "/".
    for count, path in enumerate((os.path.join(apps, "Paper.app"),
                                  os.path.join(apps, "Root.app")), 1):
        status, errors, _ = second_start(window, path)
        if status != 0:
            raise sw.Failure("%s was not handed over: status %d, %s" % (path, status, errors))
        window.wait_for(lambda: log_lines(window).count(REFUSED) == count,
                        "the warning about %s" % path)
    # Handed over, and not taken as an application of its own: the container's warning.
    nested = os.path.join(apps, NESTED)
    status, errors, _ = second_start(window, nested)
    if status != 0:
        raise sw.Failure("%s was not handed over: status %d, %s" % (nested, status, errors))
    window.wait_for(lambda: "Finder uninstall request rejected (non-app or protected): " + nested
                    in log_lines(window), "the warning about the nested bundle")
    if window.process.poll() is not None:
        raise sw.Failure("the window ended after the rejected requests")
    if not window.is_selected(smart_care):
        raise sw.Failure("a rejected request changed the selection")

    # A real bundle whose path has spaces: the second start forwards it and ends with 0 at once.
    status, errors, took = second_start(window, os.path.join(apps, "My Tally.app"))
    if status != 0:
        raise sw.Failure("the hand-over ended with status %d: %s" % (status, errors))
    print("second start took %.2f s" % took)
    uninstaller = window.find("list item", "Uninstaller")
    window.wait_for(lambda: window.is_selected(uninstaller), "the uninstaller selected")
    window.screenshot("uninstall-hand-over")

    # A plain second start only brings the window forward.
    result = subprocess.run([sw.executable()], env=window.environment, capture_output=True,
                            timeout=sw.DEFAULT_TIMEOUT)
    if result.returncode != 0:
        raise sw.Failure("a plain second start ended with status %d" % result.returncode)


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
