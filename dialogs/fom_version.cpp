#include "dialogs/fom_version.h"
