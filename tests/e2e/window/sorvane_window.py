"""Drives the real `sorvane` window the way a screen reader does, through its accessibility tree
over AT-SPI, on a private X server and session bus.

A test is a Python file beside this one that runs under Debian's /usr/bin/python3:

    import sorvane_window as sw

    def test_something(window):
        window.press(window.find("list item", "Protection"))
        window.wait_for(lambda: window.find_or_none("label", "Protection"), "the title")

    sw.main(test_something, settings={"Sorvane.OnboardingComplete": True})

main() gives every run its own runtime folder, X server, session bus (and with it the
accessibility bus), fixture home and settings; starts sorvane with accessibility on; runs the
test with the Window; quits the window through its Quit menu item and checks that the process
ended cleanly; and removes everything it made. See README.md.
"""

import os
import plistlib
import shlex
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import traceback

POLL = 0.01
# How long a wait for an effect lasts before the test calls it a hang. Every wait is for what
# the window has done, never for a time, and none counts on it happening quickly: on a busy
# machine the first window alone can take many seconds.
DEFAULT_TIMEOUT = 300.0
# The sidebar's destinations by name, the groups that open onto the cleaning categories, every one
# of them in sidebar order, and the screens whose title is not their destination's name (the start
# of the title they publish).
DESTINATIONS = ["Smart Care", "Protection", "Performance", "Uninstaller", "App Updates",
                "Leftovers", "Space Explorer", "Duplicate Finder", "Similar Photos"]
GROUPS = {"Cleanup": ["System Junk", "User Cache", "Mail Files", "Trash Bins",
                      "Large & Old Files"],
          "Developer Cleanup": ["AI Apps", "Xcode Junk", "Brew Cache", "Node Cache",
                                "Docker Cache"]}
EVERY_DESTINATION = DESTINATIONS + [c for categories in GROUPS.values() for c in categories]
TITLES = {"Uninstaller": "Installed Apps (", "Leftovers": "Orphaned Files ("}
SCREEN = "1280x800x24"


# Roles of elements whose children are rows: searches do not walk into them.
LISTS = ("list", "table", "tree table")


def _name(node):
    try:
        return node.name
    except Exception:
        return None


class Failure(Exception):
    pass


def _wait(predicate, what, timeout=DEFAULT_TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(POLL)


def _displays_in_use():
    """Display numbers whose socket is taken, also by servers whose lock file another mount
    namespace hides (the abstract socket names are shared by the whole network namespace)."""
    used = set()
    try:
        with open("/proc/net/unix") as table:
            for line in table:
                marker = line.rfind("/tmp/.X11-unix/X")
                if marker >= 0:
                    digits = line[marker + len("/tmp/.X11-unix/X"):].strip()
                    if digits.isdigit():
                        used.add(int(digits))
    except OSError:
        pass
    return used


class Display:
    """A private X server with its own authority file, on the first free display number."""

    def __init__(self, folder):
        self.authority = os.path.join(folder, "Xauthority")
        cookie = os.urandom(16).hex()
        open(self.authority, "wb").close()
        in_use = _displays_in_use()
        for number in range(200 + os.getpid() % 500, 1400):
            if number in in_use or os.path.exists("/tmp/.X%d-lock" % number):
                continue
            subprocess.run(["xauth", "-q", "-f", self.authority, "add", ":%d" % number, ".", cookie],
                           check=True)
            read, write = os.pipe()
            self.process = subprocess.Popen(
                ["Xvfb", ":%d" % number, "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset",
                 "-auth", self.authority, "-displayfd", str(write)],
                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write)
            ready = os.read(read, 64)
            # Kept open while the server runs: a server that writes there again must not die of
            # a closed pipe.
            self._ready_pipe = read
            if ready.strip() == str(number).encode() and self._accepts(number):
                self.name = ":%d" % number
                return
            # The number was taken after all, or the server does not answer on it: next one.
            self.close()
        raise Failure("no free X display number")

    def _accepts(self, number):
        """The server answers on its socket (abstract or file) while it runs."""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while time.monotonic() < deadline and self.process.poll() is None:
            for address in ("\0/tmp/.X11-unix/X%d" % number, "/tmp/.X11-unix/X%d" % number):
                probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                try:
                    probe.connect(address)
                    return True
                except OSError:
                    pass
                finally:
                    probe.close()
            time.sleep(POLL)
        return False

    def close(self):
        self.process.terminate()
        self.process.wait()
        os.close(self._ready_pipe)


_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <servicedir>%s</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SessionBus:
    """A private session bus whose socket lies in the test's folder (so that a process in a
    Mac-like root, where the folder is bound at the same path, reaches it too). Of the desktop's
    services it starts only the accessibility bus (when first asked for), unless `keyring`: then
    every service of the desktop's session, the Secret Service among them. `services` ({bus
    name: command}) are installed on a bus without the desktop's: started by the bus when a
    program first asks for them."""

    def __init__(self, folder, environment, keyring=False, services=None):
        command = ["dbus-daemon", "--nofork", "--print-address=1", "--nopidfile",
                   "--address=unix:path=" + os.path.join(folder, "session-bus")]
        if keyring:
            if services:
                raise Failure("a bus with the desktop's services takes no services of a test")
            command.append("--session")
        else:
            folder_of_services = os.path.join(folder, "bus-services")
            os.makedirs(folder_of_services)
            shutil.copy("/usr/share/dbus-1/services/org.a11y.Bus.service", folder_of_services)
            # Installed, not running: the bus starts each when a program first asks for it.
            for name, service_command in (services or {}).items():
                with open(os.path.join(folder_of_services, name + ".service"), "w") as file:
                    file.write("[D-BUS Service]\nName=%s\nExec=%s\n"
                               % (name, " ".join(shlex.quote(part) for part in service_command)))
            services = folder_of_services
            config = os.path.join(folder, "session-bus.conf")
            with open(config, "w") as file:
                file.write(_BUS_CONFIG % services)
            command.append("--config-file=" + config)
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, env=environment)
        self.address = self.process.stdout.readline().decode().strip()
        if not self.address:
            raise Failure("the session bus did not start")

    def close(self):
        self.process.terminate()
        self.process.wait()


