// What the friend picker and the tab picker's friend tab share of the
// friend list: the reuse identifiers of its rows and chips, the rows'
// registration, the strip of picked friends, the section headers' height
// and titles, and the messages of OK's checks. Each screen keeps its own data source and delegate
// answers.
//
// Main thread only (they build views), the constants and the title lookup
// on any thread.
#ifndef FRIEND_SCREENS_FRIEND_FRIEND_LIST_PARTS_H_
#define FRIEND_SCREENS_FRIEND_FRIEND_LIST_PARTS_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/collection_view.h"
#include "platform/uikit/table_view.h"

namespace quoba::dudaruv {

inline constexpr char kFriendCellIdentifier[] = "_FriendCell#1";
inline constexpr char kPopupFriendCellIdentifier[] = "_FriendPopupPickerCell#1";
inline constexpr char kSelectedFriendCellIdentifier[] = "_SelectedFriendCell";
inline constexpr char kPopupSelectedFriendCellIdentifier[] = "_SelectedFriendPopupPickerCell";

// The strip's height while it shows picked friends.
inline constexpr double kPickedFriendStripHeight = 71;

// Registers the friend row under both variants' identifiers.
void registerFriendRows(uikit::UITableView& table);

// The strip of picked friends: a horizontally scrolling collection view in
// the card colour with its scroll indicator, both chip variants
// registered. The screen sets its data source and delegate.
std::shared_ptr<uikit::UICollectionView> makePickedFriendStrip(bool isPopupPicker);

// A section header's height: 32 (popup 28), and the height of its line
// strip (12, popup 8) on top when `withLine`.
double friendSectionHeaderHeight(bool isPopupPicker, bool withLine);

// The text of the strings table's `key` with `count` in its number
// placeholder; the table is data, never used as a format.
std::string pickCountMessage(const char* key, std::int64_t count);

// The alert OK shows for `picked` friends outside the limits (an absent
// maximum counts as 30, an absent minimum as 1): the maximum's message when
// more are picked, the minimum's when fewer; none within them.
std::optional<std::string> pickCountAlert(std::int64_t picked, std::optional<std::int64_t> maximum,
                                          std::optional<std::int64_t> minimum);

// The picked friends' consent check failed: logs it as an error and gives
// the message the screen's alert shows; the screen stays as it was.
std::string consentCheckFailureMessage();

// The strings-table key of the title of the section the data provider keys
// `sectionKey` ("me", "favorites", "friends"): "my_profile", "favorite",
// "friend"; none for any other key.
const char* sectionTitleKey(const std::string& sectionKey);

}  // namespace quoba::dudaruv

#endif  // FRIEND_SCREENS_FRIEND_FRIEND_LIST_PARTS_H_
