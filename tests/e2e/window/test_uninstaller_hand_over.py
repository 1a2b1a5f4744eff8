"""An application handed over from the desktop (`--uninstall-app PATH`) opens the uninstaller on
that application, its row selected and its related files listed, without a click."""

import os
import plistlib

import sorvane_window as sw


# The fixture home is made at start: laying it out completes the hand-over's argument, before
# the command is put together.
ARGUMENTS = ["--uninstall-app"]


def populate(home):
    ARGUMENTS.append(os.path.join(home, "Applications", "Quillnote.app"))
    for name in ("Inkwell", "Quillnote"):
        contents = os.path.join(home, "Applications", name + ".app", "Contents")
        os.makedirs(contents)
        with open(os.path.join(contents, "Info.plist"), "wb") as info:
            plistlib.dump({"CFBundleName": name,
                           "CFBundleIdentifier": "com.example." + name.lower()}, info)
    caches = os.path.join(home, "Library", "Caches", "com.example.quillnote")
    os.makedirs(caches)
    with open(os.path.join(caches, "cache.db"), "wb") as file:
        file.write(b"c" * 5000)


def test(window):
    window.find("label", "Installed Apps (2)")
    uninstaller = window.find("list item", "Uninstaller")
    window.wait_for(lambda: window.is_selected(uninstaller), "the uninstaller selected")
    window.find("label", "com.example.quillnote")
    cell = window.find_role("table").queryTable().getAccessibleAt(1, 0)
    if cell.name != "Quillnote":
        raise sw.Failure("the second row is %s" % cell.name)
    window.wait_for(lambda: window.is_selected(cell), "the application's row selected")
    window.wait_for(lambda: any(name.startswith("Remove 2 files (")
                                for name in window.names("push button")),
                    "the application and its cache listed")
    window.screenshot("uninstaller-handed-over")


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate,
        arguments=ARGUMENTS)
