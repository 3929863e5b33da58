/*
 * Converts Order to its raw text and back; parsing compares exactly, so differences in case or
 * spacing give none.
 */
#include "platform/sdk/pelto/order.h"

namespace quoba {

std::string rawValue(Order order) {
  switch (order) {
    case Order::Asc:
      return "asc";
    case Order::Desc:
      return "desc";
  }
  return "";
}

std::optional<Order> orderFromRawValue(std::string_view text) {
  for (Order order : {Order::Asc, Order::Desc}) {
    if (text == rawValue(order)) return order;
  }
  return std::nullopt;
}

}  // namespace quoba
