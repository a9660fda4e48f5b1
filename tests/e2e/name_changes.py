#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader is told while it listens: every accessible name that process PID announces
as changed, one a line, after a first line "listening". Runs until it is ended.
  name_changes.py PID
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid = int(sys.argv[1])


def on_name_change(event):
    try:
        if event.source.get_process_id() == pid:
            print(event.source.get_name(), flush=True)
    except Exception:  # an object that went away while we looked
        pass


listener = Atspi.EventListener.new(on_name_change)
listener.register("object:property-change:accessible-name")
print("listening", flush=True)
GLib.MainLoop().run()
