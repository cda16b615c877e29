#include "app/fom_main.h"
