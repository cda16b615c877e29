#include "dialogs/fom_mins_set.h"
