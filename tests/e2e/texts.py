#!/usr/bin/python3
# The texts of a running program's text boxes as a screen reader reads them, depth first, one a
# line (an editable combo box's text among them).
#   texts.py PID
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid = int(sys.argv[1])


def walk(node):
    try:
        editable = node.get_role() == Atspi.Role.TEXT
        text = Atspi.Text.get_text(node, 0, -1) if editable else None
        count = node.get_child_count()
    except Exception:  # an object that went away while we looked
        return
    if text is not None:
        print(text)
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
