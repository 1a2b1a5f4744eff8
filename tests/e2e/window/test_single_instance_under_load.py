"""The single-instance socket under load: with the usual soft limit of 1,024 descriptors, 1,100
idle connections to the running window neither take its socket away nor keep a later start out;
that start hands its application over to the running window and ends with status 0."""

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


def test(window):
    smart_care = window.find("list item", "Smart Care")
    window.wait_for(lambda: window.is_selected(smart_care), "Smart Care selected")
    hard = resource.prlimit(window.process.pid, resource.RLIMIT_NOFILE)[1]
    resource.prlimit(window.process.pid, resource.RLIMIT_NOFILE, (LIMIT, hard))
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

        bundle = os.path.join(window.home, "Programs", "Tally.app")
        # A limit only a hang reaches: a start that failed to hand over opens a window of its own
        # and keeps running.
        try:
            result = subprocess.run([sw.executable(), "--uninstall-app", bundle],
                                    env=window.environment, capture_output=True,
                                    timeout=sw.DEFAULT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise sw.Failure("the second start did not hand over and kept running")
        if result.returncode != 0:
            raise sw.Failure("the second start ended with status %d: %s"
                             % (result.returncode, result.stderr.decode(errors="replace")))
        uninstaller = window.find("list item", "Uninstaller")
        window.wait_for(lambda: window.is_selected(uninstaller), "the uninstaller selected")
    finally:
        for connection in idle:
            connection.close()


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