class Window:
    """The running sorvane and its accessibility tree."""

    def __init__(self, command, environment, log):
        self._log = log
        self.process = subprocess.Popen(command, env=environment, stdout=log,
                                        stderr=subprocess.STDOUT)
        import pyatspi
        self._pyatspi = pyatspi
        self.app = _wait(self._application, "the application in the accessibility tree")
        self.frame = _wait(lambda: self.find_or_none("frame", "Velvoro", root=self.app,
                                                     shallow=True),
                           "the window")

    def _application(self):
        if self.process.poll() is not None:
            if self.process.returncode == 77:
                raise Skipped("mount namespaces are not permitted here")
            raise Failure("sorvane ended before its window appeared (status %d)"
                          % self.process.returncode)
        return self._application_holding_a_window(lambda pid: pid == self.process.pid)

    def _application_holding_a_window(self, chosen, name=None):
        """The accessible application (named `name`, if given) of a process `chosen(pid)` accepts
        that holds a window. Another toolkit loaded into the same process (GTK, through a platform
        theme) registers an application of its own with the same process id, which holds none."""
        desktop = self._pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is None or not chosen(app.get_process_id()):
                    continue
                if name is not None and app.name != name:
                    continue
                if any(app.getChildAtIndex(i) is not None and
                       app.getChildAtIndex(i).getRoleName() == "frame"
                       for i in range(app.childCount)):
                    return app
            except Exception:
                continue
        return None

    def applications_of_process(self):
        """Every accessible application registered with this process's id."""
        found = []
        desktop = self._pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    found.append(app)
            except Exception:
                continue
        return found

    # ---- finding ----

    def _walk(self, root, descend=lambda node, role: True):
        """(element, role name) of `root` and the elements under it, depth first in tree order;
        an element's children are visited when `descend(element, role)` is true. Elements that
        go away while they are read are left out."""
        stack = [root]
        while stack:
            node = stack.pop()
            try:
                role = node.getRoleName()
                children = ([node.getChildAtIndex(i) for i in range(node.childCount)]
                            if descend(node, role) else [])
            except Exception:
                continue
            yield node, role
            stack.extend(reversed([c for c in children if c is not None]))

    def find_or_none(self, role, name, root=None, shallow=False):
        """The first element with this role name ("push button", "list item", "label", …) and
        accessible name, searched depth first; lists and tables are not walked into."""
        root = root or self.app

        def descend(node, found):
            if node is root:
                return True
            return found not in LISTS and not (shallow and found == "frame")
        for node, found in self._walk(root, descend):
            if found == role and _name(node) == name:
                return node
        return None

    def find(self, role, name, root=None, timeout=DEFAULT_TIMEOUT):
        try:
            return _wait(lambda: self.find_or_none(role, name, root),
                         'a %s named "%s"' % (role, name), timeout)
        except Failure as failure:
            # Say what the window showed instead, so a failure read later points at its cause.
            windows = ["%s \"%s\"" % (found, _name(node)) for node, found in
                       self._walk(self.app, lambda node, found: node is self.app)
                       if node is not self.app]
            raise Failure("%s; the application's windows: %s" % (failure, ", ".join(windows)
                                                                  or "none"))

    def find_all(self, role, root=None):
        """Every element with this role, in tree order, by one walk (lists and tables are not
        walked into)."""
        root = root or self.app
        return [node for node, found in
                self._walk(root, lambda node, found: node is root or found not in LISTS)
                if found == role]

    def names(self, role, root=None):
        """The names of every element with this role, in tree order (for messages and checks)."""
        return [node.name for node in self.find_all(role, root)]

    # ---- acting ----

    def _action(self, node, names):
        action = node.queryAction()
        available = [action.getName(index) for index in range(action.nActions)]
        for name in names:
            for index, offered in enumerate(available):
                if offered.lower() == name:
                    action.doAction(index)
                    return
        raise Failure("%s offers the actions %s, none of %s" % (node.name, available, names))

    def press(self, node):
        self._action(node, ("press", "click", "activate"))

    def toggle(self, node):
        self._action(node, ("toggle", "press", "click"))

    def act(self, node, name):
        """Runs the element's action of this name ("increase", "decrease", …)."""
        self._action(node, (name,))

    def trigger_menu_item(self, menu, item):
        """Runs an item of a menu of the menu bar (its action, as a screen reader does) without
        opening the menu."""
        title = self.find("menu item", menu, root=self.find_role("menu bar"))
        self.press(self.find("menu item", item, root=title))

    def find_role(self, role, root=None, timeout=DEFAULT_TIMEOUT):
        """The first element with this role, whatever its name."""
        def first():
            return next((node for node, found in self._walk(root or self.app)
                         if found == role), None)
        return _wait(first, "a %s" % role, timeout)

    def key(self, keys):
        """Sends keys to the window with xdotool ("ctrl+shift+u", "Down")."""
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True,
                       env=os.environ)

    def x_window(self, title):
        """The X window of the application's shown window titled `title`, as a decimal string."""
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "^%s$" % title],
                               capture_output=True, text=True).stdout.split()
        if len(found) != 1:
            raise Failure("one X window named %s, not %s" % (title, found))
        return found[0]

    def x_property(self, title, name):
        """What xprop reads of the property `name` of the shown window titled `title`."""
        return subprocess.run(["xprop", "-id", self.x_window(title), name], capture_output=True,
                              text=True, check=True).stdout

    def activate(self, frame):
        """Gives the keyboard to a window of the application (a frame or a dialog), as a window
        manager does when a person clicks it; the virtual display has none, and a window's
        shortcuts (Ctrl+,, Escape) work only while it is active."""
        subprocess.run(["xdotool", "windowfocus", self.x_window(frame.name)], check=True,
                       env=os.environ)
        _wait(lambda: frame.getState().contains(self._pyatspi.STATE_ACTIVE),
              "the window %s active" % frame.name)

    def click(self, node):
        """A person's mouse click in the middle of an element, found by its extents."""
        box = node.queryComponent().getExtents(self._pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1"], check=True, env=os.environ)

    def actions(self, node):
        """The names of an element's actions."""
        try:
            action = node.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(index) for index in range(action.nActions)]

    # ---- reading ----

    def is_selected(self, node):
        return node.getState().contains(self._pyatspi.STATE_SELECTED)

    def is_checked(self, node):
        return node.getState().contains(self._pyatspi.STATE_CHECKED)

    def is_showing(self, node):
        return node.getState().contains(self._pyatspi.STATE_SHOWING)

    def is_gone(self, role, name, root=None):
        """True when no element of this role and name shows (one look: a wait for a closing
        sheet must not wait for the element it expects to go)."""
        node = self.find_or_none(role, name, root)
        try:
            return node is None or not self.is_showing(node)
        except Exception:
            return True  # it went away while it was read

    def text(self, node):
        try:
            text = node.queryText()
            return text.getText(0, text.characterCount)
        except NotImplementedError:
            return node.name

    def is_expanded(self, node):
        return node.getState().contains(self._pyatspi.STATE_EXPANDED)

    def is_focused(self, node):
        return node.getState().contains(self._pyatspi.STATE_FOCUSED)

    def focused(self):
        """The element that holds the keyboard focus (a list, not its row), or None."""
        def descend(node, role):
            return node is self.app or (self.is_showing(node) and role not in LISTS)
        for node, _ in self._walk(self.app, descend):
            try:
                if node is not self.app and self.is_showing(node) and self.is_focused(node):
                    return node
            except Exception:
                continue
        return None

    def rows(self, node):
        """The row elements of a list or table (its first column)."""
        table = node.queryTable()
        return [table.getAccessibleAt(row, 0) for row in range(table.nRows)]

    def children(self, node):
        return [node.getChildAtIndex(i) for i in range(node.childCount)]

    def table(self, node):
        """The rows of a list or table, each a list of its cells' names."""
        table = node.queryTable()
        return [[table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
                for row in range(table.nRows)]

    def wait_for(self, predicate, what, timeout=DEFAULT_TIMEOUT):
        return _wait(predicate, what, timeout)

    def screenshot(self, name):
        """Saves the whole screen as <name>.png in the folder of screenshots (for people to look
        at; assert on the tree, not on pixels)."""
        folder = os.environ.get("SORVANE_WINDOW_SHOTS") or os.path.join(
            os.environ.get("SORVANE_TEST_BINARY_DIR", "."), "window-shots")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name + ".png")
        subprocess.run(["import", "-window", "root", path], check=True, env=os.environ)
        return path

    def output(self):
        """What the process wrote to its standard output and error so far."""
        self._log.flush()
        with open(self._log.name, encoding="utf-8", errors="replace") as file:
            return file.read()

    def log_lines(self):
        """The application log so far, one (level, source, message) per line."""
        if not os.path.exists(self.log_file):
            return []
        with open(self.log_file, encoding="utf-8", errors="replace") as file:
            return [tuple(line.rstrip("\n").split("\t", 2)) for line in file if line.strip()]

    def desktop_settings_applied(self):
        """The log's lines of the desktop's settings the window put into force after its start,
        one a change, their messages."""
        return [line[-1] for line in self.log_lines()
                if line[-1].startswith("The desktop's settings now in force: ")]

    def settings(self):
        """The settings store's content now (in a Mac-like root, as the running process sees
        it)."""
        if self.root:
            path = "/proc/%d/root%s/.config/sorvane/com.sorvane.app.plist" % (self.process.pid,
                                                                             MAC_HOME)
        else:
            path = os.path.join(self.home, ".config", "sorvane", "com.sorvane.app.plist")
        if not os.path.exists(path):
            return {}
        with open(path, "rb") as file:
            return plistlib.load(file)

    # ---- alerts ----

    def alert(self, text, timeout=DEFAULT_TIMEOUT):
        """The open alert (or confirmation) that shows a label with this text: its title or its
        message."""
        label = self.find("label", text, timeout=timeout)
        node = label
        while node is not None and node.getRoleName() not in ("alert", "dialog"):
            node = node.parent
        if node is None:
            raise Failure('the label "%s" is in no alert' % text)
        return node

    def alert_texts(self, alert):
        """The texts an alert shows (its labels, as a screen reader reads them), in order."""
        return [name for name in self.names("label", alert) if name]

    def is_default(self, node):
        return node.getState().contains(self._pyatspi.STATE_IS_DEFAULT)

    def refuse_by_keys(self, open_confirmation, title, unchanged):
        """Return, then Escape, on a confirmation that removes, moves to the Trash or upgrades:
        `open_confirmation()` opens it (titled `title`); Cancel must be its focused and default
        button, each key must close it, and `unchanged()` (which raises or returns False when
        something changed) must hold afterwards."""
        for key in ("Return", "Escape"):
            open_confirmation()
            alert = self.alert(title)
            cancel = self.find("push button", "Cancel", root=alert)
            self.wait_for(lambda: self.is_focused(cancel) and self.is_default(cancel),
                          'Cancel focused and the default of "%s"' % title)
            self.key(key)
            self.wait_for(lambda: self.find_or_none("label", title) is None,
                          '"%s" closed by %s' % (title, key))
            if unchanged() is False:
                raise Failure('%s on "%s" changed something' % (key, title))

    # ---- ending ----

    def quit(self, timeout=DEFAULT_TIMEOUT, item="Quit Velvoro"):
        """Quits through "Velvoro ▸ Quit Velvoro" (or the item as a translated window names it)
        and returns the exit status."""
        self.trigger_menu_item("Velvoro", item)
        deadline = time.monotonic() + timeout
        while self.process.poll() is None:
            if time.monotonic() > deadline:
                raise Failure("sorvane did not end after Quit")
            time.sleep(POLL)
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()

    def relaunched(self, timeout=DEFAULT_TIMEOUT):
        """The instance that took this one's place ("Relaunch Now"): waits for this process to end
        and for another sorvane to show its window, and returns that one as a Window. The caller
        ends it (quit() or kill())."""
        _wait(lambda: self.process.poll() is not None, "the first instance to end", timeout)
        old = self.process.pid

        app = _wait(lambda: self._application_holding_a_window(lambda pid: pid != old, "Velvoro"),
                    "the relaunched instance in the accessibility tree", timeout)
        window = Window.__new__(Window)
        window.__dict__.update(self.__dict__)
        window.process = _Adopted(app.get_process_id())
        window.app = app
        window.frame = _wait(lambda: window.find_or_none("frame", "Velvoro", root=app,
                                                         shallow=True),
                             "the relaunched window")
        return window


