"""Reads the header that names the slots of the hero's saved int arrays, and refuses two names for one slot.

The header is a list of `constexpr int kName = VALUE;` in a namespace for each array. A `kFirst...` name starts a run
whose length is the `...Count` on the next line, and `kFirst... + N` names the run's member N. Any other `...Count` is
a length and a `kLast...` the end of a range: neither holds a slot. A namespace's own `kCount` is the length of its
array, which every slot of the namespace lies below, wherever the `kCount` stands.
"""

import re

from .table import ContentError

_NAMESPACE = re.compile(r"namespace (\w+) \{")
_CONSTANT = re.compile(r"\s*constexpr int (k\w+) = (?:(kFirst\w+) \+ )?(-?[0-9]+);")


class _Slot:
    def __init__(self, name, line, first, count=1):
        self.name, self.line, self.first, self.count = name, line, first, count

    def __str__(self):
        if self.count == 1:
            return f"{self.name}'s, at line {self.line}"
        return f"in the run of {self.name} ({self.first}-{self.first + self.count - 1}), at line {self.line}"


def _within(path, slot, number, namespace, end):
    """Refuses a slot at or past the `kCount` of its namespace."""
    count, line = end
    if number >= count:
        past = f"slot {number} of {namespace} is past its kCount of {count}, at line {line}"
        raise ContentError(path, slot.line, f"{slot.name}: {past}")


def check(path):
    """Refuses, with the file and line, a slot that two names of one array hold, or a member outside its run."""
    taken, runs, members, ends = {}, {}, {}, {}
    namespace = pending = None  # pending: a run waiting for its length
    for line, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if match := _NAMESPACE.match(text):
            namespace = match[1]
        if pending and not (text.strip() and text.strip().startswith("constexpr") and "Count =" in text):
            raise ContentError(path, pending.line, f"{pending.name}: a run needs its length on the next line")
        if not (match := _CONSTANT.match(text)):
            if text.strip().startswith("constexpr"):
                raise ContentError(path, line, "a slot is a number, or kFirst... + a number")
            continue
        name, run, value = match[1], match[2], int(match[3])

        def fail(message):
            raise ContentError(path, line, f"{name}: {message}")

        if pending:
            if value < 1:
                fail(f"a run of {value} slots")
            slot, pending = pending, None
            slot.count = value
            runs[slot.name] = slot
        elif run:
            if (first := runs.get(run)) is None:
                fail(f"{run} starts no run above")
            if not 0 <= value < first.count:
                fail(f"{run} has members 0-{first.count - 1}, and no member {value}")
            held = members.setdefault(run, {})
            if value in held:
                fail(f"member {value} of {run} is {held[value]}")
            held[value] = _Slot(name, line, first.first + value)
            continue
        elif name == "kCount":
            ends[namespace] = (value, line)
            for number, slot in taken.get(namespace, {}).items():
                _within(path, slot, number, namespace, ends[namespace])
            continue
        elif name.endswith("Count") or name.startswith("kLast"):
            continue
        elif name.startswith("kFirst"):
            pending = _Slot(name, line, value)
            continue
        else:
            slot = _Slot(name, line, value)
        held = taken.setdefault(namespace, {})
        for number in range(slot.first, slot.first + slot.count):
            if number in held:
                fail(f"slot {number} of {namespace} is {held[number]}")
            if namespace in ends:
                _within(path, slot, number, namespace, ends[namespace])
            held[number] = slot
