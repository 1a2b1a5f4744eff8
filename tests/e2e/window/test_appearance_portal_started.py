"""A settings portal that is installed but not running when the window starts (as at login,
before any program has asked for it) is started by the window's own question: with "System"
chosen and a portal that says prefer-dark installed on the test's bus, and nothing else asking
it, the bus starts the portal and the window turns dark. Judged by the sidebar's pixels."""

import sorvane_window as sw

PORTAL = "org.freedesktop.portal.Desktop"


def test(window):
    window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the started portal's dark")
    window.screenshot("appearance-portal-started")
    # The bus started it: its owner runs the installed command.
    owner = sw.bus_name_process(PORTAL)
    assert owner and "activated_portal.py" in " ".join(sw.process_command(owner)), owner


sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        bus_services={PORTAL: sw.activated_portal(1)})
