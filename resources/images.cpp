#include "resources/images.h"
