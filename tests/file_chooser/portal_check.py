#!/usr/bin/python3
"""The save dialog against the desktop's file chooser portal, as a desktop session offers it.

Runs inside its own D-Bus session (dbus-run-session). A stand-in portal takes the name
org.freedesktop.portal.Desktop and serves org.freedesktop.portal.FileChooser: it answers
SaveFile with the file the user "chose" and keeps what it was asked. The save dialog's window
is started as the application starts (with no platform theme named) and must come back with
that file, having asked with the application's title, name and file types. Without the
portal, the same window must fall back to Qt's own dialog.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from gi.repository import Gio, GLib

WAIT_SECONDS = 60  # the window runs under the sanitizers
TITLE = "Exportar guias"
FILTER = "CSV (*.csv)"

PORTAL_XML = """
<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="SaveFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""


class Portal:
    """The file chooser of a desktop: every SaveFile is answered with `chosen`."""

    def __init__(self, connection, chosen):
        self.connection = connection
        self.chosen = chosen
        self.asked = []
        info = Gio.DBusNodeInfo.new_for_xml(PORTAL_XML).interfaces[0]
        connection.register_object("/org/freedesktop/portal/desktop", info, self._call, self._property, None)
        connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "RequestName", GLib.Variant("(su)", ("org.freedesktop.portal.Desktop", 4)),
                             GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, -1, None)

    def _property(self, connection, sender, path, interface, name):
        return GLib.Variant("u", 3)

    def _call(self, connection, sender, path, interface, method, parameters, invocation):
        parent, title, options = parameters.unpack()
        self.asked.append({"title": title, "options": options})
        token = options.get("handle_token", "t%d" % len(self.asked))
        handle = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        invocation.return_value(GLib.Variant("(o)", (handle,)))
        # A desktop answers once the user has chosen; the client listens for the answer only
        # after it has the request's handle, so the answer is repeated until it is heard.
        results = GLib.Variant("(ua{sv})", (0, {"uris": GLib.Variant("as", [GLib.filename_to_uri(self.chosen)])}))

        def answer():
            connection.emit_signal(sender, handle, "org.freedesktop.portal.Request", "Response", results)
            return True

        GLib.timeout_add(200, answer)


def run_window(window_program, folder, extra=()):
    """Runs the window until it ends; its printed lines."""
    environment = dict(os.environ)
    environment.pop("QT_QPA_PLATFORMTHEME", None)
    process = subprocess.Popen([window_program, TITLE, os.path.join(folder, "guias.csv"), FILTER, *extra],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, env=environment, text=True)
    loop = GLib.MainLoop()
    output = []

    def ended():
        if process.poll() is None:
            return True
        output.extend(process.stdout.read().splitlines())
        loop.quit()
        return False

    def too_long():
        process.kill()
        output.append("(still running after %d s)" % WAIT_SECONDS)
        return False

    GLib.timeout_add(50, ended)
    timer = GLib.timeout_add_seconds(WAIT_SECONDS, too_long)
    loop.run()
    GLib.source_remove(timer)
    return process.returncode, output


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--window", required=True)
    arguments = parser.parse_args()
    failures = []

    def expect(what, condition):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory(prefix="ventora-portal-") as folder:
        os.environ["XDG_RUNTIME_DIR"] = folder
        os.environ["XDG_CONFIG_HOME"] = os.path.join(folder, "config")

        # No portal on the bus yet: Qt's own dialog opens, and giving up there chooses nothing.
        code, lines = run_window(arguments.window, folder, ["--give-up-in-qts-own"])
        expect("without a portal the window ends well (%s, %s)" % (code, lines), code == 0)
        expect("without a portal Qt's own dialog opens (%s)" % lines, "qt's own dialog" in lines)
        expect("giving up chooses nothing (%s)" % lines, "chosen: " in lines)

        chosen = os.path.join(folder, "escolhido", "guias-novembro.csv")
        portal = Portal(Gio.bus_get_sync(Gio.BusType.SESSION, None), chosen)
        code, lines = run_window(arguments.window, folder, ["--give-up-in-qts-own"])
        expect("with the portal the window ends well (%s, %s)" % (code, lines), code == 0)
        expect("the portal's choice comes back (%s)" % lines, "chosen: " + chosen in lines)
        expect("Qt's own dialog stays closed (%s)" % lines, "qt's own dialog" not in lines)
        expect("programs started from the window get no theme of ours (%s)" % lines,
               "theme variable: (none)" in lines)
        expect("the portal was asked once (%s)" % portal.asked, len(portal.asked) == 1)
        if portal.asked:
            asked = portal.asked[0]
            options = asked["options"]
            expect("the portal gets the title (%s)" % asked["title"], asked["title"] == TITLE)
            expect("the portal proposes the name (%s)" % options.get("current_name"),
                   options.get("current_name") == "guias.csv")
            folder_bytes = bytes(options.get("current_folder", [])).rstrip(b"\0").decode()
            expect("the portal opens in the folder (%s)" % folder_bytes, folder_bytes == folder)
            patterns = [pattern for _, rules in options.get("filters", []) for _, pattern in rules]
            expect("the portal offers the file type (%s)" % patterns, "*.csv" in patterns)

    for failure in failures:
        print("FAIL: " + failure)
    print("%d checks failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
