"""A settings portal that floods the window with thousands of changes, alternating dark and light
and ending on dark, leaves it dark and answering a person's click, its resident memory within
5 MB of where it was, and its log with one line per change it applied: never the same appearance
twice in a row, the last one dark. The end state is judged, not how long it took."""

from gi.repository import GLib

import sorvane_window as sw

APPEARANCE = "org.freedesktop.appearance"
INTERFACE = "org.gnome.desktop.interface"
SIGNALS = 6000
SCHEMES = ("the dark appearance", "the light appearance", "the desktop's own palette")


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise sw.Failure("no resident size for %d" % pid)


def test(window):
    window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the desktop's light")
    # One turn to dark and back first: what a first dark picture makes once is not the flood's.
    for value, shade in ((1, "dark"), (2, "light")):
        window.portal.change(APPEARANCE, "color-scheme", GLib.Variant("u", value))
        window.wait_for(lambda: sw.sidebar_shade(window) == shade, "the desktop's %s" % shade)
    sw.answers_clicks(window)
    before = resident_kb(window.process.pid)
    heard = len(window.desktop_settings_applied())

    window.portal.burst(APPEARANCE, "color-scheme",
                        [GLib.Variant("u", 1 + i % 2) for i in range(SIGNALS)] +
                        [GLib.Variant("u", 1)])
    # A change after the flood: once it is applied, so is everything before it.
    window.portal.change(INTERFACE, "enable-animations", GLib.Variant("b", False))
    window.wait_for(lambda: any(line.endswith("reduced motion")
                                for line in window.desktop_settings_applied()[heard:]),
                    "the flood applied")
    window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the flood's last dark")
    sw.answers_clicks(window)
    after = resident_kb(window.process.pid)
    window.screenshot("appearance-burst")

    lines = window.desktop_settings_applied()[heard:]
    schemes = [scheme for scheme in (next((s for s in SCHEMES if s in line), None)
                                     for line in lines) if scheme]
    assert schemes and schemes[-1] == "the dark appearance", schemes[-5:]
    assert all(a != b for a, b in zip(schemes, schemes[1:])), "a line that changed nothing"
    assert len(schemes) <= SIGNALS + 1, len(schemes)
    assert after - before <= 5 * 1024, "resident %d kB before, %d kB after" % (before, after)
    print("%d signals, %d applied; resident %d kB before, %d kB after" % (
        SIGNALS + 1, len(schemes), before, after))


sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        portal=lambda: sw.FakePortal({APPEARANCE: {"color-scheme": GLib.Variant("u", 2)},
                                      INTERFACE: {"enable-animations": GLib.Variant("b", True)}}))
