# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil and a teacher who hear the programs through a screen reader.

Reads the programs the way a screen reader does, through AT-SPI from outside the process, and
works them from the keyboard alone: real key presses on the X display, the answers worked out
from what the answer box says. Run by accessibility.sh inside a private D-Bus session.

The reader listens before the program starts, as a screen reader that is already running does.
A program started first may ask which events are wanted while the reader is still signing up,
and then tells it nothing.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import spoken  # noqa: E402  (the tests' own reader of a line said)
from gi.repository import GLib

INTERACTIVE = {"push button", "text", "combo box", "radio button", "check box"}
# Letters standing apart ("E s a t t o") would be read out one by one.
SPELLED = re.compile(r"(?:\b\w ){2,}\w\b")
# The answer box's description: the operation said, a question mark, then what to do.
AFTER_OPERATION = r"\? (?s:.*)"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return ""


def has_state(acc, state):
    try:
        return acc.getState().contains(state)
    except Exception:
        return False


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def describe(acc):
    return f"{role(acc)} {acc.name!r} ({acc.description!r})"


class Reader:
    """What the screen reader has been told: focus moves and names that changed."""

    def __init__(self):
        self.focus = None
        self.focus_moves = []
        self.name_changes = []
        self.apps = []
        pyatspi.Registry.registerEventListener(self._focused, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self._renamed, "object:property-change:accessible-name")

    def _focused(self, event):
        if event.detail1 == 1:
            self.focus = event.source
            self.focus_moves.append(event.source)

    def _renamed(self, event):
        try:
            self.name_changes.append((role(event.source), event.source.name, event.source.description))
        except Exception:
            pass

    def pump(self, seconds=0.05):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.01)

    def wait(self, what, predicate, seconds=10):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.pump(0.05)
            try:
                result = predicate()
            except Exception:
                result = None
            if result:
                return result
        raise Failure(f"waited {seconds} s for {what}")

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40", *names], check=True)
        self.pump(0.2)

    def tab(self, key="Tab"):
        """Moves the focus with the keyboard and waits until the screen reader hears where to."""
        moves = len(self.focus_moves)
        self.keys(key)
        self.wait(f"{key} to move the focus", lambda: len(self.focus_moves) > moves, 5)
        return self.focus

    def type(self, text):
        subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "40", text], check=True)
        self.pump(0.2)

    def current_focus(self):
        # Focus moves before this reader began listening are found in the tree instead.
        if self.focus is not None and has_state(self.focus, pyatspi.STATE_FOCUSED):
            return self.focus
        for app in self.apps:
            for acc in walk(app):
                if role(acc) in INTERACTIVE and has_state(acc, pyatspi.STATE_FOCUSED):
                    self.focus = acc
                    return acc
        return self.focus

    def focused(self, what, predicate, seconds=10):
        def find():
            current = self.current_focus()
            return current if current is not None and predicate(current) else None
        try:
            return self.wait(what, find, seconds)
        except Failure as failure:
            current = self.current_focus()
            raise Failure(f"{failure}; the focus is on {describe(current) if current else 'nothing'}") from None

    def application(self, name):
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == name:
                    return app
            return None
        app = self.wait(f"the application {name} on the accessibility bus", find, 20)
        self.apps.append(app)
        return app

    def window(self, app, title):
        def find():
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w is not None and role(w) == "frame" and w.name == title and has_state(w, pyatspi.STATE_SHOWING):
                    return w
            return None
        return self.wait(f"the window {title!r}", find)


def named_controls(window, where):
    """Every control a person uses in the window says what it is and what it is for."""
    checked = 0
    for acc in walk(window):
        if role(acc) not in INTERACTIVE or not has_state(acc, pyatspi.STATE_SHOWING):
            continue
        if not has_state(acc, pyatspi.STATE_ENABLED):
            continue
        checked += 1
        check(acc.name.strip(), f"{where}: a {role(acc)} has no name")
        check(not SPELLED.search(acc.name), f"{where}: {describe(acc)} would be spelled out")
        check(acc.description.strip(), f"{where}: {describe(acc)} does not say what it is for")
    check(checked > 0, f"{where}: no control found")
    return checked


