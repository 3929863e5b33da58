/*
 * Prints optional SelectedUsers for logs: nil when absent, otherwise the total count and each
 * user's id and uuid, leaving out nickname, thumbnail and favourite.
 */
#include "friend/api/selected_users.h"

#include <sstream>

namespace quoba::dudaruv {

std::string description(const std::optional<SelectedUsers>& users) {
  if (!users) return "nil";
  std::ostringstream out;
  out << "SelectedUsers(totalCount: " << users->totalCount << ", users: ";
  // An absent list prints nil, unlike an empty one, which prints [].
  if (!users->users) {
    out << "nil";
  } else {
    out << '[';
    for (std::size_t i = 0; i < users->users->size(); ++i) {
      const SelectedUser& user = (*users->users)[i];
      if (i > 0) out << ", ";
      out << "(id: ";
      if (user.id) {
        out << *user.id;
      } else {
        out << "nil";
      }
      // The uuid is written as is, without the quoting printed_value applies to texts.
      out << ", uuid: " << user.uuid << ')';
    }
    out << ']';
  }
  out << ')';
  return out.str();
}

}  // namespace quoba::dudaruv
