#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a settings folder after the clock was killed: every file whole and readable, the people
list without a gap, each person's birth fields from one and the same store, no stray files.

Usage: kill_check.py FOLDER IMPORTS
  IMPORTS: how many [Import.N] sections the settings file was seeded with (they must all be there).
Prints "ok people=N days=D leftovers=L" (L: temporary copies of cut writes now in the folder), or
"FAIL: ..." lines and exits 1.

The people are stored by tools/kill_test.sh as "K<round>z" with the birth fields of the round r
that stored them last: Day r%28+1, Month r%12+1, Year 1900+r, Hour r%24, Min r%60.
"""
import os
import re
import sys

folder, imports = sys.argv[1], int(sys.argv[2])
problems = []
LEFTOVER_INI = re.compile(r"^\.Kronavel\.ini\.[A-Za-z0-9]{8}$")
LEFTOVER_DAY = re.compile(r"^\.\d\d-\d\d-\d+\.dat\.[A-Za-z0-9]{8}$")
DAY_FILE = re.compile(r"^\d\d-\d\d-\d{4}\.dat$")


def parse(path):
    """The file's sections (first of each name, names folded) with their keys (first of each), or
    None when the file is not whole: a line that is neither a section, a key nor empty, or no line
    end at its end."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.endswith(b"\r\n"):
        problems.append(f"{path}: does not end with a line end ({len(data)} bytes)")
        return None
    sections, current, order = {}, None, []
    for raw in data[:-2].split(b"\r\n"):
        line = raw.decode("cp1252", errors="replace")
        if line.startswith("[") and line.endswith("]"):
            name = line[1:-1].upper()
            order.append(name)
            current = sections.setdefault(name, {}) if name not in sections else None
        elif "=" in line:
            key, value = line.split("=", 1)
            if current is not None:
                current.setdefault(key.upper(), value)
        elif line != "":
            problems.append(f"{path}: a line that is no section and no key: {line[:60]!r}")
            return None
    return sections, order


def fields_of_round(r):
    return [str(r % 28 + 1), str(r % 12 + 1), str(1900 + r), str(r % 24), str(r % 60)]


people = days = leftovers = 0
names = set(os.listdir(folder))
for name in sorted(names):
    if LEFTOVER_INI.match(name):
        leftovers += 1
    # The sync tool's own marker and ignore list (KV_KILL_SYNC) are no stray files.
    elif name not in ("Kronavel.ini", "Data", ".kronavel.lock", ".stfolder", ".stignore"):
        problems.append(f"a stray file in the settings folder: {name}")

ini = os.path.join(folder, "Kronavel.ini")
parsed = parse(ini) if os.path.exists(ini) else None
if parsed is None and os.path.exists(ini):
    pass
elif parsed is None:
    problems.append("no settings file")
else:
    sections, order = parsed
    seeded = sum(1 for s in order if s.startswith("IMPORT."))
    if seeded != imports:
        problems.append(f"{seeded} of the {imports} sections of another program are left")
    age = sections.get("AGECALC", {})
    if "USERS" in age:
        count = int(age["USERS"])
        people = count
        seen = set()
        for i in range(1, count + 1):
            person = age.get(f"USER{i}", "")
            if not person:
                problems.append(f"Users={count} but User{i} is missing or empty")
                continue
            if person.upper() in seen:
                problems.append(f"{person} is listed twice")
            seen.add(person.upper())
            m = re.fullmatch(r"K(\d+)z", person)
            if not m:
                problems.append(f"User{i} is {person!r}, a name nobody stored")
                continue
            section = sections.get(person.upper())
            if section is None:
                problems.append(f"{person} (User{i}) has no section")
                continue
            stored = [section.get(k, None) for k in ("DAY", "MONTH", "YEAR", "HOUR", "MIN")]
            if None in stored:
                problems.append(f"{person}: birth keys missing: {stored}")
                continue
            r = int(stored[2]) - 1900 if stored[2].isdigit() else -1
            if r < int(m.group(1)) or stored != fields_of_round(r):
                problems.append(f"{person}: birth fields from more than one store: {stored}")
        if f"USER{count + 1}" in age:
            problems.append(f"Users={count} but User{count + 1} is there")

data = os.path.join(folder, "Data")
if os.path.isdir(data):
    for name in sorted(os.listdir(data)):
        path = os.path.join(data, name)
        if LEFTOVER_DAY.match(name):
            leftovers += 1
            continue
        if not DAY_FILE.match(name):
            problems.append(f"a stray file in the data folder: {name}")
            continue
        days += 1
        parsed = parse(path)
        if parsed is None:
            continue
        entry = parsed[0].get("DATA")
        if entry is None or not entry.get("HINWEIS"):
            problems.append(f"{name}: no note: {parsed[0]}")
        elif not re.fullmatch(r"[Notiz 0-9]+", entry["HINWEIS"]):
            problems.append(f"{name}: a note nobody typed: {entry['HINWEIS']!r}")

if problems:
    for p in problems:
        print("FAIL:", p)
    sys.exit(1)
print(f"ok people={people} days={days} leftovers={leftovers}")
