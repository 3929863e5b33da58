// friend_picker: a partner app that invites friends through the kit's
// friend picker. It starts the SDK with the app's key, points it at the
// platform's hosts, hands it the signed-in user's access token, shows its
// own screen in a key window, and opens the picker there through
// PickerApi::shared(). Then it plays the user's part on the headless UI
// layer, finding what to touch by what is on screen: it taps the search
// field and types "ㄱ", taps 김민지, clears the search with its clear
// button, types "Ali", taps Alice and taps OK. It prints the friends that
// the picker hands back: each one's id, uuid and nickname, and whether the
// friend lets the app have the profile picture (the picker masks the
// nickname and leaves the picture out where a friend did not consent).
//
//   QUOBA_APP_KEY=KEY QUOBA_ACCESS_TOKEN=TOKEN [QUOBA_HOST=HOST[:PORT]] friend_picker
//
// Without QUOBA_HOST the SDK talks to the platform's production hosts over
// https. Exits 0 after printing the picks, 1 when the picker fails or a
// step finds nothing to touch (the reason on stderr), 2 when the key or the
// token is missing.
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "friend/api/picker_api.h"
#include "friend/api/picker_friend_request_params.h"
#include "friend/api/selected_users.h"
#include "platform/foundation/main_queue.h"
#include "platform/sdk/auth/token_manager.h"
#include "platform/sdk/common/quoba_sdk.h"
#include "platform/uikit/button.h"
#include "platform/uikit/label.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/touch.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/window.h"

