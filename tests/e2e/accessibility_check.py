# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of the running clock, over the accessibility bus.

Waits until the program "Kronavel" shows on the bus with its clock, options window and calendar, checks
that the names a listener hears are what a user sees and never an internal control name, then
ticks the alarm box as a screen reader user would (its action) and waits until the alarm label's
changed caption is announced.
Exits 0 when all holds; prints what failed otherwise.
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PATIENCE = float(sys.argv[1]) if len(sys.argv) > 1 else 60.0

# Names a listener must hear: (role, name).
WANTED = [
    ("label", "ALARM AUS"),
    ("push button", "Einstellungen"),
    ("push button", "Altersberechnung"),
    ("push button", "Kalender"),
    ("label", "12"),
    ("label", "3"),
    ("check box", "ALARM"),
    ("push button", "START"),
    ("check box", "beim WinStart"),
    ("check box", "Sekunden"),
    ("frame", "Optionen"),
    ("frame", "Kalender"),
    ("push button", "voriger Eintrag"),
    ("push button", "nächster Eintrag"),
    ("push button", "Aktuelles Datum"),
    ("table", "Tage"),
    ("table cell", "15"),
    ("label", "Sonntag"),
    ("text", "Notiz"),
    ("scroll bar", "Monat"),
    ("scroll bar", "Jahr"),
]
# Control names of the program's windows: kind prefixes and numbered plain names.
INTERNAL = re.compile(
    r"^((lbl|cmd|chk|txt|shp|lin|mnu|frm)[A-Z]\w*|(Command|Label|Frame|Check|HScroll|Text|Combo|Picture|Option)\d+"
    r"|Opti|Mh3d1|DayGrid|MonthScroll|YearScroll|TextMonth|Yr|dum)(\(\d+\))?$"
)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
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


def heard(app):
    return [(node.get_role_name(), node.get_name()) for node in walk(app)]


deadline = time.monotonic() + PATIENCE
while True:
    app = application()
    names = heard(app) if app else []
    if all(w in names for w in WANTED):
        break
    if time.monotonic() > deadline:
        missing = [w for w in WANTED if w not in names]
        fail(f"not heard: {missing}; heard: {names}")
    time.sleep(0.1)

internal = [n for n in names if INTERNAL.match(n[1])]
if internal:
    fail(f"internal names heard: {internal}")

# Tick the alarm box through its action and wait for the label's new caption to be announced.
box = next(n for n in walk(app) if n.get_role_name() == "check box" and n.get_name() == "ALARM")
announced = []


def on_name_change(event):
    if event.source.get_role_name() == "label":
        announced.append(event.source.get_name())
        if "ALARM AN" in announced:
            loop.quit()


listener = Atspi.EventListener.new(on_name_change)
listener.register("object:property-change:accessible-name")
loop = GLib.MainLoop()
toggle = next(i for i in range(box.get_n_actions()) if box.get_action_name(i) == "Toggle")
GLib.idle_add(lambda: box.do_action(toggle) and False)
GLib.timeout_add(int(PATIENCE * 1000), loop.quit)
loop.run()
if "ALARM AN" not in announced:
    fail(f"the alarm label's new caption was not announced; label names announced: {announced}")
print("ok")
