// ViewAppearance: the interface style of the picker screens. light and dark
// force it; auto_ ("auto") follows the system.
//
// Raw values: auto_ "auto", light "light", dark "dark".
// Pure values; safe on any thread.
#ifndef FRIEND_API_VIEW_APPEARANCE_H_
#define FRIEND_API_VIEW_APPEARANCE_H_

#include <optional>
#include <string>
#include <string_view>

namespace quoba::dudaruv {

enum class ViewAppearance { auto_, light, dark };

// The raw value ("auto").
std::string rawValue(ViewAppearance value);

// The case whose raw value equals `text` exactly (case-sensitive); none
// for any other text.
std::optional<ViewAppearance> viewAppearanceFromRawValue(std::string_view text);

// The case name as written ("dark"), as logs print it.
std::string_view toString(ViewAppearance value);

}  // namespace quoba::dudaruv

#endif  // FRIEND_API_VIEW_APPEARANCE_H_
