#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears of a running program: "role|name" of every accessible object of the
# process, depth first, one a line; "showing" objects only when asked with --showing, only those
# in a state (focused, selected, ...) with --state STATE, and for the focused only within the active
# window; with --described "role|name|description"; with --texts only the texts of the text boxes
# (an editable combo box's text among them), one a line.
#   names.py PID [--showing] [--state STATE] [--described] [--texts]
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid = int(sys.argv[1])
options = sys.argv[2:]
showing_only = "--showing" in options
described = "--described" in options
texts_only = "--texts" in options
wanted_state = None
if "--state" in options:
    wanted_state = getattr(Atspi.StateType, options[options.index("--state") + 1].upper())


def walk(node, depth=0):
    try:
        role, name = node.get_role_name(), node.get_name()
        states = node.get_state_set()
        showing = states.contains(Atspi.StateType.SHOWING)
        in_state = wanted_state is None or states.contains(wanted_state)
        description = node.get_description() if described else None
        text = Atspi.Text.get_text(node, 0, -1) if texts_only and node.get_role() == Atspi.Role.TEXT else None
        count = node.get_child_count()
    except Exception:  # an object that went away while we looked
        return
    # The keyboard focus is in the active window, and on a list box rather than in its closed
    # list: the rest needs no walk.
    if wanted_state == Atspi.StateType.FOCUSED:
        if depth == 1 and not states.contains(Atspi.StateType.ACTIVE):
            return
        if role == "list" and not states.contains(Atspi.StateType.SHOWING):
            count = 0
    # Nothing inside what is not showing shows.
    if showing_only and not showing and depth > 0:
        return
    if texts_only:
        if text is not None:
            print(text)
    elif (showing or not showing_only) and in_state:
        print(f"{role}|{name}" + (f"|{description}" if described else ""))
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1)


desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    try:
        if app is not None and app.get_process_id() == pid:
            walk(app)
    except Exception:
        pass
