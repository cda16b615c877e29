// The Windows API as the Win32 adapter includes it: the wide-character calls, no min/max macros,
// and none of the A/W macros that would rename the core's own members (Surface::DrawText).
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>

// <windows.h> maps DrawText to DrawTextW; the adapter calls DrawTextW by its own name when it
// needs it, and the core's Surface::DrawText keeps its name in every translation unit.
#undef DrawText
