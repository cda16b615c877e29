#include "graph/read_out.h"
