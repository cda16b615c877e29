#include "graph/year_graf_view.h"
