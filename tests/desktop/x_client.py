#!/usr/bin/env python3
"""What the desktop cases ask of an X display that xdotool and wmctrl cannot, through libX11.

  x_client.py close WID            sends WM_DELETE_WINDOW to the window, as a close box does
                                   (for a window manager that handles no _NET_CLOSE_WINDOW)
"""
import ctypes
import sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

CLIENT_MESSAGE = 33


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


def main():
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("x_client.py: no display")
    if sys.argv[1:2] == ["close"] and len(sys.argv) == 3:
        close(display, int(sys.argv[2], 0))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
