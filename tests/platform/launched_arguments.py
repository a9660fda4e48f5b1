#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a desktop launches from each desktop entry named: the Exec value as GLib's key-file
reader gives it, split into arguments by GLib's own splitter, then "%%" read as "%", as the
desktops built on GLib do.

One line per entry: "ok" and each argument as "=" and its bytes in hex (so an empty argument is
"="), or "fault" and what was wrong (no entry, no Exec, unbalanced quotes, a field code)."""
import sys

from gi.repository import GLib


def arguments(path):
    keys = GLib.KeyFile()
    keys.load_from_file(path, GLib.KeyFileFlags.NONE)
    value = keys.get_string("Desktop Entry", "Exec")
    ok, argv = GLib.shell_parse_argv(value)
    if not ok:
        raise ValueError("cannot split " + value)
    launched = []
    for arg in argv:
        literal = ""
        rest = arg
        while "%" in rest:
            before, _, rest = rest.partition("%")
            if not rest.startswith("%"):
                raise ValueError("field code in " + arg)
            literal += before + "%"
            rest = rest[1:]
        launched.append(literal + rest)
    return launched


for path in sys.argv[1:]:
    try:
        print("ok", *("=" + a.encode().hex() for a in arguments(path)))
    except (GLib.Error, ValueError) as e:
        print("fault", str(e).replace("\n", " "))
