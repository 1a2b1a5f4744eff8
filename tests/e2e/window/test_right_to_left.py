"""The window in Arabic, right to left and dark, as a person meets it by mouse and by keyboard,
judged by the pixels where each fault was one of pixels:

- the uninstaller's chosen application is drawn in the accent, chosen by a click or by the
  arrows, and the row the keyboard left keeps nothing of the colour or the focus ring (Tab, Down,
  Down; Space and Return keep the choice);
- the language list's entries end beside its check mark at the right;
- the Latin "Velvoro" stands at the right of the sidebar's header and of Settings' About, as
  the Arabic texts around it do;
- the Performance screen's live meters fill from the right."""

import os
import subprocess
import xml.etree.ElementTree as ET

import pyatspi

import sorvane_window as sw

WIDTH, HEIGHT = (int(side) for side in sw.SCREEN.split("x")[:2])
APPS = ["Ardent", "Inkwell", "Quillnote"]
ARABIC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                      "translations", "sorvane_ar.ts")


def arabic(context, text):
    """The shown text of `text` in the window's Arabic."""
    for found in ET.parse(ARABIC).getroot().iter("context"):
        if found.findtext("name") != context:
            continue
        for message in found.iter("message"):
            if message.findtext("source") == text:
                return message.findtext("translation")
    raise sw.Failure("no Arabic for %s %r" % (context, text))


def populate(home):
    for name in APPS:
        contents = os.path.join(home, "Applications", name + ".app", "Contents")
        os.makedirs(os.path.join(contents, "MacOS"))
        with open(os.path.join(contents, "Info.plist"), "w", encoding="utf-8") as info:
            info.write('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>'
                       "<key>CFBundleName</key><string>%s</string>"
                       "<key>CFBundleIdentifier</key><string>com.example.%s</string>"
                       "</dict></plist>\n" % (name, name.lower()))
        with open(os.path.join(contents, "MacOS", name), "wb") as binary:
            binary.write(b"\0" * 20000)


class Picture:
    """The whole screen at one moment."""

    def __init__(self):
        self.rgb = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                  capture_output=True, check=True).stdout

    def pixels(self, box):
        """(x, (r, g, b)) of every pixel inside `box` (x, y, width, height), row by row."""
        x0, y0, width, height = box
        for y in range(max(y0, 0), min(y0 + height, HEIGHT)):
            for x in range(max(x0, 0), min(x0 + width, WIDTH)):
                at = 3 * (y * WIDTH + x)
                yield x, tuple(self.rgb[at:at + 3])

    def area(self, box):
        return [pixel for _, pixel in self.pixels(box)]

    def coloured(self, box):
        """The share of `box` drawn in a strong colour (the accent, a tint), not a grey."""
        pixels = self.area(box)
        return sum(1 for pixel in pixels if max(pixel) - min(pixel) > 60) / max(len(pixels), 1)

    def coloured_middle(self, box):
        """The middle column of the strongly coloured pixels of `box`, or None."""
        columns = [x for x, pixel in self.pixels(box) if max(pixel) - min(pixel) > 60]
        return sum(columns) / len(columns) if columns else None

    def ink(self, box):
        """The first and last columns of `box` that hold anything unlike its first pixel."""
        background = next(self.pixels(box))[1]
        columns = [x for x, pixel in self.pixels(box)
                   if sum(abs(a - b) for a, b in zip(pixel, background)) > 120]
        return (min(columns), max(columns)) if columns else None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def row_box(table, row):
    """The area of a table's row on the screen: its cells side by side."""
    cells = [extents(table.queryTable().getAccessibleAt(row, column))
             for column in range(table.queryTable().nColumns)]
    left = min(x for x, _, _, _ in cells)
    right = max(x + width for x, _, width, _ in cells)
    _, top, _, height = cells[0]
    return (left, top, right - left, height)


