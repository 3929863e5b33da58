// Raw bytes of a reply body or a file, the counterpart of the platform's
// Data. A plain value; kept apart from json.h so that code which only
// carries bytes does not compile the JSON library.
#ifndef PLATFORM_FOUNDATION_DATA_H_
#define PLATFORM_FOUNDATION_DATA_H_

#include <string>

namespace foundation {

using Data = std::string;

}  // namespace foundation

#endif  // PLATFORM_FOUNDATION_DATA_H_
