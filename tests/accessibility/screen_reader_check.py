#!/usr/bin/python3
"""What a screen reader receives from the application, read through the accessibility bus.

Runs inside its own D-Bus session (dbus-run-session): starts Xvfb, the accessibility bus
(at-spi-bus-launcher, at-spi2-registryd), and the application's window against
ventora-sim; drives the window with keys (xdotool) and reads its tree and its events with
pyatspi, as Orca does. Each screen of a consultation is checked against a small table.
"""

import argparse
import datetime
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

WAIT = 40.0  # seconds; the window runs under the sanitizers
PASSWORD_TRIED = "Errada#0000"
USER, PASSWORD = "ana.silva", "Ventora#2024"


WEEKDAYS = ["segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado", "domingo"]
MONTHS = ["janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
          "novembro", "dezembro"]

# What a line edit holding "ana.silva" answers at its end, for each kind of piece a screen
# reader asks for there: the piece at the end, the one before it.
TEXT_ENDS = [("WORD_START", "silva", "."), ("WORD_END", "silva", "."), ("SENTENCE_START", "ana.silva", ""),
             ("SENTENCE_END", "ana.silva", ""), ("LINE_START", "ana.silva", ""), ("CHAR", "", "a")]

# The date each key of the calendar moves to, from the one that has the focus.
CALENDAR_KEYS = [("Right", lambda day: day + datetime.timedelta(days=1)),
                 ("Left", lambda day: day - datetime.timedelta(days=1)),
                 ("Down", lambda day: day + datetime.timedelta(days=7)),
                 ("Up", lambda day: day - datetime.timedelta(days=7)),
                 ("Page_Down", lambda day: add_months(day, 1)),
                 ("Page_Up", lambda day: add_months(day, -1))]


