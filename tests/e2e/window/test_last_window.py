"""The Settings window is a window of its own: closing the main window while Settings is open
leaves the application running, and closing Settings then ends it; the other way round, closing
Settings leaves the main window, and closing that ends the application. (The system monitor
setting is off, so the last window to close ends the process.)"""

import ctypes
import ctypes.util
import os


import sorvane_window as sw


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def close(window, title):
    """Closes a window the way a window manager's close button does: it asks the application
    with WM_DELETE_WINDOW (the virtual display has no window manager)."""
    identifier = int(window.x_window(title))
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(os.environ["DISPLAY"].encode())
    if not display:
        raise sw.Failure("cannot open the display")
    event = _Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = identifier
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, identifier, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def open_settings(window):
    window.trigger_menu_item("Velvoro", "Settings…")
    settings = window.find("frame", "General")
    window.wait_for(lambda: window.is_showing(settings), "the Settings window")
    return settings


def ended(window):
    window.wait_for(lambda: window.process.poll() is not None, "the application ended")
    if window.process.returncode != 0:
        raise sw.Failure("sorvane ended with status %d" % window.process.returncode)


def test(window):
    # The main window first: Settings stays, and the application with it.
    window.find("list item", "Smart Care")
    settings = open_settings(window)
    close(window, "Velvoro")
    window.wait_for(lambda: not window.is_showing(window.frame), "the main window closed")
    sound = window.find("check box", "Play sound effects", root=settings)
    window.toggle(sound)
    window.wait_for(lambda: window.settings().get("Sorvane.SoundEffects") is False,
                    "Settings still at work")
    assert window.process.poll() is None
    close(window, "General")
    ended(window)

    # Settings first: the main window stays; closing it ends the application.
    log_path = os.path.join(os.path.dirname(window.home), "second-start.log")
    with open(log_path, "wb") as log:
        again = sw.Window([sw.executable()], window.environment, log)
        try:
            again.find("list item", "Smart Care")
            open_settings(again)
            close(again, "General")
            again.wait_for(lambda: again.find_or_none("frame", "General") is None,
                           "the Settings window closed")
            assert again.is_showing(again.frame)
            again.press(again.find("list item", "Protection"))
            again.wait_for(lambda: again.is_selected(again.find("list item", "Protection")),
                           "the main window still at work")
            assert again.process.poll() is None
            close(again, "Velvoro")
            ended(again)
        finally:
            again.kill()


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, quit=False)
