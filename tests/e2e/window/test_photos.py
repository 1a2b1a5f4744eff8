"""The similar-photos screen on a fixture folder of generated photos: three near-identical shots
of one scene (re-encoded, brightened, scaled) and one different scene. The folder is chosen in the
toolkit's file dialog; the scan shows one group of the three shots with its size and visual score.
A tile's "Show in Finder" asks the desktop's file manager (a fake one on the test's session bus) to
show that very file. Afterwards every photo is in place, byte for byte: the screen removes
nothing."""

import os
import subprocess

import sorvane_window as sw

SCENE = ["-size", "320x240", "gradient:#d04020-#2040c0",
         "-fill", "#f0e040", "-draw", "circle 110,120 110,60",
         "-fill", "#103010", "-draw", "rectangle 190,40 290,200"]
OTHER = ["-size", "320x240", "gradient:#10a040-#101010",
         "-fill", "#ffffff", "-draw", "polygon 20,220 160,20 300,220",
         "-rotate", "90"]
PHOTOS = {
    "beach.jpg": SCENE + ["-quality", "92"],
    "beach again.jpg": SCENE + ["-quality", "70"],
    "beach bright.jpg": SCENE + ["-modulate", "104", "-quality", "88"],
    "beach small.png": SCENE + ["-resize", "240x180"],
    "forest.jpg": OTHER + ["-quality", "90"],
}
SIMILAR = {"beach.jpg", "beach again.jpg", "beach bright.jpg", "beach small.png"}


def populate(home):
    folder = os.path.join(home, "Pictures", "Trip")
    os.makedirs(folder)
    for name, recipe in PHOTOS.items():
        subprocess.run(["/usr/bin/convert"] + recipe + [os.path.join(folder, name)], check=True)


def contents(folder):
    result = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as file:
            result[name] = file.read()
    return result


def test(window):
    folder = os.path.join(window.home, "Pictures", "Trip")
    before = contents(folder)
    files = sw.FakeFileManager()
    try:
        check(window, folder, files)
    finally:
        files.stop()
    assert contents(folder) == before, "the photos changed"


def check(window, folder, files):
    from urllib.parse import quote
    window.press(window.find("list item", "Similar Photos"))
    window.find("label", "Choose a folder of photos")
    window.press(window.find("push button", "Choose Folder"))

    # The toolkit's folder dialog: the path typed into its name field, then its confirming button.
    scan = window.find("push button", "Scan Photos")
    dialog = scan
    while dialog.getRoleName() not in ("dialog", "file chooser", "frame"):
        dialog = dialog.parent
    field = window.find_role("text", root=dialog)
    field.queryEditableText().setTextContents(folder)
    window.wait_for(lambda: window.text(field) == folder, "the folder typed")
    window.press(scan)

    window.find("label", "Group 1")
    labels = window.names("label")
    assert "Group 2" not in labels, labels
    assert "similar group" in labels and "Scan complete" in labels, labels
    assert "5 analyzed" in labels and "4 matched" in labels, labels
    subtitle = [name for name in labels if name.startswith("4 photos \u00b7 ")]
    assert len(subtitle) == 1, labels
    assert any(name.endswith("% visual score") for name in labels), labels
    assert window.find_or_none("push button", "Choose Another Folder") is not None
    window.screenshot("photos-results")
    offenders = sw.accessibility_offenders(window, window.frame)
    assert not offenders, "\n".join(offenders)

    # One tile per similar photo, each revealing its own file (the folder bar's button is the
    # plain "Show in Finder").
    reveals = {name[len("Show "):-len(" in Finder")]
               for name in window.names("push button")
               if name.startswith("Show ") and name.endswith(" in Finder")
               and name != "Show in Finder"}
    assert reveals == SIMILAR, reveals
    window.press(window.find("push button", "Show beach bright.jpg in Finder"))
    expected = "file://" + quote(os.path.join(folder, "beach bright.jpg"))
    window.wait_for(lambda: files.shown == [[expected]], "the file shown in the file manager")


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