def add_months(day, months):
    month = day.month - 1 + months
    year, month = day.year + month // 12, month % 12 + 1
    last = (datetime.date(year + month // 12, month % 12 + 1, 1) - datetime.timedelta(days=1)).day
    return datetime.date(year, month, min(day.day, last))


def long_date(day):
    """A day as the calendar names it in European Portuguese."""
    return "%s, %d de %s de %d" % (WEEKDAYS[day.weekday()], day.day, MONTHS[day.month - 1], day.year)


def selection(which):
    """What another program reads from the X selection `which` ("primary", "clipboard")."""
    found = subprocess.run(["xclip", "-o", "-selection", which], capture_output=True, text=True, timeout=20)
    return found.stdout if found.returncode == 0 else ""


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
        # The object each event came from.
        self.sources = []
        self.focused = None
        self.focus_count = 0
        self.key_at = 0
        # The names the frames told, with their paths.
        self.frame_names = []
        # Everything a screen reader hears of the application.
        pyatspi.Registry.registerEventListener(self._heard, "object:", "window:", "focus:")
        self.app = self.wait(self._application, "the application on the bus")
        self.window = self.app.getChildAtIndex(0)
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
        self.sources.append(source)
        if event.type == "object:property-change:accessible-name" and role == self.at.ROLE_FRAME:
            try:
                self.frame_names.append((source.path, name))
            except Exception:
                pass
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            self.focused = source
            self.focus_count += 1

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
            self.pump()
            self.key_at = len(self.events)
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
                    count = min(count, 80)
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
        """The object that has the focus: the last one the bus said took it, or a walk."""
        self.pump()
        try:
            if self.focused is not None and self.focused.getState().contains(self.at.STATE_FOCUSED):
                return self.focused
        except Exception:
            pass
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
        seen = []
        for _ in range(limit):
            before = self.focus_count
            self.keys("Tab")
            node = self.wait(lambda: self.focus_count > before and self.focus(), "a focus after Tab", timeout=10)
            try:
                if wanted(node):
                    return node
                seen.append("%s %r" % (node.getRoleName(), node.name))
            except Exception:
                pass
        raise AssertionError("Tab never reached %s, only %s" % (what, ", ".join(seen)))

    def press(self, wanted, what, key="space"):
        node = self.tab_to(wanted, what)
        self.keys(key)
        return node

    def focus_moves(self, since):
        """The indexes of the events since `since` that gave an object the focus."""
        return [index for index in range(since, len(self.events))
                if self.events[index][0].startswith("object:state-changed:focused") and self.events[index][4] == 1]

    def announced_at(self, name, since):
        """The index of the last announcement of `name` since `since`, or None."""
        found = None
        for index in range(since, len(self.events)):
            kind, role, heard, _, detail = self.events[index]
            if kind.startswith("object:state-changed:showing") and detail == 1 \
                    and role == self.at.ROLE_NOTIFICATION and heard == name:
                found = index
        return found

    def frame_name_told(self):
        """The window's name as the last name change of the frame told it."""
        told = [name for path, name in self.frame_names if path == self.window.path]
        return told[-1] if told else None

    def announcements(self):
        return [name for kind, role, name, _, detail in self.events
                if kind.startswith("object:state-changed:showing") and detail == 1
                and role == self.at.ROLE_NOTIFICATION]

    def expect_announcement(self, accepts, what, since):
        """Waits for the announcement of `what`, which must be said once."""
        def heard():
            return next((name for name in self.announcements()[since:] if accepts(name)), None)
        said = self.wait(heard, "an announcement of " + what)
        self.pump(0.5)
        times = self.announcements()[since:].count(said)
        if times != 1:
            raise AssertionError("%r was announced %d times" % (said, times))
        return said


class Translations:
    """The interface texts of one language, by their European Portuguese source."""

    def __init__(self, folder, language):
        self._shown = {}
        sources = ElementTree.parse(os.path.join(folder, "ventora_pt_PT.ts")).getroot()
        portuguese = {m.findtext("source"): m.findtext("translation") for m in sources.iter("message")}
        self.portuguese = portuguese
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
        buttons = set()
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
            if role == self.at.ROLE_COMBO_BOX:
                # A combo box's name is its choice; its label comes through its relation.
                name = label_of(self.at, node)
                label = "%s labelled %r" % (label, name)
            if not name.strip():
                self.fail(screen, "a focusable object without a name: %s (%d children)" % (label, node.childCount))
            if translations.untranslated(name):
                self.fail(screen, "a name not in the language shown: " + label)
            if translations.untranslated(description):
                self.fail(screen, "a description not in the language shown: %s %r" % (label, description))
            if role == self.at.ROLE_PUSH_BUTTON and name.strip():
                if name in buttons:
                    self.fail(screen, "two buttons are both named %r" % name)
                buttons.add(name)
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


def label_of(at, node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == at.RELATION_LABELLED_BY:
            return " ".join(relation.getTarget(index).name for index in range(relation.getNTargets()))
    return ""


def named(role, name=None, contains=None):
    def accepts(node):
        return (node.getRole() == role and (name is None or node.name == name)
                and (contains is None or contains in node.name))
    return accepts


def check_text_end(reader, check, field, exact):
    """Asks `field` for every kind of piece at the end of its text, as a screen reader does
    once End or Ctrl+Right put the caret there: each call has an answer within the bus's
    time limit, and the answers are the pieces there (those of TEXT_ENDS when `exact`)."""
    at = reader.at
    reader.keys("End")
    query = field.queryText()
    whole = query.getText(0, -1)
    length = query.characterCount
    for boundary, at_end, before in TEXT_ENDS:
        kind = getattr(at, "TEXT_BOUNDARY_" + boundary)
        try:
            pieces = [query.getTextAtOffset(length, kind), query.getTextBeforeOffset(length, kind),
                      query.getTextAfterOffset(length, kind)]
        except Exception as error:
            check.fail("sign-in", "%r gives no answer for %s at its end: %s" % (field.name, boundary, error))
            return
        texts = [piece[0] for piece in pieces]
        if exact and texts != [at_end, before, ""]:
            check.fail("sign-in", "%s at the end of %r reads %r" % (boundary, whole, pieces))
        for text, start, end in pieces:
            if whole[start:end] != text and not (start == end == -1 and text == ""):
                check.fail("sign-in", "%s at the end of %r gives %r at %d-%d" % (boundary, whole, text, start, end))


def sign_in(reader, check):
    """Signs in, first with a wrong password, shown and then hidden."""
    at = reader.at
    user = reader.tab_to(named(at.ROLE_TEXT, "Utilizador"), "the user field")
    reader.keys("ctrl+a", "BackSpace")
    reader.type(USER)
    start = len(reader.events)
    reader.keys("x")
    reader.pump(0.5)
    typed = reader.events[start:]
    print("events of a typed character: %d" % len(typed), flush=True)
    # Nothing else changes on the screen: no name, description or state is told again.
    if len(typed) > 5 or any(not kind.startswith("object:text-") for kind, *_ in typed):
        check.fail("sign-in", "a typed character sends %r" % [(kind, name) for kind, _, name, _, _ in typed])
    reader.keys("BackSpace")
    check_text_end(reader, check, user, exact=True)
    # What the check of the password's selection below reads is real: a name selected
    # in the user field is there for other programs, as on any X11 desktop.
    reader.keys("shift+Home")
    if selection("primary") != USER:
        check.fail("sign-in", "the user name selected is not in the primary selection: %r" % selection("primary"))
    reader.keys("End")

    # Shown, the password answers a screen reader too, and never reaches a selection.
    toggle = reader.tab_to(lambda node: node.name == "Mostrar palavra-passe", "the password's visibility")
    start = len(reader.events)
    reader.keys("space")
    reader.wait(lambda: toggle.getState().contains(at.STATE_CHECKED), "the password shown")
    if not any(kind == "object:state-changed:checked" and detail == 1 for kind, _, _, _, detail in reader.events[start:]):
        check.fail("sign-in", "showing the password sends no checked state")
    if toggle.name != "Mostrar palavra-passe":
        check.fail("sign-in", "the visibility toggle is renamed %r" % toggle.name)
    reader.keys("shift+Tab")
    shown = reader.wait(reader.focus, "the password field shown")
    reader.type(PASSWORD_TRIED)
    check_text_end(reader, check, shown, exact=False)
    reader.keys("shift+Home", "ctrl+c")
    for which in ("primary", "clipboard"):
        if PASSWORD_TRIED in selection(which):
            check.fail("sign-in", "the shown password is in the %s selection" % which)
    reader.keys("ctrl+a", "BackSpace", "Tab", "space")
    reader.wait(lambda: not toggle.getState().contains(at.STATE_CHECKED), "the password hidden")

    field = reader.tab_to(named(at.ROLE_PASSWORD_TEXT), "the password field")
    # From the first character typed to the field emptied after the refusal, no event
    # and no reading of the field may carry a character of the password.
    start, heard = len(reader.events), len(reader.announcements())
    reader.type(PASSWORD_TRIED)
    text = field.queryText()
    read = [text.getText(0, -1), text.getTextAtOffset(0, at.TEXT_BOUNDARY_LINE_START)[0]]
    reader.keys("Return")
    reader.expect_announcement(lambda name: "iniciar sessão" in name, "the refused sign-in", heard)
    reader.wait(lambda: field.queryText().characterCount == 0, "the password field emptied")
    reader.pump(0.5)
    secret = set(PASSWORD_TRIED)
    for kind, role, name, data, _ in reader.events[start:]:
        if role == at.ROLE_PASSWORD_TEXT and secret & set(data):
            check.fail("sign-in", "the password field's %s event carries %r" % (kind, data))
        if PASSWORD_TRIED in data or PASSWORD_TRIED in name:
            check.fail("sign-in", "an event carries the password: %s %r" % (kind, data))
    for value in read:
        if secret & set(value):
            check.fail("sign-in", "the password field reads %r" % value)
    if not any(kind.startswith("object:text-changed:insert") and role == at.ROLE_PASSWORD_TEXT
               for kind, role, *_ in reader.events[start:]):
        check.fail("sign-in", "typing in the password field sent no text event to check")
    reader.tab_to(named(at.ROLE_PASSWORD_TEXT), "the password field")
    reader.type(PASSWORD)
    reader.keys("Return")


def arrive(reader, title, check=None, settled=True):
    """Waits for the screen `title`. With `check`: the frame told its new name, and the
    screen's title was announced once the focus had its place, after one move at most
    (`settled`; a screen that waits for its content moves the focus later)."""
    reader.wait(lambda: reader.showing(reader.at.ROLE_HEADING, title), "the screen " + title)
    reader.pump(1.0)
    if check is None:
        return
    told, name = reader.frame_name_told(), reader.window.name
    if told != name or title not in name:
        check.fail(title, "the frame is %r and told %r" % (name, told))
    said = reader.announced_at(name, reader.key_at)
    if said is None:
        check.fail(title, "the screen's title %r was not announced" % name)
    moves = reader.focus_moves(reader.key_at)
    if settled and (len(moves) > 1 or (said is not None and moves and moves[-1] > said)):
        check.fail(title, "the focus moved %d times, the last after the title: %r" % (
            len(moves), [reader.events[index][2] for index in moves]))
    for node in reader.walk():
        if node.getRole() == reader.at.ROLE_NOTIFICATION and node.name not in ("", name):
            check.fail(title, "the notification still holds %r" % node.name)


def back(reader, title, check=None):
    reader.keys("alt+Left")
    arrive(reader, title, check)


def load(reader, check, screen, button, result):
    """Presses the screen's load button and waits for the announcement of its result."""
    heard = len(reader.announcements())
    reader.press(named(reader.at.ROLE_PUSH_BUTTON, button), button)
    since = reader.key_at
    said = reader.expect_announcement(result, "the result of " + screen, heard)
    print("announced on %s: %r" % (screen, said), flush=True)
    check_said_after_focus(reader, check, screen, said, since)


def check_said_after_focus(reader, check, screen, said, since):
    """The focus moved once at most, to its place, before `said` was announced."""
    at = reader.announced_at(said, since)
    moves = reader.focus_moves(since)
    if len(moves) > 1 or (moves and moves[-1] > at):
        check.fail(screen, "%r was cut short by focus moves to %r" % (
            said, [reader.events[index][2] for index in moves]))


def popup(reader):
    """The open popup among the application's windows."""
    for index in range(reader.app.childCount):
        window = reader.app.getChildAtIndex(index)
        if window is not None and window.path != reader.window.path:
            return window
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--window", required=True)
    parser.add_argument("--translations", required=True)
    arguments = parser.parse_args()

    bus = Bus(arguments.window)
    status = 1
    try:
        # libatspi reads the display and the bus when it is loaded.
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
        from gi.repository import Atspi
        # A call that the window leaves without an answer fails after ten seconds.
        Atspi.set_timeout(10000, 15000)
        reader = Reader(pyatspi, GLib, bus.start_window())
        status = run(reader, bus, Translations(arguments.translations, "pt_PT"),
                     Translations(arguments.translations, "de"))
    finally:
        closed = bus.close()
    if closed != 0:
        print("the window ended with status %d" % closed)
        return 1
    return status


def run(reader, bus, portuguese, german):
    at = reader.at
    check = Check(reader)
    reader.wait(lambda: reader.showing(at.ROLE_PUSH_BUTTON, "Entrar"), "the sign-in screen")
    reader.pump(1.0)
    check.screen("sign-in", portuguese)
    sign_in(reader, check)
    arrive(reader, "Selecionar empresa", check)
    check.screen("companies", portuguese)

    reader.press(lambda node: node.getRole() == at.ROLE_PUSH_BUTTON and "Recivale" in node.name, "a company")
    # The contexts load on arrival and the focus then goes to the first of them.
    arrive(reader, "Perfis autorizados", check, settled=False)
    check.screen("contexts", portuguese)

    # Every catalog, loaded.
    catalogs = [("Estados", "Estados das guias", "Carregar estados"),
                ("Operações", "Operações", "Carregar operações"),
                ("Grupos e Fluxos", "Grupos e Fluxos", "Carregar grupos e fluxos"),
                ("Códigos LER", "Códigos LER", "Pesquisar")]
    reader.press(named(at.ROLE_PUSH_BUTTON, "Tabelas fixas"), "the fixed tables")
    arrive(reader, "Tabelas fixas", check)
    check.screen("fixed tables", portuguese)
    for card, title, button in catalogs:
        reader.press(named(at.ROLE_PUSH_BUTTON, card), card)
        arrive(reader, title)
        check.screen(title, portuguese)
        load(reader, check, title, button, lambda name: bool(name.strip()))
        check.screen(title + " loaded", portuguese, arrival=False)
        back(reader, "Tabelas fixas", check)
    back(reader, "Perfis autorizados", check)

    reader.press(lambda node: node.getRole() == at.ROLE_PUSH_BUTTON and node.name.startswith("Produtor"),
                 "the producer context")
    arrive(reader, "Produtor", check)
    check.screen("dashboard", portuguese)
    heard = len(reader.announcements())
    reader.press(named(at.ROLE_PUSH_BUTTON, "Criar guia"), "Criar guia")
    reader.expect_announcement(lambda name: "em preparação" in name, "the message bar", heard)
    reader.wait(lambda: reader.showing(at.ROLE_STATUS_BAR, "A criação local da guia está em preparação."),
                      "the message bar by its role and text")

    reader.press(named(at.ROLE_PUSH_BUTTON, "Ver guias"), "Ver guias")
    arrive(reader, "Minhas guias", check)
    check.screen("guide list", portuguese)
    load(reader, check, "guide list", "Carregar guias", lambda name: name.startswith("Página 1 · Total: "))
    check.screen("guide list loaded", portuguese, arrival=False)

    # A page turned: the focus goes once, to its first card, and then the page is announced.
    reader.tab_to(named(at.ROLE_PUSH_BUTTON, "Próxima"), "the next page")
    heard = len(reader.announcements())
    reader.keys("Return")
    since = reader.key_at
    said = reader.expect_announcement(lambda name: name.startswith("Página 2 · Total: "), "the next page", heard)
    check_said_after_focus(reader, check, "next page", said, since)
    card = reader.focus()
    if card is None or card.getRole() != at.ROLE_LIST_ITEM:
        check.fail("next page", "the focus is on %r, not on the first card" % (card and card.name))
    print("events of a page turn: %d" % (len(reader.events) - since), flush=True)
    # Nothing out of sight tells of its enabled state: the collapsed filters' controls,
    # disabled while the page loads, nor the closed lists of the combo boxes.
    hidden = set()
    for index in range(since, len(reader.events)):
        kind, role, name, _, _ = reader.events[index]
        if kind.startswith("object:state-changed:enabled") or kind.startswith("object:state-changed:sensitive"):
            try:
                if not reader.sources[index].getState().contains(at.STATE_SHOWING):
                    hidden.add("%s %r" % (reader.sources[index].getRoleName(), name))
            except Exception:
                hidden.add("gone %r" % name)
    if hidden:
        check.fail("next page", "objects out of sight tell of their enabled state: %s" % ", ".join(sorted(hidden)))
    # The column laid out anew and then moved to the first card: its scroll bar is told of
    # where it comes to rest, once.
    reader.wait(lambda: any(kind == "object:property-change:accessible-value"
                            for kind, _, _, _, _ in reader.events[since:]), "the scroll bar's move")
    moves = [kind for kind, role, _, _, _ in reader.events[since:]
             if kind == "object:property-change:accessible-value" and role == at.ROLE_SCROLL_BAR]
    if len(moves) != 1:
        check.fail("next page", "the page's scroll bar is told of %d moves, not one" % len(moves))
    # Back on the first page, "Anterior" shows again disabled: held back while it was out of
    # sight, its state is told once it shows.
    previous = reader.tab_to(named(at.ROLE_PUSH_BUTTON, "Anterior"), "the previous page")
    heard = len(reader.announcements())
    reader.keys("Return")
    back_at = reader.key_at
    reader.expect_announcement(lambda name: name.startswith("Página 1 · Total: "), "the first page", heard)
    told = [detail for kind, role, name, _, detail in reader.events[back_at:]
            if kind == "object:state-changed:enabled" and name == "Anterior"]
    if told[-1:] != [0] or previous.getState().contains(at.STATE_ENABLED):
        check.fail("previous page", "\"Anterior\" on the first page was told enabled %r" % told)
    card = reader.focus()

    # The focus leaves the list: its current card says so, when told and when asked.
    left = len(reader.events)
    reader.tab_to(named(at.ROLE_PUSH_BUTTON, "Exportar…"), "the export")
    if card is not None and card.getRole() == at.ROLE_LIST_ITEM:
        told = [detail for kind, role, name, _, detail in reader.events[left:]
                if kind.startswith("object:state-changed:focused") and role == at.ROLE_LIST_ITEM and name == card.name]
        card.clear_cache()
        if told[-1:] != [0] or card.getState().contains(at.STATE_FOCUSED):
            check.fail("next page", "the card left is told %r and reads as focused: %r" % (
                told, card.getState().contains(at.STATE_FOCUSED)))
    # The export menu: named, open on its first item.
    reader.keys("space")
    menu = reader.wait(lambda: popup(reader), "the export menu among the windows")
    item = reader.wait(lambda: reader.focus() if reader.focus() is not None
                       and reader.focus().getRole() == at.ROLE_MENU_ITEM else None, "the export menu's first item")
    if menu.name != "Exportar…" or item.name != "Exportar esta página":
        check.fail("export menu", "the menu %r opens on %r" % (menu.name, item.name))
    reader.keys("Escape")
    reader.wait(lambda: popup(reader) is None, "the export menu closed")

    # The detail: each section a stop of the keyboard, named by its title, with its lines.
    # The list is heard at its current card when it takes the focus.
    reader.tab_to(lambda node: node.getRole() == at.ROLE_LIST_ITEM and node.parent.name == "Guias", "the guide list")
    reader.keys("Down", "Up")
    card = reader.wait(reader.focus, "a guide card")
    if card.getRole() != at.ROLE_LIST_ITEM or not card.name.strip():
        check.fail("guide list loaded", "the current card reads %s %r" % (card.getRoleName(), card.name))
    reader.keys("Return")
    arrive(reader, "Detalhes da guia", check, settled=False)
    # The first stop is the first section, read once: its title and lines, with no
    # line among its children to be heard again.
    section = reader.wait(lambda: reader.focus() if reader.focus() is not None
                          and reader.focus().name == "Identificação" else None, "the first section with the focus")
    check.screen("guide detail", portuguese)
    if section.getRole() not in (at.ROLE_PANEL, at.ROLE_GROUPING) or "Guia" not in (section.description or ""):
        check.fail("guide detail", "the section reads %s %r %r" % (section.getRoleName(), section.name,
                                                                   section.description))
    children = [section.getChildAtIndex(index) for index in range(section.childCount)]
    if [child.getRole() for child in children] != [at.ROLE_HEADING]:
        check.fail("guide detail", "the section holds %r" % [(c.getRoleName(), c.name) for c in children])
    names = [section.name]
    for _ in range(20):
        reader.keys("Down")
        names.append(reader.wait(reader.focus, "a section").name)
        if names[-1] == names[-2]:
            break
    last = reader.focus()
    if len(names) < 3 or names[-1] != names[-2] or last.getRole() not in (at.ROLE_PANEL, at.ROLE_GROUPING):
        check.fail("guide detail", "Down goes through %r" % names)
    # Without a network printer the ticket is unavailable, yet a stop of the keyboard: heard
    # as such with the reason, and pressing it does nothing.
    ticket = reader.tab_to(named(at.ROLE_PUSH_BUTTON, "Imprimir talão"), "the unavailable ticket")
    states = ticket.getState()
    if states.contains(at.STATE_ENABLED) or states.contains(at.STATE_SENSITIVE) \
            or not states.contains(at.STATE_FOCUSABLE) or "impressora de rede" not in (ticket.description or ""):
        check.fail("guide detail", "the ticket reads %r %r %r" % (
            ticket.name, ticket.description, [at.stateToString(state) for state in states.getStates()]))
    heard = len(reader.announcements())
    reader.keys("space", "Return")
    reader.pump(0.5)
    current = reader.focus()
    if reader.announcements()[heard:] or current is None or current.name != "Imprimir talão":
        check.fail("guide detail", "pressing the unavailable ticket said %r, the focus went to %r" % (
            reader.announcements()[heard:], current and current.name))
    back(reader, "Minhas guias", check)

    # The table: a table named as the cards are, its columns headed by their titles, its
    # cells read with their texts, the current one among them; then back to the cards.
    def table_toggle(node):
        return node.name == "Tabela" and node.getRole() in (at.ROLE_TOGGLE_BUTTON, at.ROLE_CHECK_BOX)
    reader.press(table_toggle, "the table toggle")
    table = reader.wait(lambda: reader.showing(at.ROLE_TABLE, "Guias"), "the guide table")
    grid = table.queryTable()
    titles = []
    for column in range(grid.nColumns):
        header = grid.getColumnHeader(column)
        titles.append(header.name if header is not None else "")
    if titles != ["Número", "Estado", "Estado local", "LER", "Resíduo", "Quantidade"]:
        check.fail("guide table", "its columns are headed %r" % titles)
    row = [grid.getAccessibleAt(0, column).name for column in range(grid.nColumns)] if grid.nRows else []
    if not row or not row[0].strip() or " — " not in row[1]:
        check.fail("guide table", "its first row reads %r" % row)
    reader.tab_to(lambda node: node.getRole() == at.ROLE_TABLE_CELL and node.parent.name == "Guias", "the guide table")
    reader.keys("Down", "Up")
    cell = reader.wait(reader.focus, "a table cell")
    if cell.getRole() != at.ROLE_TABLE_CELL or cell.name not in row:
        check.fail("guide table", "the current cell reads %s %r" % (cell.getRoleName(), cell.name))
    # With it, its row under the columns' titles.
    if "Número: " + row[0] not in (cell.description or "") or "Estado: " + row[1] not in (cell.description or ""):
        check.fail("guide table", "the current row reads %r" % cell.description)
    check.screen("guide table", portuguese, arrival=False)
    reader.press(table_toggle, "the table toggle")
    reader.wait(lambda: reader.showing(at.ROLE_LIST, "Guias"), "the guide cards again")

    # The filter expander, then the date picker.
    expander = reader.tab_to(lambda node: node.name.startswith("Filtros"), "the filters")
    states = expander.getState()
    if expander.getRole() != at.ROLE_PUSH_BUTTON or not states.contains(at.STATE_EXPANDABLE) \
            or states.contains(at.STATE_EXPANDED):
        check.fail("guide list", "the filters are %s, not a collapsed expandable button" % expander.getRoleName())
    # Opened and closed, it tells its new state, which is the state it reads as.
    for press, expanded in ((1, True), (2, False), (3, True)):
        since = len(reader.events)
        reader.keys("space")
        reader.pump(0.5)
        told = [detail for kind, role, name, _, detail in reader.events[since:]
                if kind == "object:state-changed:expanded" and name == expander.name]
        cached = expander.getState().contains(at.STATE_EXPANDED)
        expander.clear_cache()
        asked = expander.getState()
        if told != [int(expanded)] or cached != expanded or asked.contains(at.STATE_EXPANDED) != expanded \
                or asked.contains(at.STATE_COLLAPSED) == expanded:
            check.fail("guide list", "press %d of the filters told expanded %r and reads %r (kept %r)" % (
                press, told, [at.stateToString(state) for state in asked.getStates()], cached))
    reader.press(lambda node: node.getRole() == at.ROLE_PUSH_BUTTON and "Data do estado" in node.name, "a date filter")
    picker = reader.wait(lambda: popup(reader), "the date picker among the windows")
    reader.pump(1.0)
    if not picker.name.startswith("Data do estado"):
        check.fail("date picker", "the picker is named %r" % picker.name)
    check.screen("date picker", portuguese)
    check_calendar(reader, check, picker)
    check_calendar_keys(reader, check)
    reader.wait(lambda: popup(reader) is None, "the date picker closed")

    # The application menu.
    settings = portuguese.portuguese["Configurações"]
    reader.press(named(at.ROLE_PUSH_BUTTON, "Menu"), "the menu")
    menu = reader.wait(lambda: popup(reader), "the menu among the windows")
    reader.pump(0.5)
    if menu.name != "Menu":
        check.fail("menu", "the menu is named %r" % menu.name)
    first = next(item for item in (menu.getChildAtIndex(index) for index in range(menu.childCount))
                 if item.getRole() == at.ROLE_MENU_ITEM and item.getState().contains(at.STATE_ENABLED))
    current = reader.focus()
    if current is None or current.getRole() != at.ROLE_MENU_ITEM or current.name != first.name:
        check.fail("menu", "it opens on %r, not on its first item %r" % (current and current.name, first.name))
    check.screen("menu", portuguese, arrival=False)
    items = [item.name for item in (menu.getChildAtIndex(index) for index in range(menu.childCount))
             if item.getRole() != at.ROLE_SEPARATOR]
    if settings not in items or any(not item.strip() for item in items):
        check.fail("menu", "its items are %r" % items)
    reader.keys("Escape")
    reader.wait(lambda: popup(reader) is None, "the menu closed")

    # A failed load: the service goes away.
    bus.window.stdin.write("stop-service\n")
    bus.window.stdin.flush()
    heard = len(reader.announcements())
    reader.press(named(at.ROLE_PUSH_BUTTON, "Atualizar guias"), "Atualizar guias")
    said = reader.expect_announcement(lambda name: name.startswith("Não foi possível"), "the failed load", heard)
    print("announced on the failed load: %r" % said, flush=True)

    # The settings, in Portuguese and then in German.
    reader.press(named(at.ROLE_PUSH_BUTTON, "Menu"), "the menu")
    reader.wait(lambda: popup(reader), "the menu")
    for _ in range(8):
        entry = reader.focus()
        if entry is not None and entry.name == settings:
            break
        reader.keys("Down")
    reader.keys("Return")
    arrive(reader, settings, check)
    check.screen("settings", portuguese)
    reader.tab_to(lambda node: node.getRole() == at.ROLE_COMBO_BOX and label_of(at, node) == "Idioma da aplicação",
                  "the language")
    reader.keys("alt+Down")
    choices = reader.wait(lambda: popup(reader), "the language list among the windows")
    reader.pump(0.5)
    if choices.name != "Idioma da aplicação":
        check.fail("language list", "the open list is named %r" % choices.name)
    check.screen("language list", portuguese, arrival=False)
    for _ in range(12):
        entry = reader.focus()
        if entry is not None and entry.name == "Deutsch":
            break
        reader.keys("Down")
    reader.keys("Return")
    switched = reader.key_at
    arrive(reader, "Einstellungen")
    # Tool tips are descriptions: the back button's new one is told, not only shown.
    if not any(kind == "object:property-change:accessible-description" and name == "Zurück"
               for kind, _, name, _, _ in reader.events[switched:]):
        check.fail("settings in German", "the back button's description change was not told")
    # The frame's name follows the language and says so.
    if reader.frame_name_told() != "Einstellungen — Ventora" or reader.window.name != "Einstellungen — Ventora":
        check.fail("settings in German", "the frame is %r and told %r" % (reader.window.name,
                                                                       reader.frame_name_told()))
    check.screen("settings in German", german, arrival=False)

    if check.failures:
        print("%d failures" % len(check.failures))
        return 1
    print("every screen passed")
    return 0


def check_calendar(reader, check, picker):
    at = reader.at
    days, headers, buttons = [], [], []
    for node in reader.walk(picker):
        role = node.getRole()
        if role == at.ROLE_TABLE_CELL:
            days.append(node.name)
        elif role in (at.ROLE_COLUMN_HEADER, at.ROLE_TABLE_COLUMN_HEADER):
            headers.append(node.name)
        elif role == at.ROLE_PUSH_BUTTON:
            buttons.append(node.name)
    print("calendar: %d days, headers %r, buttons %r" % (len(days), headers, buttons), flush=True)
    long_dates = [day for day in days if any(month in day for month in (
        "janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
        "novembro", "dezembro"))]
    if not days or len(long_dates) < len([day for day in days if day.strip()]) or len(long_dates) < 28:
        check.fail("date picker", "its days are not full dates: %r" % days[:10])
    if len(headers) != 7 or any(len(header) < 5 for header in headers):
        check.fail("date picker", "its weekday headers are %r" % headers)
    if any(not button.strip() for button in buttons):
        check.fail("date picker", "a month button without a name: %r" % buttons)


def check_calendar_keys(reader, check):
    """Each key of the calendar says the day it moves to, once; Enter picks it, and the
    button says the day picked before the focus returns to it."""
    day = datetime.date.today()
    opened = reader.focus()
    if opened is None or opened.name != long_date(day):
        check.fail("date picker", "it opens on %r, not on %r" % (opened and opened.name, long_date(day)))
    for key, move in CALENDAR_KEYS:
        day = move(day)
        reader.keys(key)
        reader.pump(0.3)
        moves = reader.focus_moves(reader.key_at)
        heard = [reader.events[index][2] for index in moves]
        if heard != [long_date(day)]:
            check.fail("date picker", "%s to %s is heard as %r" % (key, long_date(day), heard))
    reader.keys("Return")
    reader.pump(0.5)
    picked = "%02d/%02d/%d" % (day.day, day.month, day.year)
    renamed = [index for index in range(reader.key_at, len(reader.events))
               if reader.events[index][0] == "object:property-change:accessible-name" and picked in reader.events[index][2]]
    moves = reader.focus_moves(reader.key_at)
    if not renamed or not moves or renamed[0] > moves[-1] or picked not in reader.events[moves[-1]][2]:
        check.fail("date picker", "the button is not renamed to %s before it takes the focus: %r" % (
            picked, [(kind, name) for kind, _, name, _, _ in reader.events[reader.key_at:]
                     if "name" in kind or "focused" in kind]))


if __name__ == "__main__":
    sys.exit(main())
