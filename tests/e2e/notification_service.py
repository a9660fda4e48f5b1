#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop notification service of the test's own, on the session bus it is started on.

  notification_service.py record FILE   answers as a notification service does and writes every
                                        notification it receives to FILE, one JSON object a line
  notification_service.py stuck         takes the service's name and never answers anything

Either way it owns org.freedesktop.Notifications until it is ended.
"""
import json
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Recorder(dbus.service.Object):
    def __init__(self, bus, out):
        super().__init__(bus, PATH)
        self.out = out
        self.last_id = 0

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("kv-test-notifications", "kronavel tests", "1", "1.2")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout):
        self.last_id += 1
        record = {
            "app_name": str(app_name),
            "summary": str(summary),
            "body": str(body),
            "urgency": int(hints["urgency"]) if "urgency" in hints else None,
        }
        with open(self.out, "a", encoding="utf-8") as f:
            f.write(json.dumps(record, ensure_ascii=False) + "\n")
        return dbus.UInt32(self.last_id)

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, notification_id):
        pass


def main():
    mode = sys.argv[1]
    if mode == "record":
        dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
        bus = dbus.SessionBus()
        service = Recorder(bus, sys.argv[2])
        # The name stays the service's as long as something holds it: the service itself.
        service.held_name = dbus.service.BusName(NAME, bus)
        GLib.MainLoop().run()
    elif mode == "stuck":
        bus = dbus.SessionBus()
        bus.request_name(NAME)
        # No main loop: every call to the service waits in the queue, unanswered.
        while True:
            time.sleep(3600)
    else:
        sys.exit(f"unknown mode {mode}")


main()
