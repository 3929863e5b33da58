// How a picker screen goes on screen: presented, animated, on the view
// controller on top of the key window's presentation chain. The top-most
// controller is looked up on the main queue, when the presentation
// happens, so it is the one on top at that moment. "picker present
// complete" is logged at debug level once the screen is shown.
//
// Any thread; the work runs on a later turn of the main queue and holds the
// picker until then. The caller sets the presentation and transition
// styles first.
#ifndef FRIEND_UI_PICKER_PRESENTATION_H_
#define FRIEND_UI_PICKER_PRESENTATION_H_

#include <functional>
#include <memory>

#include "platform/sdk/common/sdk_error.h"
#include "platform/uikit/view_controller.h"

namespace quoba::dudaruv {

// Presents `picker` as above. Without a controller to present on, or when
// that controller refuses the presentation, `notPresented` gets the client
// error Unknown instead (on the main queue); a null picker counts as not
// presented.
void presentOnTopMostViewController(std::shared_ptr<uikit::UIViewController> picker,
                                    std::function<void(Error)> notPresented);

}  // namespace quoba::dudaruv

#endif  // FRIEND_UI_PICKER_PRESENTATION_H_
