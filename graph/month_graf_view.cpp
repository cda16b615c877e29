#include "graph/month_graf_view.h"