def find_in(window, predicate, what):
    for acc in walk(window):
        if predicate(acc):
            return acc
    raise Failure(f"no {what}")


def operation_in(description):
    """The operation as the answer box says it, e.g. "4 per quanto uguale 24?"."""
    line = spoken.parse(description, AFTER_OPERATION)
    check(line, f"the answer box does not tell the operation: {description!r}")
    return line


def drill(reader, program, start_title, drill_title):
    app = reader.application(program)
    start = reader.window(app, start_title)
    named_controls(start, "start window")
    mode = find_in(start, lambda a: role(a) == "combo box", "mode list")
    check(mode.name == "Tipo di esercizio" or mode.description, f"the mode list says {describe(mode)}")

    # From the mode list, Tab reaches the first range button; Enter opens the drill.
    reader.focused("the mode list to have the focus", lambda a: role(a) == "combo box")
    reader.keys("Tab")
    button = reader.focused("a range button", lambda a: role(a) == "push button")
    check(button.name.startswith("Numero"), f"the first range button says {describe(button)}")
    reader.keys("Return")
    window = reader.window(app, drill_title)

    answer = reader.focused("the answer box", lambda a: role(a) == "text" and a.name == "Risposta")
    named_controls(window, "drill window")
    verdicts = []
    for operation in range(1, 11):
        try:
            description = reader.wait("the answer box to tell the operation",
                                      lambda: answer.description if spoken.parse(answer.description, AFTER_OPERATION) else None)
        except Failure:
            description = answer.description
        line = operation_in(description)
        # The panel's own labels say the same numbers the answer box reads out.
        panel = find_in(window, lambda a: role(a) == "frame" and a.name == "Operazione", "number panel")
        said = [panel.getChildAtIndex(i).name for i in range(panel.childCount)]
        for number in map(line.said, range(3)):
            check(number == spoken.GAP or number in said, f"{number} is not on the panel {said}")
        right = spoken.missing_value(line)
        check(right is not None, f"no whole number completes {description!r}")
        typed = str(right if operation != 3 else right + 1)  # one answer wrong on purpose
        expected = "Esatto" if operation != 3 else "Errato"

        reader.name_changes.clear()
        reader.type(typed)
        reader.keys("Return")
        button = reader.focused("the focus to move on after the check",
                                lambda a: role(a) == "push button" and a.description.startswith(expected))
        # The verdict itself is announced as its label changes, said as a word, not letter by letter.
        reader.wait(f"the verdict {expected!r} to be announced",
                    lambda: any(r == "label" and n == expected for r, n, _ in reader.name_changes))
        prompts = [n for r, n, d in reader.name_changes if r == "label" and d == "Che cosa fare ora"]
        check(prompts and prompts[-1] in button.description,
              f"the button after the check does not give the prompt {prompts}: {describe(button)}")
        verdicts.append(expected)
        if operation < 10:
            check(button.name == "Nuova operazione", f"after the check the focus is on {describe(button)}")
            reader.name_changes.clear()
            reader.keys("Return")
            reader.focused("the answer box again", lambda a: role(a) == "text" and a.name == "Risposta")
            reader.wait("the next prompt to be announced",
                        lambda: any(d == "Che cosa fare ora" and n for _, n, d in reader.name_changes))
        else:
            check(button.name == "Nuovo esercizio", f"after the tenth check the focus is on {describe(button)}")
    check(verdicts.count("Errato") == 1, f"verdicts heard: {verdicts}")

    # The view button is reached by Tab; Space opens the results window.
    for _ in range(6):
        if reader.focus is not None and reader.focus.name.startswith("Visualizza"):
            break
        reader.tab()
    check(reader.focus is not None and reader.focus.name.startswith("Visualizza"),
          f"Tab never reached the view button; the focus is on {describe(reader.focus)}")
    reader.keys("space")
    results = reader.window(app, "STAMPA DELLE OPERAZIONI")
    named_controls(results, "results window")
    lines = [a.name for a in walk(results) if role(a) == "label" and re.search(r"\(\s*\d+\)", a.name)]
    check(len(lines) == 10, f"the results window reads {len(lines)} judged lines: {lines}")
    leave = reader.focused("a button of the results window", lambda a: role(a) == "push button")
    if leave.name != "Esci":
        reader.tab("shift+Tab")
        reader.focused("the results window's Esci", lambda a: a.name == "Esci")
    reader.keys("space")
    reader.wait("the results window to close",
                lambda: not any(role(w) == "frame" and w.name == "STAMPA DELLE OPERAZIONI"
                                and has_state(w, pyatspi.STATE_SHOWING)
                                for w in (app.getChildAtIndex(i) for i in range(app.childCount)) if w))
    reader.focused("the answer box of the new series", lambda a: role(a) == "text" and a.name == "Risposta")
    print(f"{program}: ten operations heard and answered, the verdicts announced, the results read: ok")


