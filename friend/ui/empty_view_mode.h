// EmptyViewMode: what an empty-state view stands for. A plain enumeration:
// no raw values, compared and hashed by case. Any thread.
#ifndef FRIEND_UI_EMPTY_VIEW_MODE_H_
#define FRIEND_UI_EMPTY_VIEW_MODE_H_

namespace quoba::dudaruv {

enum class EmptyViewMode {
  noSearchResult,  // the search matches nothing: title only, near the top
  noFriend,        // the friend list is empty: icon and title, centred
  noChat,          // the chat list is empty: icon and title, centred
  networkError,    // unused by the screens: icon and title, centred
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_EMPTY_VIEW_MODE_H_
