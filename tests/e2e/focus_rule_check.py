#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tab once round every window of the running program, checking the focus rule after every key:
the focused object is showing, has a size and lies inside the active window.
  focus_rule_check.py PID PATIENCE WINDOW...   (X window ids, each activated in turn)
Exits 0 when all holds; prints what failed otherwise."""
import subprocess
import sys
import time

import focus_rule

PID = int(sys.argv[1])
PATIENCE = float(sys.argv[2])


def wait(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            print("FAIL: " + what(), file=sys.stderr)
            sys.exit(1)
        time.sleep(0.05)


for window in sys.argv[3:]:
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    wait(lambda: "window %s: %s" % (window, focus_rule.broken(PID)), lambda: focus_rule.broken(PID) is None)
    start = focus_rule.focused_name(PID)
    seen = [start]
    for _ in range(30):
        before = focus_rule.focused_name(PID)
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        wait(lambda: "window %s, Tab from %s: %s" % (window, before, focus_rule.broken(PID) or "the focus did not move"),
             lambda: focus_rule.broken(PID) is None and focus_rule.focused_name(PID) != before)
        now = focus_rule.focused_name(PID)
        if now == start:
            break
        seen.append(now)
    else:
        print("FAIL: window %s: Tab never came back to %s: %s" % (window, start, seen), file=sys.stderr)
        sys.exit(1)
    print("%s: %s" % (window, ", ".join(seen)))
print("ok")