def worksheet(reader, program, start_title, sheet_title):
    app = reader.application(program)
    start = reader.window(app, start_title)
    named_controls(start, "start window")
    reader.focused("the mode list to have the focus", lambda a: role(a) == "combo box")
    reader.keys("Tab")
    reader.focused("a range button", lambda a: role(a) == "push button")
    reader.keys("Return")
    window = reader.window(app, sheet_title)
    reader.focused("a control of the worksheet window", lambda a: role(a) in INTERACTIVE)

    # Once round the window with Tab: every stop says what it is.
    heard = []
    for _ in range(14):
        heard.append(reader.tab().name)
    for wanted in ("Visualizza scheda alunni", "Stampa scheda alunni", "Visualizza scheda docenti",
                   "Stampa scheda docenti", "Cancella scheda", "Esci"):
        check(wanted in heard, f"Tab never reached {wanted!r}; heard {heard}")
    named_controls(window, "worksheet window")

    # Four exercises from the keyboard, then the pupils' sheet into the grid.
    for _ in range(20):
        if role(reader.focus) == "radio button":
            break
        reader.tab()
    check(role(reader.focus) == "radio button", f"Tab never reached an option; heard {heard}")
    for _ in range(3):
        if reader.focus.name == "4 esercizi":
            break
        reader.tab("Up")
    check(reader.focus.name == "4 esercizi", f"the arrow keys do not reach 4 esercizi: {describe(reader.focus)}")
    check(has_state(reader.focus, pyatspi.STATE_CHECKED), "the arrow keys move the focus without choosing")
    for _ in range(20):
        if reader.focus.name == "Visualizza scheda alunni":
            break
        reader.tab()
    reader.keys("space")
    # The grid reads as exercises, each a list of the lines it shows, said in words.
    lines = reader.wait("the grid to read the sheet",
                        lambda: [a.name for a in walk(window) if role(a) == "list item" and " uguale " in a.name])
    exercises = [a.name for a in walk(window) if role(a) == "list" and a.childCount]
    check(len(lines) == 40, f"with four exercises the grid reads {len(lines)} lines")
    check(exercises == [f"Esercizio {e}" for e in range(1, 5)], f"the grid reads as the exercises {exercises}")
    print(f"{program}: every stop of the window heard, four exercises chosen and shown from the keyboard: ok")


def start(binary, log):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    with open(log, "wb") as out:
        return subprocess.Popen([binary], stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT, env=env)


def bring_to_front(title):
    """The start window in front with the keyboard focus, as a person finds it after starting."""
    pattern = "^" + re.sub(r"([][\\.*^$?+(){}|])", r"\\\1", title) + "$"
    end = time.monotonic() + 20
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern, "windowactivate", "--sync"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if found.returncode == 0:
            return
        time.sleep(0.05)
    raise Failure(f"the start window {title!r} never showed")


def main():
    binary, log, kind, program, start_title, work_title = sys.argv[1:7]
    reader = Reader()
    process = start(binary, log)
    try:
        bring_to_front(start_title)
        if kind == "drill":
            drill(reader, program, start_title, work_title)
        else:
            worksheet(reader, program, start_title, work_title)
    except Failure as failure:
        print(f"FAIL: {program}: {failure}", file=sys.stderr)
        return 1
    finally:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
