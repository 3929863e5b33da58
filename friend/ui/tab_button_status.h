// TabButtonStatus: whether a tab of the tab bar is the current one. Plain
// value; compared and hashed by case (Off 0, Selected 1).
#ifndef FRIEND_UI_TAB_BUTTON_STATUS_H_
#define FRIEND_UI_TAB_BUTTON_STATUS_H_

namespace quoba::dudaruv {

enum class TabButtonStatus { Off, Selected };

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_TAB_BUTTON_STATUS_H_