def chosen_application(window):
    """The uninstaller's table: the chosen row alone in the accent, whichever way it was chosen;
    the row the keyboard moved away from keeps nothing of the colour or of the ring."""
    window.press(window.find("list item", arabic("Shell", "Uninstaller")))
    table = window.find_role("table")
    window.wait_for(lambda: [row[0] for row in window.table(table)] == APPS, "the applications")
    search = window.find("text", arabic("Uninstaller", "Search apps"))
    window.click(search)
    window.wait_for(lambda: window.is_focused(search), "the focus in the search field")
    boxes = [row_box(table, row) for row in range(len(APPS))]
    before = Picture()

    def chosen(row):
        return window.is_selected(table.queryTable().getAccessibleAt(row, 0)) and \
            Picture().coloured(boxes[row]) > 0.5

    window.key("Tab")
    window.wait_for(lambda: window.is_focused(table), "the focus in the table")
    window.key("Down")
    window.wait_for(lambda: chosen(1), "the second application chosen and drawn so")
    window.key("Down")
    window.wait_for(lambda: chosen(2), "the third application chosen and drawn so")
    window.find("label", APPS[2])
    shown = Picture()
    for row in (0, 1):
        assert shown.area(boxes[row]) == before.area(boxes[row]), \
            "%s keeps colour or a piece of the ring" % APPS[row]
    window.key("space")
    window.key("Return")
    window.wait_for(lambda: chosen(2), "the third application still chosen and drawn so")
    window.find("label", APPS[2])

    window.click(table.queryTable().getAccessibleAt(0, 0))
    window.wait_for(lambda: chosen(0) and Picture().coloured(boxes[2]) < 0.1,
                    "the first application chosen by the mouse, alone in the accent")
    window.find("label", APPS[0])
    window.screenshot("right-to-left-uninstaller")


def latin_at_the_right(picture, label, what):
    box = extents(label)
    ink = picture.ink(box)
    assert ink and ink[0] > box[0] + box[2] // 2, \
        "%s stands at the left of its line: ink %s in %s" % (what, ink, box)


def settings_window(window):
    """The language list and About, in the Settings window."""
    window.activate(window.frame)
    window.key("ctrl+comma")
    settings = window.find("frame", arabic("Settings", "General"))
    window.wait_for(lambda: window.is_showing(settings), "the Settings window")
    window.activate(settings)

    language = window.find_role("combo box", root=settings)
    listing = window.find_role("list", root=language)
    window.click(language)
    window.wait_for(lambda: window.is_showing(listing), "the open language list")
    entries = window.children(listing)
    picture = Picture()
    window.screenshot("right-to-left-language-list")
    # The chosen entry, under the pointer, is checked and in the accent; the others are text.
    ends = {item.name: picture.ink(extents(item))[1] for item in entries
            if item.name != language.name}
    box = extents(entries[0])
    assert max(ends.values()) - min(ends.values()) <= 3 and \
        min(ends.values()) > box[0] + box[2] // 2, \
        "the entries do not end together beside the check mark at the right: %s in %s" % (
            ends, box)
    window.key("Escape")
    window.wait_for(lambda: not window.is_showing(listing), "the list closed")

    window.click(window.find("page tab", arabic("Settings", "About"), root=settings))
    name = window.find("label", "Velvoro", root=settings)
    window.wait_for(lambda: window.is_showing(name), "About")
    latin_at_the_right(Picture(), name, "Settings' About title")
    window.key("Escape")
    # The window is named after its page.
    window.wait_for(lambda: window.is_gone("frame", arabic("Settings", "About")),
                    "Settings closed")


def meters_fill_from_the_right(window):
    window.press(window.find("list item", arabic("Shell", "Performance")))

    def filled():
        picture = Picture()
        bars = [extents(bar) for bar in window.find_all("progress bar") if extents(bar)[2] > 0]
        middles = [(box, picture.coloured_middle(box)) for box in bars]
        return [(box, middle) for box, middle in middles if middle is not None] or None

    for box, middle in window.wait_for(filled, "a live meter filled"):
        assert middle > box[0] + box[2] / 2, \
            "a meter fills from the left: its fill's middle at %d in %s" % (middle, box)
    window.screenshot("right-to-left-performance")


def test(window):
    latin_at_the_right(Picture(), window.find("label", "Velvoro", root=window.frame),
                       "the sidebar's title")
    chosen_application(window)
    settings_window(window)
    meters_fill_from_the_right(window)
    code = window.quit(item=arabic("Shell", "Quit Velvoro"))
    if code != 0:
        raise sw.Failure("sorvane ended with status %d after Quit" % code)


sw.main(test, settings={"Sorvane.OnboardingComplete": True, "AppleLanguages": ["ar"],
                        "Sorvane.Appearance": "dark"},
        populate_home=populate, quit=False)
