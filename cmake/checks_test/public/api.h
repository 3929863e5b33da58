#include <vector>

#include "public/record.h"
