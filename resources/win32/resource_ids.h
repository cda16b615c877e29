/* The ids of the program's Windows resources, shared by Kovarine.rc and the Win32 adapter. The
   resource compiler reads this file through the C preprocessor, hence the macros. */
#pragma once

#define KOVARINE_ICON_ID 1
/* The application manifest: the id Windows reads a process's manifest from. */
#define KOVARINE_MANIFEST_ID 1
#define KOVARINE_MANIFEST_TYPE 24
