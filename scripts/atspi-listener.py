#!/usr/bin/python3
"""Prints what a screen reader's bus hears from notifications: every event whose source has
the role notification, with the source's name at that moment, one line each. Like a screen
reader it listens to name changes too, which keep its copy of the names fresh.
Usage: atspi-listener.py SECONDS"""
import sys

import pyatspi
from gi.repository import GLib

EVENTS = ("object:state-changed:showing", "object:state-changed:visible", "object:announcement",
          "object:property-change:accessible-name", "window:create")


def heard(event):
    try:
        role = event.source.getRoleName()
        name = event.source.name
    except Exception:  # the object may be gone already
        return
    if role == "notification" or event.type.startswith("object:announcement"):
        print(f"{event.type} detail={event.detail1} role={role} name={name}", flush=True)


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    pyatspi.Registry.registerEventListener(heard, *EVENTS)
    GLib.timeout_add_seconds(seconds, lambda: pyatspi.Registry.stop())
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
