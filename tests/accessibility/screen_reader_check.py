#!/usr/bin/python3
"""What a screen reader receives from the application, read through the accessibility bus.

Runs inside its own D-Bus session (dbus-run-session): starts Xvfb, the accessibility bus
(at-spi-bus-launcher, at-spi2-registryd), and the application's window against
ventora-sim; drives the window with keys (xdotool) and reads its tree and its events with
pyatspi, as Orca does. Each screen of a consultation is checked against a small table.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

WAIT = 40.0  # seconds; the window runs under the sanitizers
PASSWORD_TRIED = "Errada#0000"
USER, PASSWORD = "ana.silva", "Ventora#2024"
USER_WITH_INACTIVE_COMPANY, ITS_PASSWORD = "joao.costa", "Guias!2025"


def private_use(text):
    return any(0xE000 <= ord(c) <= 0xF8FF or ord(c) >= 0xF0000 for c in text)


class Bus:
    """The display, the accessibility bus and the window, for one run."""

    def __init__(self, window_program):
        self._processes = []
        self.home = tempfile.TemporaryDirectory(prefix="ventora-a11y-")
        read_end, write_end = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            os.environ["DISPLAY"] = ":" + display.readline().strip()
        os.environ["XDG_CONFIG_HOME"] = os.path.join(self.home.name, "config")
        os.environ["XDG_STATE_HOME"] = os.path.join(self.home.name, "state")
        os.environ["XDG_RUNTIME_DIR"] = self.home.name
        os.environ.setdefault("NO_AT_BRIDGE", "0")
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self._wait_for_bus()
        self._start(["/usr/libexec/at-spi2-registryd"])
        self._window_program = window_program
        self.window = None

    def _start(self, command, **options):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, **options)
        self._processes.append(process)
        return process

    @staticmethod
    def _wait_for_bus():
        for _ in range(200):
            found = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                    "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
            if found.returncode == 0:
                return
            time.sleep(0.05)
        raise SystemExit("the accessibility bus did not start")

    def start_window(self):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1", LANG="pt_PT.UTF-8")
        self.window = subprocess.Popen([self._window_program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       env=environment, text=True)
        line = self.window.stdout.readline().split()
        if not line or line[0] != "ready":
            raise SystemExit("the window did not start")
        return int(line[1])

    def close(self):
        status = 0
        if self.window is not None:
            self.window.stdin.close()
            try:
                status = self.window.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.window.kill()
                status = -1
        for process in reversed(self._processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        self.home.cleanup()
        return status


class Reader:
    """A client of the accessibility bus: the application's tree, its events, and keys."""

    def __init__(self, pyatspi, glib, window_id):
        self.at = pyatspi
        self._context = glib.MainContext.default()
        self.window_id = window_id
        self.events = []
        self.focused = None
        pyatspi.Registry.registerEventListener(
            self._heard, "object:state-changed:showing", "object:state-changed:focused", "object:text-changed",
            "object:property-change:accessible-name", "object:property-change:accessible-description",
            "object:property-change:accessible-value", "focus:")
        self.app = self.wait(self._application, "the application on the bus")
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window_id)], check=True)

    def _application(self):
        desktop = self.at.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "Ventora" and app.childCount > 0:
                return app
        return None

    def _heard(self, event):
        source = event.source
        try:
            role, name = source.getRole(), source.name
        except Exception:
            role, name = None, ""
        data = event.any_data if isinstance(event.any_data, str) else ""
        self.events.append((event.type, role, name, data, event.detail1))
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            self.focused = source

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        while True:
            while self._context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def wait(self, found, what, timeout=WAIT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.pump()
            try:
                result = found()
            except Exception:
                result = None
            if result:
                return result
            time.sleep(0.1)
        raise AssertionError("waited in vain for " + what)

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            self.pump(0.15)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
        self.pump(0.2)

    # The tree as a screen reader walks it: what is showing, and the first entries of
    # long lists.
    def walk(self, root=None):
        found = []
        stack = [root if root is not None else self.app]
        while stack:
            node = stack.pop()
            try:
                states = node.getState()
                if node is not self.app and not states.contains(self.at.STATE_SHOWING):
                    continue
                count = node.childCount
                if node.getRole() in (self.at.ROLE_LIST, self.at.ROLE_TABLE, self.at.ROLE_TREE,
                                      self.at.ROLE_TREE_TABLE, self.at.ROLE_LIST_BOX):
                    count = min(count, 60)
            except Exception:
                continue
            found.append(node)
            for index in reversed(range(count)):
                try:
                    child = node.getChildAtIndex(index)
                except Exception:
                    child = None
                if child is not None:
                    stack.append(child)
        return found

    def focus(self):
        for node in self.walk():
            try:
                if node.getState().contains(self.at.STATE_FOCUSED):
                    return node
            except Exception:
                pass
        return None

    def showing(self, role, name):
        return next((node for node in self.walk() if node.getRole() == role and node.name == name), None)

    def tab_to(self, wanted, what, limit=40):
        """Tabs until the focus is on an object that `wanted` accepts."""
        for _ in range(limit):
            self.keys("Tab")
            node = self.wait(self.focus, "a focus after Tab")
            if wanted(node):
                return node
        raise AssertionError("Tab never reached " + what)

    def announcements(self):
        return [name for kind, role, name, _, detail in self.events
                if kind.startswith("object:state-changed:showing") and detail == 1
                and role == self.at.ROLE_NOTIFICATION]

    def expect_announcement(self, accepts, what, since):
        def heard():
            return next((name for name in self.announcements()[since:] if accepts(name)), None)
        return self.wait(heard, "an announcement of " + what)


class Translations:
    """The interface texts of one language, by their European Portuguese source."""

    def __init__(self, folder, language):
        self._shown = {}
        sources = ElementTree.parse(os.path.join(folder, "ventora_pt_PT.ts")).getroot()
        portuguese = {m.findtext("source"): m.findtext("translation") for m in sources.iter("message")}
        if language != "pt_PT":
            other = ElementTree.parse(os.path.join(folder, "ventora_%s.ts" % language)).getroot()
            for message in other.iter("message"):
                source, shown = message.findtext("source"), message.findtext("translation")
                if shown and shown != source and shown != portuguese.get(source):
                    self._shown[portuguese.get(source) or source] = shown

    def untranslated(self, name):
        """Whether `name` is a Portuguese text this language shows otherwise."""
        return name in self._shown


class Check:
    def __init__(self, reader):
        self.reader = reader
        self.at = reader.at
        self.failures = []

    def fail(self, screen, message):
        self.failures.append("%s: %s" % (screen, message))
        print("FAIL %s: %s" % (screen, message), flush=True)

    def screen(self, screen, translations, arrival=True):
        """The table of checks of one screen, once it is shown."""
        nodes = self.reader.walk()
        focusable = 0
        for node in nodes:
            try:
                role, name, states = node.getRole(), node.name or "", node.getState()
                description = node.description or ""
            except Exception:
                continue
            label = "%s %r" % (node.getRoleName(), name)
            if private_use(name) or private_use(description):
                self.fail(screen, "a private-use glyph is exposed: " + label)
            if name.strip().lower() == "heading" or description.strip().lower() == "heading":
                self.fail(screen, "an English role word instead of a role: " + label)
            if not states.contains(self.at.STATE_FOCUSABLE):
                continue
            focusable += 1
            if role in (self.at.ROLE_INVALID, self.at.ROLE_UNKNOWN):
                self.fail(screen, "a focusable object without a role: " + label)
            if not name.strip():
                self.fail(screen, "a focusable object without a name: %s (%d children)" % (label, node.childCount))
            if translations.untranslated(name):
                self.fail(screen, "a name not in the language shown: " + label)
        if focusable == 0:
            self.fail(screen, "nothing can take the focus")
        if arrival:
            node = self.reader.focus()
            if node is None:
                self.fail(screen, "nothing has the focus on arrival")
            elif not (node.name or "").strip():
                self.fail(screen, "the focus on arrival has no name: " + node.getRoleName())
        print("checked %s: %d objects, %d focusable" % (screen, len(nodes), focusable), flush=True)
        return nodes


def dump(reader):
    for node in reader.walk():
        depth, parent = 0, node
        try:
            while parent is not None and parent is not reader.app and depth < 30:
                parent, depth = parent.parent, depth + 1
            states = node.getState().getStates()
            print("%s%s %r desc=%r %s" % ("  " * depth, node.getRoleName(), node.name, node.description,
                                          [reader.at.stateToString(s) for s in states
                                           if s in (reader.at.STATE_FOCUSABLE, reader.at.STATE_FOCUSED,
                                                    reader.at.STATE_EXPANDABLE, reader.at.STATE_EXPANDED)]))
        except Exception as error:
            print("?", error)
