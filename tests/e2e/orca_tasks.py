#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind user's tasks, walked with real keys while Orca listens.

Orca runs without a speech server; what it would say it writes into its debug log as "SPEECH
OUTPUT:" lines, which this script reads. After every key it waits until Orca has said what the
step expects, and checks that the object with the keyboard focus is showing, has a size and lies
inside the active window. The transcript (each key and what Orca said after it) goes to a file.
Exits 0 when all holds; prints what failed otherwise.
  orca_tasks.py PID ORCA_LOG TRANSCRIPT PATIENCE
"""
import re
import subprocess
import sys
import time

import focus_rule

PID = int(sys.argv[1])
LOG = sys.argv[2]
TRANSCRIPT = sys.argv[3]
PATIENCE = float(sys.argv[4]) if len(sys.argv) > 4 else 60.0

# "SPEECH OUTPUT: 'Kalender frame.'{'established': False}": the text between the quotes, the voice
# after it.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:voice=\S+ ?)?\{")
transcript = []


def fail(message):
    write_transcript()
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def spoken():
    """Everything Orca has said so far, in order."""
    with open(LOG, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for m in SPOKEN.finditer(f.read())]


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.05)


def key(keys, heard, task, focus=None):
    """Presses keys (xdotool names, blank-separated, one chord each), then waits until Orca has said
    something matching `heard` (a regular expression) and the focus keeps the rule (and when given,
    is on `focus`, "role|name")."""
    before = len(spoken())
    subprocess.run(["xdotool", "key", "--delay", "80"] + keys.split(), check=True)
    wanted = re.compile(heard)

    def said():
        now = spoken()[before:]
        return now if any(wanted.search(u) for u in now) else None

    deadline = time.monotonic() + PATIENCE
    while True:
        now = said()
        broken = focus_rule.broken(PID)
        on = focus_rule.focused_name(PID)
        if now and not broken and (focus is None or on == focus):
            break
        if time.monotonic() > deadline:
            fail("%s, after %s: Orca said %s; %s; focus on %s" % (
                task, keys, spoken()[before:], broken or "the focus keeps the rule", on))
        time.sleep(0.05)
    transcript.append((task, keys, now))


def type_text(text, heard, task):
    before = len(spoken())
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    wanted = re.compile(heard)
    now = wait_for("%s: Orca never said %r after typing, only %s" % (task, heard, spoken()[before:]),
                   lambda: (lambda u: u if any(wanted.search(x) for x in u) else None)(spoken()[before:]))
    transcript.append((task, "typed: " + text, now))


def write_transcript():
    with open(TRANSCRIPT, "w", encoding="utf-8") as f:
        task = None
        for t, keys, said in transcript:
            if t != task:
                f.write("\n### %s\n\n| pressed | Orca said |\n|---|---|\n" % t)
                task = t
            f.write("| %s | %s |\n" % (keys.replace("|", "\\|"), " / ".join(said).replace("|", "\\|")))


wait_for("Orca never started: %s" % spoken(), lambda: any("Screen reader on" in u for u in spoken()))
wait_for("the program never showed on the accessibility bus", lambda: focus_rule.application(PID))
wait_for("the clock never had the focus", lambda: focus_rule.focused_name(PID) == "check box|ALARM")

T = "Die Uhrzeit erfragen"
key("Insert+KP_Enter", r"^\d\d:\d\d:\d\d - 05\.März 2026", T)

T = "Im Kalender zum 24. Dezember des nächsten Jahres, Notiz und Alarmzeit eintragen"
key("Tab Tab Tab", r"^Kalender push button", T, "push button|Kalender")
key("space", r"^Notiz text", T, "text|Notiz")
key("Tab", r"^Donnerstag, 5\. März 2026, kein Eintrag", T, "table cell|5")
key("ctrl+Next", r"^Freitag, 5\. März 2027, kein Eintrag", T)
for month in ["April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"]:
    key("Next", r"^\w+, 5\. %s 2027, kein Eintrag" % month, T)
key("Down Down Down", r"^Sonntag, 26\. Dezember 2027", T)
key("Left Left", r"^Freitag, 24\. Dezember 2027, kein Eintrag", T, "table cell|24")
key("Return", r"^Notiz text", T, "text|Notiz")
type_text("Geschenke", r"^e ?$", T)
key("shift+Tab shift+Tab", r"^00:00", T, "text|Alarmzeit")
type_text("07:30", r"^0 ?$", T)

T = "Zurück zu heute, den Eintrag mit den Suchknöpfen finden und löschen"
key("Tab Tab Tab", r"^Freitag, 24\. Dezember 2027, mit Eintrag", T, "table cell|24")
key("Home", r"^Donnerstag, 5\. März 2026, kein Eintrag", T, "table cell|5")
key("Tab Tab Tab Tab Tab", r"^nächster Eintrag push button", T, "push button|nächster Eintrag")
key("space", r"^Freitag, 24\. Dezember 2027, mit Eintrag", T, "table cell|24")
key("shift+Tab shift+Tab", r"^Eintrag löschen push button", T, "push button|Eintrag löschen")
key("space", r"^Eintrag löschen \?", T)
key("Tab", r"^Ja push button", T, "push button|Ja")
key("space", r"^Eintrag gelöscht: Freitag, 24\. Dezember 2027, kein Eintrag", T, "table cell|24")
key("Tab Tab Tab Tab Tab", r"^nächster Eintrag push button", T, "push button|nächster Eintrag")
key("space", r"^Kein weiterer Eintrag bis 2031: Mittwoch, 31\. Dezember 2031, kein Eintrag", T, "table cell|31")
key("Escape", r"^ALARM check box", T, "check box|ALARM")

T = "Zwei Personen speichern und zwischen ihnen wechseln"
key("Tab Tab", r"^Altersberechnung push button", T, "push button|Altersberechnung")
key("space", r"^Name", T)
key("ctrl+a", r"selected", T)
type_text("Anna", r"^a ?$", T)
key("Tab Tab Tab Tab Tab Tab", r"^Speichern push button", T, "push button|Speichern")
key("space", r"^Name", T)
key("ctrl+a", r"selected", T)
type_text("Ben", r"^n ?$", T)
key("Tab Tab Tab", r"^Geburtstag Jahr", T)
key("ctrl+a", r"selected", T)
type_text("1980", r"^0 ?$", T)
key("Tab Tab Tab", r"^Speichern push button", T, "push button|Speichern")
key("space", r"^Name", T)
key("alt+Down", r"Anna", T)
key("Up", r"Anna", T)
key("Return", r"Anna", T)
key("Tab Tab Tab", r"^Geburtstag Jahr", T)

T = "Das Diagramm öffnen, Gruppe, Monat und Jahr wechseln, die Anzeige bewegen, mit Escape schließen"
key("Tab Tab Tab Tab Tab", r"^Biorhythmus push button", T, "push button|Biorhythmus")
key("space", r"^Tag 5", T, "combo box|Tag 5")
key("Tab", r"^Monat 3", T, "combo box|Monat 3")
key("Down", r"^4", T)
key("Tab", r"^Jahr 2026", T, "combo box|Jahr 2026")
key("Down", r"^2027", T)
key("Tab Tab", r"^Primärer Zyklus, 05\.04\.2027: physikalisch -?\d+ %, emotional -?\d+ %, intellektuell -?\d+ %", T)
key("Right", r"^Primärer Zyklus, 06\.04\.2027: physikalisch", T)
key("Tab Tab", r"^Sekundärer Zyklus", T)
key("space", r"pressed|checked|gedrückt", T)
key("shift+Tab shift+Tab", r"^Sekundärer Zyklus, 06\.04\.2027: Leidenschaft -?\d+ %, Herrschaft -?\d+ %, Weisheit -?\d+ %", T)
key("Escape", r"^Biorhythmus push button", T, "push button|Biorhythmus")
key("Escape", r"^ALARM check box", T, "check box|ALARM")

T = "Die Stoppuhr starten und anhalten"
key("Tab", r"^Einstellungen push button", T, "push button|Einstellungen")
key("space", r"^ALARMZEIT text", T, "text|ALARMZEIT")
key("Tab Tab", r"^START push button", T, "push button|START")
key("space", r"gestartet", T, "push button|STOP")
key("space", r"^notification gestoppt bei \d+:\d+:\d+\.\d", T, "push button|RESET")
key("Escape", r"^ALARM check box", T, "check box|ALARM")

write_transcript()
print("ok")
