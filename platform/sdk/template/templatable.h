// Templatable: a message template that can describe itself as the JSON
// object the messenger and sharing endpoints take ("template_object").
//
// Templates are values owned by the caller; toJsonObject() is a pure
// function of the template and safe on any thread.
#ifndef PLATFORM_SDK_TEMPLATE_TEMPLATABLE_H_
#define PLATFORM_SDK_TEMPLATE_TEMPLATABLE_H_

#include <optional>

#include "platform/foundation/json_fwd.h"

namespace quoba {

class Templatable {
 public:
  virtual ~Templatable();

  // The template as a text-keyed JSON object; none when it cannot be
  // written (a required field missing, text that is not UTF-8).
  virtual std::optional<foundation::Json> toJsonObject() const = 0;
};

}  // namespace quoba

#endif  // PLATFORM_SDK_TEMPLATE_TEMPLATABLE_H_
