"""A settings portal that the test's session bus starts when a program first asks for it, as a
desktop's installed portal is started (sorvane_window.activated_portal() gives its command):
publishes the org.freedesktop.appearance color-scheme given as its argument until the bus
ends."""

import os
import sys

# The bus gives the services it starts its address under this name.
os.environ.setdefault("DBUS_SESSION_BUS_ADDRESS", os.environ.get("DBUS_STARTER_ADDRESS", ""))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gi.repository import GLib  # noqa: E402

import sorvane_window as sw  # noqa: E402

portal = sw.FakePortal({"org.freedesktop.appearance":
                        {"color-scheme": GLib.Variant("u", int(sys.argv[1]))}})
portal.serve_until_the_bus_ends()
