// Whether a chat row shows pictures, for the tests and the demo that wait
// until a list's pictures have arrived: a chat with neither a picture of
// its own, member pictures nor a member count shows its outline empty and
// loads nothing. Header only, so kit_testing stays apart from the screens.
#ifndef TESTING_CHAT_ROW_PICTURES_H_
#define TESTING_CHAT_ROW_PICTURES_H_

#include "friend/data/picker_chat_view_model.h"

namespace quoba::testing {

inline bool chatRowShowsPictures(const dudaruv::PickerChatViewModel& chat) {
  return chat.imageUrl || chat.memberCount ||
         (chat.displayMemberImages && !chat.displayMemberImages->empty());
}

}  // namespace quoba::testing

#endif  // TESTING_CHAT_ROW_PICTURES_H_