class _Adopted:
    """A sorvane this script did not start itself (a relaunched one), followed by its pid."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        if self.returncode is None and not os.path.exists("/proc/%d" % self.pid):
            self.returncode = 0  # not our child: its status cannot be read
        if self.returncode is None:
            with open("/proc/%d/stat" % self.pid) as stat:
                if stat.read().rsplit(")", 1)[1].split()[0] == "Z":
                    self.returncode = 0
        return self.returncode

    def send_signal(self, number):
        try:
            os.kill(self.pid, number)
        except ProcessLookupError:
            pass

    def wait(self):
        _wait(lambda: self.poll() is not None, "the relaunched instance to end")


# The roles of elements a person operates, and whether one must offer an action besides
# SetFocus (a text field, a label whose text can be selected or a list is used by focusing it;
# the rows of a list are its controls).
CONTROL_ROLES = {
    "push button": True, "toggle button": True, "check box": True, "radio button": True,
    "page tab": True, "list item": True, "table cell": True, "menu item": True,
    "check menu item": True, "radio menu item": True, "combo box": True, "link": True,
    "spin button": False, "slider": False, "text": False, "password text": False,
    "entry": False, "label": False, "list": False, "table": False, "tree table": False,
}


def accessibility_offenders(window, root, rows=40):
    """What a screen reader cannot use under `root`: every shown element that takes the focus or
    offers an action must have a name (one without a doubled blank, the trace of a "&" read as a
    mnemonic), a role that says what it is (CONTROL_ROLES) and, while enabled, an action that
    does what a click does. Lists are walked into for their first `rows` rows; a combo box's
    popup list, scroll bars (the toolkit's own, moved by their scroll area) and progress bars
    (which show a value; their Increase and Decrease come with any value) are left out.
    Returns one line per offender."""
    pyatspi = window._pyatspi
    offenders = []
    stack = [(root, "")]
    while stack:
        node, where = stack.pop()
        try:
            role = node.getRoleName()
            name = node.name or ""
            state = node.getState()
            if node is not root and not state.contains(pyatspi.STATE_SHOWING):
                continue
            if role in ("scroll bar", "progress bar"):
                continue
            actions = [a for a in window.actions(node) if a != "SetFocus"]
            if state.contains(pyatspi.STATE_FOCUSABLE) or actions:
                label = '%s "%s" (in %s)' % (role, name, where or "the window")
                if not name.strip():
                    offenders.append(label + ": no name")
                elif "  " in name:
                    offenders.append(label + ": a doubled blank, as a stripped \"&\" leaves")
                if role not in CONTROL_ROLES:
                    offenders.append(label + ": a role that says nothing")
                elif (CONTROL_ROLES[role] and not actions and
                      state.contains(pyatspi.STATE_ENABLED)):
                    offenders.append(label + ": no action")
            if role == "combo box":
                continue
            count = node.childCount
            if role in ("list", "table", "tree table"):
                count = min(count, rows)
            inner = name or where
            children = [node.getChildAtIndex(i) for i in range(count)]
        except Exception as error:  # an element that went away while it was read
            offenders.append("%s: %s" % (where, error))
            continue
        stack.extend(reversed([(c, inner) for c in children if c is not None]))
    return offenders


class _FakeService:
    """A service of the desktop, faked on the test's session bus: one object at `PATH` with the
    interface `INTERFACE` (D-Bus introspection XML) under the bus name `NAME`, served from a thread
    of its own; `_call` answers its methods. Subclasses set the three and call `_serve()`."""

    def _serve(self, what):
        from gi.repository import Gio, GLib
        self._GLib = GLib
        self._ready = threading.Event()
        self._context = GLib.MainContext.new()
        self._loop = GLib.MainLoop.new(self._context, False)

        def serve():
            self._context.push_thread_default()
            # A connection of its own, closed when the service stops: its bus name goes with it,
            # as a desktop service's does when it ends.
            self._bus = Gio.DBusConnection.new_for_address_sync(
                Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION, None),
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            # A bus that ends ends the service too.
            self._bus.connect("closed", lambda *_: self._loop.quit())
            info = Gio.DBusNodeInfo.new_for_xml(self.INTERFACE).interfaces[0]
            self._bus.register_object(self.PATH, info, self._call, self._property, None)
            Gio.bus_own_name_on_connection(self._bus, self.NAME, Gio.BusNameOwnerFlags.NONE,
                                           lambda *_: self._ready.set(), None)
            self._loop.run()

        self._thread = threading.Thread(target=serve, daemon=True)
        self._thread.start()
        if not self._ready.wait(15):
            raise Failure("the fake %s did not get its bus name" % what)

    def _property(self, connection, sender, path, interface, name):
        return None

    def _in_service_thread(self, action, what):
        """Runs `action()` on the service's own thread and waits until it has run."""
        done = threading.Event()

        def run(*_):
            action()
            done.set()
            return False

        source = self._GLib.idle_source_new()
        source.set_callback(run)
        source.attach(self._context)
        if not done.wait(15):
            raise Failure("the fake service did not %s" % what)

    def _stopping(self):
        """What the service does on its thread before it ends."""

    def serve_until_the_bus_ends(self):
        """For a service the bus started (see `bus_services` of main()): returns when the bus
        has gone."""
        self._thread.join()

    def stop(self):
        def end():
            self._stopping()
            self._bus.close_sync(None)
            self._loop.quit()

        self._in_service_thread(end, "stop")
        self._thread.join(15)


class FakeFileManager(_FakeService):
    """org.freedesktop.FileManager1 on the test's session bus: records the URIs it is asked to
    show."""

    NAME = "org.freedesktop.FileManager1"
    PATH = "/org/freedesktop/FileManager1"
    INTERFACE = """<node><interface name="org.freedesktop.FileManager1">
        <method name="ShowItems"><arg type="as" direction="in"/><arg type="s" direction="in"/>
        </method></interface></node>"""

    def __init__(self):
        self.shown = []
        self._serve("file manager")

    def _call(self, connection, sender, path, interface, method, parameters, invocation):
        self.shown.append(list(parameters.unpack()[0]))
        invocation.return_value(None)


class FakePortal(_FakeService):
    """The desktop's settings portal (org.freedesktop.portal.Desktop, interface
    org.freedesktop.portal.Settings) on the test's session bus, publishing `settings`
    ({namespace: {key: GLib.Variant}}); `change()` changes one and signals it as the portal does.
    With `answers=False` it takes every question and never answers."""

    NAME = "org.freedesktop.portal.Desktop"
    PATH = "/org/freedesktop/portal/desktop"
    INTERFACE = """<node><interface name="org.freedesktop.portal.Settings">
        <method name="ReadAll"><arg type="as" direction="in"/>
          <arg type="a{sa{sv}}" direction="out"/></method>
        <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/>
          <arg type="v" direction="out"/></method>
        <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/>
          <arg type="v" direction="out"/></method>
        <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
        <property name="version" type="u" access="read"/>
        </interface></node>"""

    def __init__(self, settings, answers=True):
        self.settings = {group: dict(values) for group, values in settings.items()}
        self.answers = answers
        self.questions = []
        self._held = []
        self._serve("portal")

    def _property(self, connection, sender, path, interface, name):
        return self._GLib.Variant("u", 2)

    @staticmethod
    def _matches(group, patterns):
        return any(group == p or (p.endswith("*") and group.startswith(p[:-1]))
                   for p in patterns)

    def _call(self, connection, sender, path, interface, method, parameters, invocation):
        GLib = self._GLib
        self.questions.append(method)
        if not self.answers:
            self._held.append(invocation)
            return
        arguments = parameters.unpack()
        if method == "ReadAll":
            answer = {group: values for group, values in self.settings.items()
                      if self._matches(group, arguments[0])}
            invocation.return_value(GLib.Variant("(a{sa{sv}})", (answer,)))
            return
        value = self.settings.get(arguments[0], {}).get(arguments[1])
        if value is None:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")
        elif method == "Read":
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
        else:
            invocation.return_value(GLib.Variant("(v)", (value,)))

    def change(self, group, key, value):
        """Sets one setting and emits SettingChanged for it, as the portal does."""
        self.burst(group, key, [value])

    def burst(self, group, key, values):
        """Sets one setting to each of `values` in turn, signalling every change, as fast as the
        service's thread can send them; returns once the last is sent."""
        def emit():
            for value in values:
                self.settings.setdefault(group, {})[key] = value
                self._bus.emit_signal(None, self.PATH, "org.freedesktop.portal.Settings",
                                      "SettingChanged",
                                      self._GLib.Variant("(ssv)", (group, key, value)))
            self._bus.flush_sync(None)

        self._in_service_thread(emit, "signal the changes")

    def _stopping(self):
        # Questions still held get an error.
        for invocation in self._held:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.Failed", "stopped")
        self._held.clear()


class SettingsManager:
    """An X settings manager on the test's display (xsettingsd, publishing settings as the settings
    daemons of XFCE, MATE and Cinnamon do) that publishes `lines` ('Net/ThemeName "Adwaita"', in
    its configuration file `config`) once it runs; `publish()` replaces the lines and has it
    reload them (SIGHUP), `stop()` ends it, as a settings daemon that quits."""

    def __init__(self, config, lines):
        self.config = config
        self._write(lines)
        self.process = subprocess.Popen(["xsettingsd", "-c", config], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()
        _wait(lambda: self._said("Took ownership of selection"), "the settings manager")

    def _write(self, lines):
        with open(self.config, "w") as file:
            file.write("".join(line + "\n" for line in lines))

    def _read(self):
        for line in self.process.stderr:
            self.lines.append(line)

    def _said(self, text):
        return any(text in line for line in self.lines) or self.process.poll() is not None

    def publish(self, lines):
        self._write(lines)
        self.process.send_signal(signal.SIGHUP)

    def stop(self):
        self.process.terminate()
        self.process.wait()


def activated_portal(color_scheme):
    """The command of a settings portal for `bus_services`, started by the bus when a program
    first asks for it: a FakePortal whose org.freedesktop.appearance color-scheme is the number
    `color_scheme`, until the bus ends."""
    return ["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                             "activated_portal.py"), str(color_scheme)]


class Tray:
    """A system tray on the test's display (trayer, a panel with an X tray), for as long as it
    runs; `stop()` ends it as a panel that quits."""

    def __init__(self):
        self.process = subprocess.Popen(["trayer", "--edge", "top", "--align", "right",
                                         "--widthtype", "request", "--height", "24",
                                         "--SetDockType", "true"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _wait(lambda: subprocess.run(["xdotool", "search", "--classname", "trayer"],
                                     capture_output=True).returncode == 0, "the tray")

    def stop(self):
        self.process.terminate()
        self.process.wait()

    @staticmethod
    def icon(window):
        """The window's icon in a tray: its small square window, as (X window id, centre);
        None while it has none."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(window.process.pid)], capture_output=True, text=True).stdout
        for identifier in found.split():
            shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", identifier],
                                   capture_output=True, text=True).stdout
            values = dict(line.split("=", 1) for line in shape.split())
            width, height = int(values["WIDTH"]), int(values["HEIGHT"])
            if width == height and 8 <= width <= 64:
                return identifier, (int(values["X"]) + width // 2, int(values["Y"]) + height // 2)
        return None


_bus_connection = None


def bus_call(destination, path, interface, method, parameters=None):
    """Calls a method on the test's session bus without starting any service and returns the
    values of its reply as a tuple, or None for an error (a name nobody owns, say)."""
    global _bus_connection
    from gi.repository import Gio, GLib
    if _bus_connection is None or _bus_connection.is_closed():
        # A connection of its own: the shared one would end this process when the bus ends.
        _bus_connection = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        return _bus_connection.call_sync(destination, path, interface, method, parameters, None,
                                         Gio.DBusCallFlags.NO_AUTO_START, -1, None).unpack()
    except GLib.Error:
        return None


def bus_name_process(name):
    """The process id of the bus name's owner (a well-known or a unique name), None while
    nobody owns it."""
    from gi.repository import GLib
    reply = bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))
    return reply[0] if reply else None


def process_command(pid):
    """The command line of the process `pid`, its arguments one a list item."""
    with open("/proc/%d/cmdline" % pid, "rb") as file:
        return [part.decode(errors="replace") for part in file.read().split(b"\0") if part]


def answers_clicks(window):
    """A person's clicks on two sidebar rows take the window to their screens and back: it
    answers, and has drawn whatever came before them."""
    window.click(window.find("list item", "Protection"))
    window.find("push button", "Camera")
    window.click(window.find("list item", "Smart Care"))
    window.find("push button", "Scan this Mac")


def monitor_popover_shown(window):
    """Whether the tray monitor's popover is open: its "Quit Velvoro" button shows."""
    quit_button = window.find_or_none("push button", "Quit Velvoro")
    return quit_button is not None and window.is_showing(quit_button)


def click_at(point):
    """A person's mouse click at a point of the screen."""
    subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"],
                   check=True)


class RecordingPrograms:
    """Fake programs, in `folder`/bin (put it first on PATH), that write down the arguments they
    were started with; `started(name)` reads them back once a start is complete."""

    def __init__(self, folder, names):
        self.bin = os.path.join(folder, "bin")
        self.records = os.path.join(folder, "started")
        os.makedirs(self.bin)
        os.makedirs(self.records)
        for name in names:
            script = os.path.join(self.bin, name)
            record = os.path.join(self.records, name)
            with open(script, "w") as file:
                # Written whole, then renamed: a record is read only once it is complete. The
                # environment goes first, beside it.
                file.write('#!/bin/sh\nenv -0 > "{0}.environment"\n: > "{0}.part"\n'
                           'for argument in "$@"; do printf "%s\\n" "$argument" >> "{0}.part"; '
                           'done\nmv "{0}.part" "{0}"\n'.format(record))
            os.chmod(script, 0o755)

    def started(self, name):
        """The arguments `name` was started with, one a line; None while it has not been."""
        path = os.path.join(self.records, name)
        if not os.path.exists(path):
            return None
        with open(path) as file:
            return file.read().splitlines()

    def environment(self, name):
        """The environment `name` was started with, once its start is complete, without what the
        shell of the fake program adds itself."""
        with open(os.path.join(self.records, name + ".environment"), "rb") as file:
            return {k: v for k, v in environment_of(file.read()).items()
                    if k not in ("PWD", "OLDPWD", "SHLVL", "_")}

    def names_started(self):
        return sorted(name for name in os.listdir(self.records)
                      if not name.endswith((".part", ".environment")))


def screen_picture():
    """The whole screen, as rows of RGB bytes."""
    return subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                          capture_output=True, check=True).stdout


def picture_area(picture, box):
    """The pixels of `box` (an element's extents, clipped to the screen) in a screen_picture():
    for the few pixel checks worth making, such as focus that a person can see."""
    width, height = (int(side) for side in SCREEN.split("x")[:2])
    left, top = max(box.x, 0), max(box.y, 0)
    right, bottom = min(box.x + box.width, width), min(box.y + box.height, height)
    return b"".join(picture[3 * (row * width + left):3 * (row * width + right)]
                    for row in range(top, bottom))


def screen_pixel(x, y):
    """The screen's pixel at (x, y), as (r, g, b)."""
    data = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y),
                           "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return tuple(data[:3])


def shade(pixel):
    """"dark" or "light" for a background pixel of the window, None for one between the two."""
    lightness = (max(pixel) + min(pixel)) / 2
    return "dark" if lightness < 100 else "light" if lightness > 180 else None


def sidebar_shade(window, frame=None):
    """"dark" or "light": the main window's sidebar background, read from the screen at the
    window's leading edge beside a sidebar row."""
    frame = frame or window.frame
    row = window.find("list item", "Protection")
    box = frame.queryComponent().getExtents(window._pyatspi.DESKTOP_COORDS)
    line = row.queryComponent().getExtents(window._pyatspi.DESKTOP_COORDS)
    return shade(screen_pixel(box.x + 2, line.y + line.height // 2))


def through_introduction(window):
    """Walks the first-run introduction from its first page to its last through the bar's
    buttons and returns the "Start" button. On a desktop without a privacy gate the permission
    page finds access and moves on by itself; otherwise "Continue" moves on."""
    window.find("label", "Reclaim your Mac")
    window.press(window.find("push button", "Next"))
    window.find("label", "What's inside")
    window.press(window.find("push button", "Next"))
    # A page that finds access moves on by itself, maybe before a look sees "Permission
    # granted": the last page showing counts too.
    window.wait_for(lambda: window.find_or_none("label", "Permission granted") or
                    window.find_or_none("label", "One permission, then we're done") or
                    not window.is_gone("push button", "Start"),
                    "the permission page")
    if window.find_or_none("label", "One permission, then we're done"):
        window.press(window.find("push button", "Continue"))
    start = window.find("push button", "Start")
    window.wait_for(lambda: window.is_showing(start), "the introduction's last page")
    return start


def scan_cleanup_category(window, category, items):
    """Opens the review of a category of the Cleanup group, scans it from there and returns its
    list once it shows all of its `items` items."""
    window.toggle(window.find("push button", "Cleanup"))
    row = window.find("list item", category)
    window.press(row)
    window.wait_for(lambda: window.is_selected(row), "%s selected" % category)
    window.press(window.find("push button", "Scan this category"))
    window.find("label", "%d of %d items shown" % (items, items))
    return window.find("list", category)


# Names from outside that markup or control characters could disguise, each beside the text
# the window must show for it: the markup as it is, a line break and a direction override as
# visible escapes.
HOSTILE_NAMES = {
    "<b>BOLDB": "<b>BOLDB",
    "<img src=x.png> pic": "<img src=x.png> pic",
    "Fish &amp; Chips": "Fish &amp; Chips",
    "two\nlines": "two\\nlines",
    "rtl\u202etxt.exe": "rtl\\u202etxt.exe",
}


MAC_HOME = "/Users/tester"

# Tools and folders the scanners look at. The machine may have real ones at these paths (a real
# docker in /usr/local/bin); in the root they are hidden, so every test starts from a Mac without
# them and adds fakes where it wants them.
_HIDDEN_TOOLS = [
    "/opt/homebrew/bin/brew", "/opt/homebrew/bin/docker", "/opt/homebrew/bin/npm",
    "/opt/homebrew/bin/yarn", "/opt/homebrew/bin/pnpm", "/usr/local/bin/brew",
    "/usr/local/bin/docker", "/usr/local/bin/npm", "/usr/local/bin/yarn", "/usr/local/bin/pnpm",
    "/usr/bin/xcrun", "/usr/bin/xcode-select", "/usr/bin/tmutil", "/usr/sbin/diskutil",
]
_BARE_FOLDERS = ["/Applications", "/Library/Caches", "/Library/Logs", "/private/var/log",
                 "/private/var/tmp", "/Users/Shared", MAC_HOME]


class MacLikeRoot:
    """A disposable Mac-like root for sorvane: its fixture is staged here (paths as they appear
    inside the root), and every run of sorvane in it (the window, or `scan --json` to compare
    with) gets a fresh overlay of "/" with the fixture laid in (enter-root.sh). The home is
    /Users/tester. Needs root and mount namespaces; otherwise the test is skipped."""

    def __init__(self, folder):
        self.folder = folder
        self.stage = os.path.join(folder, "stage")
        self.removals = [*_HIDDEN_TOOLS]
        for path in _BARE_FOLDERS:
            self.dir(path)

    def _staged(self, path):
        if not path.startswith("/"):
            raise ValueError("a root path is absolute: %s" % path)
        return self.stage + path

    def dir(self, path):
        os.makedirs(self._staged(path), exist_ok=True)

    def file(self, path, contents=b"", mode=0o644):
        if isinstance(contents, str):
            contents = contents.encode()
        self.dir(os.path.dirname(path))
        with open(self._staged(path), "wb") as file:
            file.write(contents)
        os.chmod(self._staged(path), mode)

    def file_of_size(self, path, size):
        self.file(path, b"x" * size)

    def tool(self, path, script):
        """An executable script at `path` (a fake tool at the path the application starts)."""
        self.file(path, script, 0o755)
        if path in self.removals:
            self.removals.remove(path)

    def symlink(self, target, path):
        self.dir(os.path.dirname(path))
        os.symlink(target, self._staged(path))

    def remove(self, path):
        """Hides a file of the real system inside the root."""
        self.removals.append(path)

    def program_file(self, name, script):
        """An executable script in place of the program's own file `name` beside its modules
        (the keyring reader, say), inside the root only: the build folder stays as it is."""
        built = os.path.join(_build_folder(), "modules", name)
        if not os.path.exists(built):
            raise Failure("the build has no %s" % built)
        cover = os.path.join(self.folder, "covers") + built
        os.makedirs(os.path.dirname(cover), exist_ok=True)
        with open(cover, "w") as file:
            file.write(script)
        os.chmod(cover, 0o755)

    def command(self, executable, arguments):
        removals = os.path.join(self.folder, "removals")
        with open(removals, "w") as file:
            file.write("\n".join(self.removals) + "\n")
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "enter-root.sh")
        executable = os.path.realpath(executable)
        return [script, self.folder, self.stage, removals, _build_folder(executable),
                executable] + list(arguments)

    def run(self, arguments, environment):
        """Runs sorvane in a fresh copy of the root and returns (status, stdout, stderr)."""
        done = subprocess.run(self.command(executable(), arguments), env=environment,
                              capture_output=True)
        if done.returncode == 77:
            raise Skipped("mount namespaces are not permitted here")
        return done.returncode, done.stdout.decode(), done.stderr.decode()


class Skipped(Exception):
    pass


def write_settings(config_home, settings):
    folder = os.path.join(config_home, "sorvane")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "com.sorvane.app.plist"), "wb") as file:
        plistlib.dump(settings, file)


def executable():
    path = os.environ.get("SORVANE_EXECUTABLE")
    if not path:
        raise Failure("SORVANE_EXECUTABLE names no sorvane executable")
    return path


def _build_folder(executable_path=None):
    return os.path.realpath(os.environ.get("SORVANE_TEST_BINARY_DIR") or
                            os.path.dirname(os.path.realpath(executable_path or executable())))


def environment_of(data):
    """The variables of a NUL-separated environment block (as /proc/<pid>/environ holds it)."""
    return dict(entry.decode(errors="surrogateescape").split("=", 1)
                for entry in data.split(b"\0") if b"=" in entry)


def process_environment(pid):
    """The environment the process `pid` was started with."""
    with open("/proc/%d/environ" % pid, "rb") as file:
        return environment_of(file.read())


def process_ended(pid):
    """Whether the process `pid` has ended (a zombie that nobody reaped yet counts as ended)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except FileNotFoundError:
        return True


def store_keyring_items(environment, items):
    """Starts the keyring daemon on the test's session bus with a login keyring unlocked by a
    password, and stores `items` (account: value) there as the application's sign-in items."""
    unlock = subprocess.run(["gnome-keyring-daemon", "--unlock", "--components=secrets"],
                            input=b"test-password", env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if unlock.returncode != 0:
        raise Skipped("gnome-keyring-daemon could not start a keyring on a private bus")
    script = """
import json, sys
import gi
gi.require_version("Secret", "1")
from gi.repository import Secret
schema = Secret.Schema.new("com.sorvane.app.Secret", Secret.SchemaFlags.NONE,
                           {"service": Secret.SchemaAttributeType.STRING,
                            "account": Secret.SchemaAttributeType.STRING})
for account, value in json.loads(sys.argv[1]).items():
    if not Secret.password_store_sync(schema, {"service": "com.sorvane.app", "account": account},
                                      Secret.COLLECTION_DEFAULT, "Velvoro " + account, value,
                                      None):
        sys.exit(1)
"""
    import json
    stored = subprocess.run(["/usr/bin/python3", "-c", script, json.dumps(items)],
                            env=environment, capture_output=True)
    if stored.returncode != 0:
        raise Failure("the keyring items could not be stored: %s" % stored.stderr.decode())


def main(test, settings=None, arguments=(), populate_home=None, populate_root=None,
         environment=None, quit=True, keyring=False, keyring_items=None, portal=None,
         bus_services=None):
    """Runs `test(window)` against a fresh sorvane and exits with 0 (passed), 1 (failed) or 77
    (skipped: the machine lacks a piece of the set-up).

    settings: the settings store's content before start (a dict of plist values).
    populate_home: called with the fixture home's path before start (a plain fixture home).
    populate_root: called with a MacLikeRoot before start; sorvane then runs inside that root,
        with its home at /Users/tester, and window.root.run(["scan", "--json"], window.environment)
        runs the command line in a fresh copy of the same root.
    environment: extra variables for sorvane (None: the variable is not set).
    quit: end through the Quit menu item and require exit status 0 (else the test ends it).
    keyring: the session bus offers the desktop's services, the Secret Service among them (else
        only the accessibility bus, as on a desktop without a keyring).
    keyring_items: with the desktop's services, a login keyring unlocked before start that holds
        these sign-in items (account: value), e.g. {"userID": "001.a"}.
    portal: called once the session bus runs, before start; what it returns (a FakePortal, say)
        is window.portal.
    bus_services: {bus name: command} of services installed on the session bus and not
        running: the bus starts one when a program first asks for it (activated_portal(1), say).
    """
    for tool in ("Xvfb", "xauth", "dbus-daemon", "import"):
        if shutil.which(tool) is None:
            print("SKIPPED: %s is not installed" % tool)
            sys.exit(77)
    if populate_root and os.geteuid() != 0:
        print("SKIPPED: a Mac-like root needs root to create mount namespaces")
        sys.exit(77)
    folder = tempfile.mkdtemp(prefix="sorvane-window-")
    runtime = os.path.join(folder, "runtime")
    home = os.path.join(folder, "home")
    os.makedirs(runtime, mode=0o700)
    os.makedirs(home)
    display = bus = window = None
    stops = []
    status = 1
    log_path = os.path.join(folder, "sorvane.log")
    try:
        display = Display(folder)
        root = MacLikeRoot(folder) if populate_root else None
        app_home = MAC_HOME if root else home
        base = {
            "PATH": "/usr/bin:/bin",
            "LANG": "C.UTF-8",
            "XDG_RUNTIME_DIR": runtime,
            "DISPLAY": display.name,
            "XAUTHORITY": display.authority,
        }
        bus = SessionBus(folder, dict(base, HOME=home), keyring or keyring_items is not None,
                         bus_services)
        base["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        if keyring_items is not None:
            store_keyring_items(dict(base, HOME=home), keyring_items)
        # pyatspi reads the session bus from this process's environment.
        os.environ.update(base)
        app_environment = dict(base)
        app_environment.update({
            "HOME": app_home,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "SORVANE_LOG_FILE": os.path.join(folder, "application.log"),
        })
        for name, value in (environment or {}).items():
            if value is None:
                app_environment.pop(name, None)
            else:
                app_environment[name] = value
        if root:
            populate_root(root)
            root.file(MAC_HOME + "/.config/sorvane/com.sorvane.app.plist",
                      plistlib.dumps(settings or {}))
            command = root.command(executable(), arguments)
        else:
            write_settings(os.path.join(home, ".config"), settings or {})
            if populate_home:
                populate_home(home)
            command = [executable()] + list(arguments)
        desktop_portal = portal() if portal else None
        if desktop_portal:
            stops.append(desktop_portal.stop)
        with open(log_path, "wb") as log:
            window = Window(command, app_environment, log)
            window.portal = desktop_portal
            window.home = home
            window.root = root
            window.environment = app_environment
            window.log_file = app_environment["SORVANE_LOG_FILE"]
            test(window)
            if quit:
                code = window.quit()
                if code != 0:
                    raise Failure("sorvane ended with status %d after Quit" % code)
        status = 0
        print("PASSED")
    except Skipped as skipped:
        status = 77
        print("SKIPPED: %s" % skipped)
    except Failure as failure:
        print("FAILED: %s" % failure)
    except Exception:
        traceback.print_exc()
        print("FAILED")
    finally:
        if window:
            window.kill()
        if status == 1 and os.path.exists(log_path):
            with open(log_path, "rb") as log:
                sys.stdout.write("--- sorvane's output ---\n" + log.read().decode(errors="replace"))
        for stop in stops:
            stop()
        if bus:
            bus.close()
        if display:
            display.close()
        shutil.rmtree(folder, ignore_errors=True)
    sys.exit(status)
