# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil or teacher hears from the real Orca.

Run by accessibility.sh --orca inside its private D-Bus session. Orca is started first, as a
screen reader already running when a program starts, and writes its debug log; each program is
worked by real key presses on the X display, and what Orca would say is read from the log's
"SPEECH OUTPUT" lines. The accessibility tree is read only to
find the windows and the item texts of the mode list, never to stand in for what is heard.

usage: orca_hears.py ORCA_LOG PROGRAM_LOG BINARY...
"""

import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import spoken  # noqa: E402  (the tests' own reader of a line said)

from screenreader import Failure, Reader, bring_to_front, check, has_state, role, start, walk

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\})?$")


class Speech:
    """Orca's debug log as it is written, read from where the last step left off.

    Orca writes the log through a buffer of its own that a file would fill only by the page; a
    terminal it writes line by line, so the log goes to one, and a thread copies it to the file
    named and into memory as it comes (a terminal nobody read would stop Orca when full).
    """

    def __init__(self, path):
        self.lines = []
        self.seen = 0
        self.heard = []  # everything said since the last mark
        self._lock = threading.Lock()
        self._master, slave = pty.openpty()
        tty.setraw(slave)
        self.terminal = os.ttyname(slave)
        self._slave = slave
        self._copy = open(path, "w", encoding="utf-8")
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        pending = b""
        while True:
            try:
                data = os.read(self._master, 65536)
            except OSError:
                return
            if not data:
                return
            pending += data
            *complete, pending = pending.split(b"\n")
            text = [line.decode("utf-8", "replace").rstrip("\r") for line in complete]
            self._copy.write("".join(line + "\n" for line in text))
            self._copy.flush()
            with self._lock:
                self.lines.extend(text)

    def _read(self):
        with self._lock:
            new, self.seen = self.lines[self.seen:], len(self.lines)
        for line in new:
            m = SPOKEN.search(line)
            if m:
                self.heard.append(m.group(1).strip().rstrip("."))

    def mark(self):
        self._read()
        self.heard = []

    def wait_for(self, reader, what, predicate, seconds=10, alive=None):
        """Waits until something said since the mark satisfies the predicate; returns it."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if alive:
                alive()
            reader.pump(0.05)
            self._read()
            for said in self.heard:
                if predicate(said):
                    return said
        raise Failure(f"Orca never said {what}; it said {self.heard}")

    def settle(self, reader, seconds=0.4):
        """Everything said in the moment after a key, once Orca has gone quiet."""
        count = -1
        while count != len(self.heard):
            count = len(self.heard)
            reader.pump(seconds)
            self._read()
        return list(self.heard)


def key_echo(said):
    # Orca names the keys pressed ("tab ", "left shift "); those are not what the program says.
    return said in {"tab", "left shift", "space", "return", "down", "up", "right", "left", "end", "home"}


