// TabButtonViewDelegate: told of every tap on a tab of the tab bar, after
// the bar shows the tapped tab as current. The bar refers to its delegate
// weakly. Main thread only.
#ifndef FRIEND_UI_TAB_BUTTON_VIEW_DELEGATE_H_
#define FRIEND_UI_TAB_BUTTON_VIEW_DELEGATE_H_

#include "friend/api/picker_tab.h"

namespace quoba::dudaruv {

class TabButtonViewDelegate {
 public:
  virtual ~TabButtonViewDelegate() = default;

  // Also for a tap on the tab already shown as current.
  virtual void didSelectTab(PickerTab tab) = 0;
};

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_TAB_BUTTON_VIEW_DELEGATE_H_
