/*
 * Gives the abstract Templatable base its defaulted virtual destructor, defined out of line.
 */
#include "platform/sdk/template/templatable.h"

namespace quoba {

Templatable::~Templatable() = default;

}  // namespace quoba
