# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The focus rule as a screen reader sees it over the accessibility bus: the object with the
keyboard focus in the program's active window is showing, has a size and lies inside that window."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def extents(node):
    r = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
    return r.x, r.y, r.width, r.height


def focus_state(pid):
    """(window, focused object) in the program's active window, or a text saying what is wrong."""
    app = application(pid)
    if app is None:
        return None, "the program is not on the accessibility bus"
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is None or not window.get_state_set().contains(Atspi.StateType.ACTIVE):
            continue
        found = find_focused(window)
        if found is None:
            return None, "nothing has the focus in the active window '%s'" % window.get_name()
        return (window, found), None
    return None, "none of the program's windows is active"


def find_focused(node, depth=0):
    try:
        states = node.get_state_set()
        if depth > 0 and states.contains(Atspi.StateType.FOCUSED):
            # A closed list of a combo box says its current entry is focused: the box is meant.
            if node.get_role() not in (Atspi.Role.LIST_ITEM, Atspi.Role.LIST):
                return node
        if depth > 0 and not states.contains(Atspi.StateType.SHOWING) and node.get_role() == Atspi.Role.LIST:
            return None
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                found = find_focused(child, depth + 1)
                if found is not None:
                    return found
    except Exception:
        return None
    if depth == 0 and node.get_state_set().contains(Atspi.StateType.FOCUSED):
        return node
    return None


def broken(pid):
    """Why the focus breaks the rule, or None: showing, a size, inside the active window."""
    found, why = focus_state(pid)
    if found is None:
        return why
    window, node = found
    name = "%s '%s'" % (node.get_role_name(), node.get_name())
    if not node.get_state_set().contains(Atspi.StateType.SHOWING):
        return name + " is not showing"
    x, y, w, h = extents(node)
    if w <= 0 or h <= 0:
        return "%s has no size (%d x %d)" % (name, w, h)
    wx, wy, ww, wh = extents(window)
    if x < wx or y < wy or x + w > wx + ww or y + h > wy + wh:
        return "%s at %d,%d %dx%d lies outside its window at %d,%d %dx%d" % (name, x, y, w, h, wx, wy, ww, wh)
    return None


def focused_name(pid):
    found, _ = focus_state(pid)
    if found is None:
        return "-"
    return "%s|%s" % (found[1].get_role_name(), found[1].get_name())