def frames(app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and role(w) == "frame" and has_state(w, pyatspi.STATE_SHOWING):
            yield w


def start_window(reader, app):
    def find():
        for w in frames(app):
            for acc in walk(w):
                if role(acc) == "combo box":
                    return w, acc
        return None
    return reader.wait("the start window with its mode list", find, 20)


def mode_texts(combo):
    """The texts of the mode list's items, in order."""
    for i in range(combo.childCount):
        lst = combo.getChildAtIndex(i)
        if lst is not None and role(lst) == "list":
            return [lst.getChildAtIndex(k).name for k in range(lst.childCount)]
    raise Failure("the mode list has no list of items")


def press(reader, speech, key):
    speech.mark()
    reader.keys(key)


def hear_mode_list(reader, speech, program, combo):
    items = mode_texts(combo)
    check(len(items) == 3 and all(items), f"{program}: the mode list holds {items}")
    for key, index in (("Down", 1), ("Down", 2), ("Up", 1), ("Up", 0)):
        press(reader, speech, key)
        speech.wait_for(reader, f"{items[index]!r} after {key}", lambda s, t=items[index]: s == t)
    print(f"{program}: each change of the mode list by the arrow keys heard with its text: ok")


def tab_until(reader, speech, key, what, predicate, stops=10):
    for _ in range(stops):
        press(reader, speech, key)
        # Each stop is announced; a busy machine may say it late, and the next key would pass it.
        speech.wait_for(reader, f"where {key} went on the way to {what}", lambda s: not key_echo(s))
        heard = speech.settle(reader)
        if any(predicate(s) for s in heard):
            return heard
    raise Failure(f"{key} never reached {what}; last heard {speech.heard}")


def hear_exercise_one(reader, speech, program, key):
    """From a view button, back into the grid and down exercise 1; the lines heard in order."""
    heard = tab_until(reader, speech, key, "exercise 1 of the grid", lambda s: s == "Esercizio 1")
    words = [s for s in heard if not key_echo(s)]
    after = words[words.index("Esercizio 1") + 1:]
    lines = [s for s in after if not s.startswith("List with")]
    check(lines, f"{program}: entering exercise 1 said {words}")
    speech.mark()
    said = lambda: [s for s in speech.heard if not key_echo(s)]
    for down in range(1, 10):
        reader.keys("Down")
        speech.wait_for(reader, f"line {down + 1} after Down", lambda _: len(said()) >= down)
    speech.settle(reader)
    check(len(said()) == 9, f"{program}: nine Downs in exercise 1 said {said()}")
    return [lines[0]] + said()


def hear_worksheet(reader, speech, app, program, start, combo):
    # Either kind at random, so that the gaps fall in every place of a line.
    items = mode_texts(combo)
    for index in (1, 2):
        press(reader, speech, "Down")
        speech.wait_for(reader, f"{program}: the mode list's {items[index]!r} after Down",
                        lambda s, t=items[index]: s == t)
    press(reader, speech, "Tab")
    speech.wait_for(reader, "a range button", lambda s: s.startswith("Numero") or "push button" in s)
    press(reader, speech, "Return")
    sheet = reader.wait("the worksheet window", lambda: next((w for w in frames(app) if w != start and
                                                               has_state(w, pyatspi.STATE_ACTIVE)), None))
    said = speech.wait_for(reader, "the header as the window opens", lambda s: s.startswith("notification "))
    labels = {a.name.rstrip(".") for a in walk(sheet) if role(a) == "label" and a.name}
    lines = said[len("notification "):].split(". ")
    check(len(lines) == 2 and all(line in labels for line in lines),
          f"{program}: as the window opens Orca says {said!r}, not its two header lines (labels {sorted(labels)})")

    pupils = {}
    for version, view in (("degli alunni", "Visualizza scheda alunni"), ("dei docenti", "Visualizza scheda docenti")):
        tab_until(reader, speech, "Tab", view, lambda s, v=view: s == f"{v} push button")
        press(reader, speech, "space")
        speech.wait_for(reader, f"that the sheet {version} is in the grid",
                        lambda s, v=version: s.startswith(f"notification Nella griglia la scheda {v}: 12 esercizi"))
        lines = hear_exercise_one(reader, speech, program, "shift+Tab")
        for o, line in enumerate(lines, 1):
            heard = spoken.parse(line)
            if version == "degli alunni":
                check(heard and heard.answer is None, f"{program}: pupils' line {o} heard as {line!r}")
                pupils[o] = line
            else:
                check(heard and heard.answer is not None, f"{program}: teachers' line {o} heard as {line!r}")
                check(line == f"{pupils[o]}, soluzione {heard.answer}",
                      f"{program}: teachers' line {o} {line!r} is not the pupils' {pupils[o]!r} with its answer")
                check(spoken.holds_with(spoken.parse(pupils[o]), heard.answer),
                      f"{program}: {line!r} gives a wrong answer")
        print(f"{program}: exercise 1 of the sheet {version} heard line by line: {lines[0]!r} ... {lines[-1]!r}: ok")

    tab_until(reader, speech, "Tab", "Cancella scheda", lambda s: s == "Cancella scheda push button", 12)
    press(reader, speech, "space")
    speech.wait_for(reader, "that the grid was cleared", lambda s: s.startswith("notification Griglia svuotata"))
    print(f"{program}: the clearing heard: ok")


def main():
    orca_log, program_log = sys.argv[1:3]
    binaries = sys.argv[3:]
    reader = Reader()
    speech = Speech(orca_log)
    # No speech service is started for Orca (one started on demand could hang its start-up):
    # with no voice it still logs every utterance.
    said = open(orca_log + ".out", "w+", encoding="utf-8")
    orca = subprocess.Popen(["orca", "--debug-file", speech.terminal], stdin=subprocess.DEVNULL,
                            stdout=said, stderr=subprocess.STDOUT,
                            env=dict(os.environ, SPEECHD_CMD="/bin/false"))
    try:
        return hear_all(reader, speech, program_log, binaries, orca, said)
    finally:
        orca.terminate()
        try:
            orca.wait(3)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()


def hear_all(reader, speech, program_log, binaries, orca, said):
    def alive():
        if orca.poll() is not None:
            said.seek(0)
            raise Failure(f"Orca ended with status {orca.returncode} before it was on: {said.read().strip()!r}")
    speech.wait_for(reader, "that it is on", lambda s: s == "Screen reader on", 30, alive)
    failed = 0
    for binary in binaries:
        program = os.path.basename(binary)
        # From the start: on a busy machine Orca may say the window before it is found in the tree.
        speech.mark()
        process = start(binary, program_log)
        try:
            app = reader.application(program)
            start_frame, combo = start_window(reader, app)
            bring_to_front(start_frame.name)
            speech.wait_for(reader, "the mode list as the window opens", lambda s: s.endswith("combo box"), 15)
            hear_mode_list(reader, speech, program, combo)
            if program.startswith("sheet"):
                hear_worksheet(reader, speech, app, program, start_frame, combo)
        except Failure as failure:
            print(f"FAIL: {program}: {failure}", file=sys.stderr)
            failed += 1
        finally:
            process.terminate()
            try:
                process.wait(5)
            except Exception:
                process.kill()
                process.wait()
            reader.apps.clear()
            reader.pump(0.5)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
