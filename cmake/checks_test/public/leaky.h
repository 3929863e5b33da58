#include "public/record.h"
  #  include "private/detail.h"  // indented directives count too
