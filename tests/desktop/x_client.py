#!/usr/bin/env python3
"""What the desktop cases ask of an X display that xdotool and wmctrl cannot, through libX11.

  x_client.py close WID            sends WM_DELETE_WINDOW to the window, as a close box does
                                   (for a window manager that handles no _NET_CLOSE_WINDOW)
  x_client.py dock SIDE SIZE       maps a dock window SIZE pixels wide (or high) along the
                                   screen's SIDE (left, right, top or bottom) that reserves its
                                   strut, prints its id and stays until it is ended
"""
import ctypes
import signal
import sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                              ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]

XA_ATOM, XA_CARDINAL, PROP_MODE_REPLACE, CLIENT_MESSAGE = 4, 6, 0, 33


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 17)]


def atom(display, name):
    return x.XInternAtom(display, name.encode(), 0)


def close(display, wid):
    event = ClientMessage(type=CLIENT_MESSAGE, window=wid, message_type=atom(display, "WM_PROTOCOLS"), format=32)
    event.data[0] = atom(display, "WM_DELETE_WINDOW")
    x.XSendEvent(display, wid, 0, 0, ctypes.byref(event))
    x.XSync(display, 0)


def set_cardinals(display, wid, name, kind, values):
    array = (ctypes.c_long * len(values))(*values)
    x.XChangeProperty(display, wid, atom(display, name), kind, 32, PROP_MODE_REPLACE, array, len(values))


def dock(display, side, size):
    width, height = x.XDisplayWidth(display, 0), x.XDisplayHeight(display, 0)
    # x, y, w, h of the dock; _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then the start and
    # end of each side's extent.
    places = {
        "left": ((0, 0, size, height), [size, 0, 0, 0, 0, height - 1, 0, 0, 0, 0, 0, 0]),
        "right": ((width - size, 0, size, height), [0, size, 0, 0, 0, 0, 0, height - 1, 0, 0, 0, 0]),
        "top": ((0, 0, width, size), [0, 0, size, 0, 0, 0, 0, 0, 0, width - 1, 0, 0]),
        "bottom": ((0, height - size, width, size), [0, 0, 0, size, 0, 0, 0, 0, 0, 0, 0, width - 1]),
    }
    (left, top, w, h), strut = places[side]
    wid = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), left, top, w, h, 0, 0, 0x336699)
    set_cardinals(display, wid, "_NET_WM_WINDOW_TYPE", XA_ATOM, [atom(display, "_NET_WM_WINDOW_TYPE_DOCK")])
    set_cardinals(display, wid, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL, strut)
    set_cardinals(display, wid, "_NET_WM_STRUT", XA_CARDINAL, strut[:4])
    x.XMapWindow(display, wid)
    x.XSync(display, 0)
    print(hex(wid), flush=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    signal.pause()


def main():
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("x_client.py: no display")
    if sys.argv[1:2] == ["close"] and len(sys.argv) == 3:
        close(display, int(sys.argv[2], 0))
    elif sys.argv[1:2] == ["dock"] and len(sys.argv) == 4:
        dock(display, sys.argv[2], int(sys.argv[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
