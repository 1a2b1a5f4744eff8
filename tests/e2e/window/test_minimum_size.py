"""The main window at its true minimum size (its content's minimum plus the menu bar, as the
window asks the window system for it): on every sidebar destination, every button, check box and
link that does not scroll lies wholly inside the window, so nothing a person must reach is cut."""

import re
import subprocess

import sorvane_window as sw

CONTROLS = ("push button", "toggle button", "check box", "radio button", "link")
# A layout that moves (a screen's entrance) settles long before this; only a hang reaches it.
SETTLE_LIMIT = 60.0


def minimum_size(window):
    hints = window.x_property(window.frame.name, "WM_NORMAL_HINTS")
    match = re.search(r"program specified minimum size: (\d+) by (\d+)", hints)
    if not match:
        raise sw.Failure("the window names no minimum size: %s" % hints)
    return int(match.group(1)), int(match.group(2))


def extents(window, node):
    return node.queryComponent().getExtents(window._pyatspi.DESKTOP_COORDS)


def cut_controls(window):
    """The shown controls outside scrolling areas that reach past the window's edges."""
    pyatspi = window._pyatspi
    frame = extents(window, window.frame)
    cut = []

    def children(node):
        return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c]

    def scrolls(node, role):
        # The toolkit's scroll areas carry their scroll bars as children, or inside a container
        # of their own.
        if role in sw.LISTS:
            return True
        for child in children(node):
            if child.getRoleName() == "scroll bar" or any(
                    inner.getRoleName() == "scroll bar" for inner in children(child)):
                return True
        return False

    def descend(node, role):
        return node is window.frame or not scrolls(node, role)

    for node, role in window._walk(window.frame, descend):
        if role not in CONTROLS:
            continue
        try:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            box = extents(window, node)
        except Exception:  # gone while it was read
            continue
        if box.width <= 0 or box.height <= 0:
            continue
        if (box.x < frame.x or box.y < frame.y or box.x + box.width > frame.x + frame.width
                or box.y + box.height > frame.y + frame.height):
            cut.append('%s "%s" at %d,%d %dx%d' % (role, sw._name(node), box.x - frame.x,
                                                    box.y - frame.y, box.width, box.height))
    return cut


def test(window):
    window.find("list item", "Smart Care")
    wid = window.x_window(window.frame.name)
    width, height = minimum_size(window)
    subprocess.run(["xdotool", "windowsize", wid, str(width), str(height)], check=True)
    window.wait_for(lambda: (extents(window, window.frame).width,
                             extents(window, window.frame).height) == (width, height),
                    "the window at its minimum size %dx%d" % (width, height))

    rows = {node.name: node for node in window.find_all("list item")}
    for group in sw.GROUPS:
        header = window.find("push button", group)
        window.toggle(header)
        window.wait_for(lambda: window.is_checked(header), "%s open" % group)
        rows.update({node.name: node for node in window.find_all("list item")})

    problems = {}
    for name in sw.EVERY_DESTINATION:
        window.press(rows[name])
        window.wait_for(lambda: window.is_selected(rows[name]), "%s selected" % name)
        title = sw.TITLES.get(name, name)
        window.wait_for(lambda: any(label.name.startswith(title) and window.is_showing(label)
                                    for label in window.find_all("label")),
                        "the screen of %s" % name)
        try:
            window.wait_for(lambda: not cut_controls(window), "nothing cut on %s" % name,
                            timeout=SETTLE_LIMIT)
        except sw.Failure:
            problems[name] = cut_controls(window)
            window.screenshot("minimum-size-" + name.replace(" ", "-").replace("&", "and"))
    if problems:
        raise sw.Failure("controls cut at %dx%d: %s" % (width, height, "; ".join(
            "%s: %s" % (name, ", ".join(cut)) for name, cut in problems.items())))


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
