# SPDX-License-Identifier: GPL-3.0-or-later
"""An operation's line as a screen reader says it, for the tests in Python.

"7 più quanto uguale 19": one blank between words, the signs said as words and the missing
number as "quanto"; a teachers' line adds ", soluzione 12". The same grammar and words as the
C++ tests' reader of a line (Equation.h).
"""

import re

SIGNS = {"più": "+", "meno": "-", "per": "x", "diviso": ":"}
GAP = "quanto"
_LINE = re.compile(r"^(\d+|quanto) (più|meno|per|diviso) (\d+|quanto) uguale (\d+|quanto)(?:, soluzione (\d+))?")


class Line:
    def __init__(self, terms, sign, answer, rest):
        self.terms = terms  # three numbers, None for the missing one
        self.sign = sign  # "+", "-", "x" or ":"
        self.missing = terms.index(None)
        self.answer = answer  # the teachers' solution, or None
        self.rest = rest  # what was said after the line

    def said(self, index):
        """A term as said: its number, or "quanto"."""
        return GAP if self.terms[index] is None else str(self.terms[index])


def parse(said, rest=""):
    """The line said, or None when `said` is not one line with one number missing.

    `rest` is a pattern that what follows the line must match (nothing, by default)."""
    m = _LINE.match(said)
    if not m or not re.fullmatch(rest, said[m.end():]):
        return None
    terms = [None if t == GAP else int(t) for t in (m[1], m[3], m[4])]
    if terms.count(None) != 1:
        return None
    return Line(terms, SIGNS[m[2]], int(m[5]) if m[5] else None, said[m.end():])


def holds_with(line, value):
    """Whether `value` in the missing place makes the line hold."""
    a, b, c = (value if t is None else t for t in line.terms)
    return {"+": a + b == c, "-": a - b == c, "x": a * b == c, ":": b != 0 and b * c == a}[line.sign]


def missing_value(line):
    """The number the missing term must be, or None when no whole number is."""
    a, b, c = line.terms
    def whole(n, d):
        return n // d if d and n % d == 0 else None
    if line.missing == 2:
        return {"+": lambda: a + b, "-": lambda: a - b, "x": lambda: a * b, ":": lambda: whole(a, b)}[line.sign]()
    if line.missing == 0:
        return {"+": lambda: c - b, "-": lambda: c + b, "x": lambda: whole(c, b), ":": lambda: c * b}[line.sign]()
    return {"+": lambda: c - a, "-": lambda: a - c, "x": lambda: whole(c, a), ":": lambda: whole(a, c)}[line.sign]()
