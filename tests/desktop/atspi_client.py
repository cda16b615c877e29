#!/usr/bin/python3
"""A small AT-SPI client, reading the desktop as a screen reader does (pyatspi).

  atspi_client.py tree APP       prints the accessible tree of the application named APP, one
                                 object a line, indented by depth:
                                 role | name | description | text=... | keys=... | states
                                 (line breaks in the texts shown as "\\n")
  atspi_client.py extents APP ROLE NAME
                                 prints "X Y W H", the screen rectangle of the first object of
                                 APP with that role and name; 1 if there is none
  atspi_client.py listen FILE    records the events a screen reader listens to into FILE, a line
                                 each (event type | role | name | detail), flushed as they come;
                                 writes "ready" to stdout once registered; ends on SIGTERM
"""
import signal
import sys

import pyatspi
from gi.repository import GLib

# The states a reader speaks of for these controls.
STATES = (pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKABLE, pyatspi.STATE_CHECKED, pyatspi.STATE_SHOWING)
EVENTS = ("object:property-change:accessible-name", "object:property-change:accessible-description",
          "object:text-changed", "object:state-changed:checked", "object:state-changed:focused", "focus:")


def shown(text):
    return text.replace("\n", "\\n")


def describe(acc):
    try:
        text = "text=" + shown(acc.queryText().getText(0, -1))
    except NotImplementedError:
        text = "text=-"
    keys = []
    try:
        action = acc.queryAction()
        keys = [action.getName(i) + ":" + action.getKeyBinding(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    states = acc.getState().getStates()
    state = ",".join(pyatspi.stateToString(s) for s in STATES if s in states)
    return " | ".join([acc.getRoleName(), shown(acc.name), shown(acc.description), text,
                       "keys=" + ",".join(keys), state])


def walk(acc, depth, out):
    try:
        out.append("  " * depth + describe(acc))
        children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception as error:  # an object that went away while being read (a closing popup)
        out.append("  " * depth + "? | " + type(error).__name__)
        return
    for child in children:
        if child is not None:
            walk(child, depth + 1, out)


def tree(app_name):
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == app_name:
            walk(app, 0, out)
    print("\n".join(out))
    return 0 if out else 1


def find(acc, role, name):
    if acc.getRoleName() == role and acc.name == name:
        return acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def extents(app_name, role, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != app_name:
            continue
        found = find(app, role, name)
        if found is not None:
            box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x, box.y, box.width, box.height)
            return 0
    return 1


def listen(path):
    log = open(path, "w", encoding="utf-8")

    def record(event):
        source = event.source
        try:
            role, name = source.getRoleName(), source.name
        except Exception:  # the object may be gone by now
            role, name = "?", "?"
        line = "%s | %s | %s | %s" % (event.type, role, shown(name), event.detail1)
        if event.type.startswith("object:text-changed"):
            line += " | " + shown(str(event.any_data))
        log.write(line + "\n")
        log.flush()

    pyatspi.Registry.registerEventListener(record, *EVENTS)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: pyatspi.Registry.stop() or False)
    print("ready", flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "tree":
        sys.exit(tree(sys.argv[2]))
    if len(sys.argv) == 5 and sys.argv[1] == "extents":
        sys.exit(extents(sys.argv[2], sys.argv[3], sys.argv[4]))
    if len(sys.argv) == 3 and sys.argv[1] == "listen":
        sys.exit(listen(sys.argv[2]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
