#!/usr/bin/python3
# What a screen reader hears of a running program: "role|name" of every accessible object of the
# process, depth first, one a line; "showing" objects only when asked with --showing.
#   names.py PID [--showing]
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid = int(sys.argv[1])
showing_only = "--showing" in sys.argv[2:]


def walk(node):
    try:
        role, name = node.get_role_name(), node.get_name()
        showing = node.get_state_set().contains(Atspi.StateType.SHOWING)
        count = node.get_child_count()
    except Exception:  # an object that went away while we looked
        return
    if showing or not showing_only:
        print(f"{role}|{name}")
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child)


desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    try:
        if app is not None and app.get_process_id() == pid:
            walk(app)
    except Exception:
        pass
