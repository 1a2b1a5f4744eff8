"""A desktop whose settings portal takes the question and never answers does not hold up the
window: it opens after the portal's short wait, with the desktop's own palette as where no portal
runs, although the portal would have said dark. (The question is asked once more without waiting,
for a portal that is only slow.)"""

from gi.repository import GLib

import sorvane_window as sw


def test(window):
    window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the desktop's own palette")
    assert set(window.portal.questions) == {"ReadAll"}, window.portal.questions


sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        portal=lambda: sw.FakePortal(
            {"org.freedesktop.appearance": {"color-scheme": GLib.Variant("u", 1)}},
            answers=False))
