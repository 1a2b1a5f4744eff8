"""The single-instance socket under load.

Out of descriptors: with its descriptor limit at 3, below every descriptor it holds, the running
window can take no connection at all. A start with --uninstall-app then keeps trying for a bounded
time and ends with a message on standard error that names the window's process id and a non-zero
status, without a window of its own and without running apart from the socket; once the window
has descriptors again, it does not act on that start's request (a plain start taken after it
leaves Smart Care shown).

Idle connections: with the usual soft limit of 1,024 descriptors, 1,100 idle connections to the
running window neither take its socket away nor keep a later start out, even with the window's
limit lowered to its highest open descriptor, where only what the idle connections hold can make
room; that start hands its application over to the running window and ends with status 0."""

import os
import plistlib
import resource
import socket
import subprocess

import sorvane_window as sw

IDLE = 1100
LIMIT = 1024


def populate(home):
    contents = os.path.join(home, "Programs", "Tally.app", "Contents")
    os.makedirs(contents)
    with open(os.path.join(contents, "Info.plist"), "wb") as info:
        plistlib.dump({"CFBundleName": "Tally", "CFBundleIdentifier": "com.example.tally"}, info)


def start(window, *arguments):
    """A second start of sorvane with these arguments, to its end. A limit only a hang reaches:
    a start that failed to hand over opens a window of its own and keeps running."""
    try:
        return subprocess.run([sw.executable(), *arguments], env=window.environment,
                              capture_output=True, timeout=sw.DEFAULT_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise sw.Failure("the start %s did not end: it opened a window of its own" % (arguments,))


def descriptors(window):
    """The window's open descriptors, by number."""
    return [int(name) for name in os.listdir("/proc/%d/fd" % window.process.pid)]


def out_of_descriptors(window, bundle):
    smart_care = window.find("list item", "Smart Care")
    pid = window.process.pid
    limits = resource.prlimit(pid, resource.RLIMIT_NOFILE)
    resource.prlimit(pid, resource.RLIMIT_NOFILE, (3, limits[1]))
    try:
        result = start(window, "--uninstall-app", bundle)
    finally:
        resource.prlimit(pid, resource.RLIMIT_NOFILE, limits)
    stderr = result.stderr.decode(errors="replace")
    # It names the process that does not answer, for the user to end.
    unanswered = "Velvoro is running as process %d but did not answer" % pid
    if result.returncode == 0 or unanswered not in stderr:
        raise sw.Failure("the start beside a window out of descriptors ended with status %d: %s"
                         % (result.returncode, stderr))
    apart = [line for line in window.log_lines() if "single-instance socket" in line[-1]]
    if apart:
        raise sw.Failure("a start ran without the single-instance socket: %s" % apart)

    # Taken in the order they came, so the request before it has been dealt with by then.
    result = start(window)
    if result.returncode != 0:
        raise sw.Failure("a plain start ended with status %d: %s"
                         % (result.returncode, result.stderr.decode(errors="replace")))
    if not window.is_selected(smart_care):
        raise sw.Failure("the window acted on the request of a start that had given up")


def idle_connections(window, bundle):
    pid = window.process.pid
    limits = resource.prlimit(pid, resource.RLIMIT_NOFILE)
    resource.prlimit(pid, resource.RLIMIT_NOFILE, (LIMIT, limits[1]))
    # This process holds every idle connection itself.
    own_hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    if own_hard != resource.RLIM_INFINITY and own_hard < IDLE + 100:
        raise sw.Skipped("this process may open only %d descriptors" % own_hard)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(IDLE + 100, LIMIT), own_hard))

    path = os.path.join(window.environment["XDG_RUNTIME_DIR"], "com.sorvane.app.socket")
    idle = []
    try:
        for count in range(IDLE):
            connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            idle.append(connection)
            try:
                connection.connect(path)
            except OSError as error:
                raise sw.Failure("the socket refused connection %d: %s" % (count + 1, error))
        if not os.path.exists(path):
            raise sw.Failure("the socket file is gone")

        resource.prlimit(pid, resource.RLIMIT_NOFILE, (max(descriptors(window)) + 1, limits[1]))
        result = start(window, "--uninstall-app", bundle)
        resource.prlimit(pid, resource.RLIMIT_NOFILE, limits)
        if result.returncode != 0:
            raise sw.Failure("the second start ended with status %d: %s"
                             % (result.returncode, result.stderr.decode(errors="replace")))
        uninstaller = window.find("list item", "Uninstaller")
        window.wait_for(lambda: window.is_selected(uninstaller), "the uninstaller selected")
    finally:
        resource.prlimit(pid, resource.RLIMIT_NOFILE, limits)
        for connection in idle:
            connection.close()


def test(window):
    smart_care = window.find("list item", "Smart Care")
    window.wait_for(lambda: window.is_selected(smart_care), "Smart Care selected")
    bundle = os.path.join(window.home, "Programs", "Tally.app")
    out_of_descriptors(window, bundle)
    idle_connections(window, bundle)


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
