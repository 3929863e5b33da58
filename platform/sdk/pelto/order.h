// Order: the direction of a sorted list, sent as its raw text.
//
// Raw values: "asc", "desc". Pure values; safe on any thread.
#ifndef PLATFORM_SDK_PELTO_ORDER_H_
#define PLATFORM_SDK_PELTO_ORDER_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba {

enum class Order { Asc, Desc };

std::string rawValue(Order order);

// The case whose raw value equals text exactly; none for any other text.
std::optional<Order> orderFromRawValue(std::string_view text);

}  // namespace quoba

#endif  // PLATFORM_SDK_PELTO_ORDER_H_
