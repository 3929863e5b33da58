// JSON text for a terminal: what the host apps print on standard output
// when the value may carry text from outside (a server's reply).
//
// terminalJson(value, indent) is value.dump(indent) as the JSON library
// writes it (indent -1 for one line, text that is not UTF-8 replaced by
// U+FFFD, other non-ASCII text as plain UTF-8, C0 controls as \u00xx), with
// these code points, which the library writes raw, escaped as \uxxxx in
// lower-case hex like its own escapes:
//   - DEL and the C1 controls, U+007F to U+009F: a terminal that takes 8-bit
//     controls reads U+009B as the start of a control sequence;
//   - the bidirectional embeddings, overrides and isolates and their
//     terminators, U+202A to U+202E and U+2066 to U+2069: each opens a state
//     that reorders the rest of the line, later members of the output
//     included.
// The bidirectional marks (U+200E, U+200F, U+061C) stay as they are. The
// text parses back to the same JSON value. Pure; any thread.
#ifndef DEMO_TERMINAL_JSON_H_
#define DEMO_TERMINAL_JSON_H_

#include <string>

#include "platform/foundation/json.h"

namespace dudaruv_host {

std::string terminalJson(const foundation::Json& value, int indent);

}  // namespace dudaruv_host

#endif  // DEMO_TERMINAL_JSON_H_
