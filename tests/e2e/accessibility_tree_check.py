# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every window of the running clock as a screen reader meets it, over the accessibility bus.

Opens what is not open yet as a screen reader user would, through the controls' actions: the
calendar's search range and, from the age calculator, the biorhythm chart. Then walks the whole
tree of the program "Kronavel" and finds no control that takes the focus or can be pressed
without a name, none called by an internal control name, none called by the value it shows (a text
box's text, a list's entry, a scroll bar's position), and the controls of each window by their
names. Exits 0 when all holds; prints what failed otherwise.
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PATIENCE = float(sys.argv[1]) if len(sys.argv) > 1 else 60.0

# Control names of the program's windows: kind prefixes and numbered plain names.
INTERNAL = re.compile(
    r"^((lbl|cmd|chk|txt|shp|lin|mnu|frm)[A-Z]\w*|(Command|Label|Frame|Check|HScroll|Text|Combo|Picture|Option)\d+"
    r"|Opti|Kalender\d|Mh3d1|DayGrid|MonthScroll|YearScroll|TextMonth|Yr|dum|cmd)(\(\d+\))?$"
)
PRESSING = {"press", "toggle", "showmenu", "click", "activate"}

# Controls each window must offer a screen reader: (role, name), a name may be a pattern.
WANTED = [
    ("check box", "ALARM"),
    ("push button", "Kalender"),
    ("text", "Notiz"),
    ("table", "Tage"),
    ("scroll bar", "Monat"),
    ("scroll bar", "Jahr"),
    ("check box", "Automatisch"),
    ("combo box", "Name"),
    ("text", "Geburtstag Tag"),
    ("text", "Geburtstag Monat"),
    ("text", "Geburtstag Jahr"),
    ("text", "Geburtszeit Stunde"),
    ("text", "Geburtszeit Minute"),
    ("push button", "Speichern"),
    ("push button", "Biorhythmus"),
    ("label", re.compile(r"^-?\d+ Jahre$")),
    ("label", re.compile(r"^-?\d+ Sekunden$")),
    ("combo box", re.compile(r"^Tag \d+$")),
    ("combo box", re.compile(r"^Monat \d+$")),
    ("combo box", re.compile(r"^Jahr \d+$")),
    ("push button", "<<Heute"),
    ("push button", "Primärer Zyklus"),
    ("push button", "Sekundärer Zyklus"),
    ("push button", "Astrologischer Zyklus"),
    ("push button", "Schliessen"),
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def walk(node):
    yield node
    try:
        count = node.get_child_count()
    except Exception:  # an object that went away while we looked
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Kronavel":
            return app
    return None


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            fail(f"{what} never showed on the bus")
        time.sleep(0.1)


def named(app, role, name):
    for node in walk(app):
        try:
            if node.get_role_name() == role and node.get_name() == name:
                return node
        except Exception:
            pass
    return None


def actions(node):
    action = node.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i) for i in range(action.get_n_actions())]


def press(node):
    names = actions(node)
    index = next(i for i, n in enumerate(names) if n.lower() == "press")
    node.get_action_iface().do_action(index)


def values(node):
    """What the control shows as its value: its text, its position, its chosen entry."""
    shown = []
    text = node.get_text_iface()
    if text is not None:
        shown.append(text.get_text(0, text.get_character_count()))
    value = node.get_value_iface()
    if value is not None:
        current = value.get_current_value()
        shown += [str(current), str(int(current))]
    if node.get_role_name() == "combo box":
        for part in walk(node):
            if part is node:
                continue
            state = part.get_state_set()
            if part.get_role_name() == "list item" and state.contains(Atspi.StateType.SELECTED):
                shown.append(part.get_name())
            part_text = part.get_text_iface()
            if part_text is not None:
                shown.append(part_text.get_text(0, part_text.get_character_count()))
    return [s for s in shown if s]


app = wait_for("the program", application)
# Folded out, the calendar's search range shows its controls too; the chart opens from the age
# calculator's button.
press(wait_for("the calendar's range button", lambda: named(app, "push button", "Suchbereich")))
press(wait_for("the biorhythm button", lambda: named(app, "push button", "Biorhythmus")))
wait_for("the chart's group switches", lambda: named(app, "push button", "Astrologischer Zyklus"))
wait_for("the range's bounds", lambda: named(app, "text", "Max"))

problems = []
heard = []
for node in walk(app):
    try:
        role, name = node.get_role_name(), node.get_name()
        state = node.get_state_set()
        heard.append((role, name))
        focusable = state.contains(Atspi.StateType.FOCUSABLE)
        pressable = any(a.lower() in PRESSING for a in actions(node))
        if not (focusable or pressable):
            continue
        what = f"{role} {name!r}"
        if not name:
            problems.append(f"{what}: no name")
        elif INTERNAL.match(name):
            problems.append(f"{what}: an internal name")
        elif name in values(node):
            problems.append(f"{what}: named by its value {values(node)}")
    except Exception as e:  # noqa: BLE001 (an object that went away while we looked)
        if "defunct" not in str(e).lower():
            problems.append(f"{e}")

for role, name in WANTED:
    if not any(r == role and (name.match(n) if hasattr(name, "match") else n == name) for r, n in heard):
        problems.append(f"not heard: {role} {getattr(name, 'pattern', name)!r}")
if problems:
    fail("; ".join(problems) + f"\nheard: {heard}")
print("ok")