namespace {

using quoba::dudaruv::PickerApi;
using quoba::dudaruv::PickerFriendRequestParams;
using quoba::dudaruv::SelectedUser;
using quoba::dudaruv::SelectedUsers;

constexpr auto kPatience = std::chrono::seconds(30);

std::optional<std::string> environment(const char* name) {
  const char* value = ::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// Runs the main queue (timers in real time, so animations take their
// time) until `done` holds; false when it did not in time.
bool waitFor(const std::function<bool()>& done) {
  return foundation::MainQueue::shared().runUntil(done, kPatience);
}

// The first shown view under `view`, depth first, for which `match` holds.
std::shared_ptr<uikit::UIView> find(const std::shared_ptr<uikit::UIView>& view,
                                    const std::function<bool(const uikit::UIView&)>& match) {
  if (view->isHidden()) return nullptr;
  if (match(*view)) return view;
  for (const std::shared_ptr<uikit::UIView>& child : view->subviews()) {
    if (auto found = find(child, match)) return found;
  }
  return nullptr;
}

// The element that reads out `label`: a row, a chip or a button.
std::shared_ptr<uikit::UIView> labelled(const std::shared_ptr<uikit::UIView>& screen,
                                        const std::string& label) {
  return find(screen, [&label](const uikit::UIView& view) {
    return view.isAccessibilityElement() && view.accessibilityLabel() == label;
  });
}

// The button that shows `title`.
std::shared_ptr<uikit::UIView> titled(const std::shared_ptr<uikit::UIView>& screen,
                                      const std::string& title) {
  return find(screen, [&title](const uikit::UIView& view) {
    auto button = dynamic_cast<const uikit::UIButton*>(&view);
    return button != nullptr && button->currentTitle() == title;
  });
}

// Lets what the last input started run (a reload, a chip sliding in) and
// lays the window out as the next frame would.
void settle(uikit::UIWindow& window) {
  foundation::MainQueue::shared().runUntilIdle();
  window.layoutIfNeeded();
}

// A finger on the middle of `view`, lifted again at once.
bool tap(uikit::UIWindow& window, const std::shared_ptr<uikit::UIView>& view) {
  if (!view) return false;
  const uikit::CGRect bounds = view->bounds();
  const uikit::CGPoint middle =
      view->convertTo(uikit::CGPoint{bounds.origin.x + bounds.size.width / 2,
                                     bounds.origin.y + bounds.size.height / 2},
                      &window);
  std::shared_ptr<uikit::UITouch> touch = uikit::UITouch::begin(window.sharedWindow(), middle);
  if (!touch) return false;
  touch->end();
  settle(window);
  return true;
}

void printPicks(const SelectedUsers& picked) {
  std::cout << picked.totalCount << " friends picked\n";
  for (const SelectedUser& user : picked.users.value_or(std::vector<SelectedUser>{})) {
    std::cout << "  " << (user.id ? std::to_string(*user.id) : "(no id)") << "  " << user.uuid
              << "  " << user.profileNickname.value_or("(no nickname)") << "  "
              << (user.profileThumbnailImage ? "picture shared" : "no picture") << "\n";
  }
}

// The user's part: two searches, two picks, OK. Stops at the first step that
// finds nothing to touch and says which.
bool pickTwoFriends(uikit::UIWindow& window, uikit::UIViewController& app) {
  const std::shared_ptr<uikit::UIView> screen = app.presentedViewController()->view();
  auto step = [](const char* what, bool done) {
    if (!done) std::cerr << "friend_picker: could not " << what << "\n";
    return done;
  };
  auto search =
      std::dynamic_pointer_cast<uikit::UITextField>(find(screen, [](const uikit::UIView& view) {
        return dynamic_cast<const uikit::UITextField*>(&view) != nullptr;
      }));
  if (!step("find the search field", tap(window, search))) return false;
  search->simulateTyping("ㄱ");
  settle(window);
  if (!step("tap 김민지", tap(window, labelled(screen, "김민지")))) return false;
  if (!step("clear the search", tap(window, labelled(screen, "Clear text")))) return false;
  search->simulateTyping("Ali");
  settle(window);
  if (!step("tap Alice", tap(window, labelled(screen, "Alice")))) return false;
  return step("tap OK", tap(window, titled(screen, "OK")));
}

}  // namespace

int main() {
  const std::optional<std::string> appKey = environment("QUOBA_APP_KEY");
  const std::optional<std::string> accessToken = environment("QUOBA_ACCESS_TOKEN");
  if (!appKey || !accessToken) {
    std::cerr << "friend_picker: set QUOBA_APP_KEY and QUOBA_ACCESS_TOKEN\n";
    return 2;
  }
  std::optional<quoba::Hosts> hosts;
  if (std::optional<std::string> host = environment("QUOBA_HOST")) hosts = quoba::Hosts(*host);
  quoba::QuobaSDK::shared().initSDK(*appKey, hosts);
  quoba::TokenManager::manager().setToken(quoba::OAuthToken{.accessToken = *accessToken});

  // The app's own screen in a key window: the picker is presented on the
  // top-most view controller, here this one.
  auto app = uikit::UIViewController::create();
  auto window = uikit::UIWindow::create();
  window->setRootViewController(app);
  window->makeKeyAndVisible();

  bool finished = false;
  int status = 1;
  PickerApi::shared().selectFriends(
      PickerFriendRequestParams::create({.title = "Invite to the party", .maxPickableCount = 5}),
      [&](std::optional<SelectedUsers> picked, quoba::Error error) {
        finished = true;
        if (error) {
          std::cerr << "friend_picker: " << error->describe() << "\n";
        } else if (picked) {
          printPicks(*picked);
          status = 0;
        }
      });

  // Shown once the data has loaded and the presentation has finished.
  if (!waitFor([&app] {
        auto picker = app->presentedViewController();
        return picker && !picker->isBeingPresented();
      })) {
    std::cerr << "friend_picker: the picker did not show\n";
    return 1;
  }
  window->layoutIfNeeded();
  if (!pickTwoFriends(*window, *app)) return 1;

  // OK checks the picks' consents with the platform, closes the picker and
  // then hands the picks back.
  if (!waitFor([&finished] { return finished; })) {
    std::cerr << "friend_picker: no picks in time\n";
    return 1;
  }
  window->setRootViewController(nullptr);
  return status;
}
