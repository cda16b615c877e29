// A platform file that includes the core, twice: the include check must name both.
#pragma once

#include "base/date.h"
#include "platform/form.h"
#include "app/fom_main.h"
  #  include <resources/images.h>
