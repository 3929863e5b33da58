/*
 * Builds the picker's bars and section views from hand-made data and renders each one into a PNG
 * file. writeBarPictures walks a table of Picture entries. Each entry holds a builder that returns
 * a Scene (a view plus an optional finger resting on it) and the interface orientation to set
 * before that builder runs. The friend-list helpers stack headers, rows and footers by adding to a
 * running y offset, and addIndexBar attaches a TableIndexView filled with IndexData from
 * indexData. A scene's finger is ended after drawing, and the orientation goes back to portrait
 * once the table is done.
 */
#include "demo/bar_pictures.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "demo/language_scope.h"
#include "friend/api/picker_tab.h"
#include "friend/api/sdk_resource.h"
#include "friend/data/index_data.h"
#include "friend/ui/navi_view.h"
#include "friend/ui/picker_variant.h"
#include "friend/ui/section_footer_view.h"
#include "friend/ui/section_header_view.h"
#include "friend/ui/squircle.h"
#include "friend/ui/tab_button_view.h"
#include "friend/ui/table_index_view.h"
#include "platform/foundation/main_queue.h"
#include "platform/uikit/application.h"
#include "platform/uikit/font.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/renderer.h"
#include "platform/uikit/touch.h"
#include "platform/uikit/view.h"

namespace dudaruv_demo {
namespace {

using quoba::dudaruv::IndexData;
using quoba::dudaruv::IndexEntry;
using quoba::dudaruv::SdkResource;
using quoba::dudaruv::TableIndexView;
using uikit::CGRect;
using uikit::UIUserInterfaceStyle;

// Row, header and footer heights in points. friendList and sectionHeaders add them up to place
// each view, so changing one moves everything below it.
constexpr double kRowHeight = 60;
constexpr double kHeaderHeight = 32;
constexpr double kHeaderWithLineHeight = 44;
constexpr double kFooterHeight = 8.5;
constexpr double kProfileSide = 42;
// The friend screen's index bar: 14 pt wide along the list's right edge.
constexpr double kIndexBarWidth = 14;

// Made-up friends, in list order.
constexpr const char* kNames[] = {
    "강민준", "고은비", "김서연", "나윤호", "노지아", "도하늘", "류시온", "문채원",
    "박도윤", "배수아", "서지호", "손하린", "안예준", "오유나", "윤태오", "이서윤",
};

// Index entries with these titles, each pointing at its own row.
IndexData indexData(std::initializer_list<const char*> titles) {
  // Keys run from 0 in title order. Entry 0 gets 1 and 0 as its two numbers, and every later entry
  // gets 2 and its own key. For {star, "ㄱ", "ㄴ"} the map holds 0→{star,1,0}, 1→{"ㄱ",2,1} and
  // 2→{"ㄴ",2,2}.
  IndexData data;
  std::int64_t key = 0;
  for (const char* title : titles) {
    data[key] = IndexEntry{title, key == 0 ? 1 : 2, key == 0 ? 0 : key};
    ++key;
  }
  return data;
}

// Sixteen entries: the star, fourteen consonants and "#". The portrait full picture uses them, and
// so does the shorter landscape thinned picture.
IndexData fullPortraitKeys() {
  return indexData({quoba::dudaruv::kIndexStarTitle, "ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ", "ㅇ",
                    "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ", "#"});
}

// Twenty-nine entries: the star, fourteen consonants, thirteen Latin letters and "#". The portrait
// thinned picture and both touched pictures use this set.
IndexData longKeys() {
  return indexData({quoba::dudaruv::kIndexStarTitle,
                    "ㄱ",
                    "ㄴ",
                    "ㄷ",
                    "ㄹ",
                    "ㅁ",
                    "ㅂ",
                    "ㅅ",
                    "ㅇ",
                    "ㅈ",
                    "ㅊ",
                    "ㅋ",
                    "ㅌ",
                    "ㅍ",
                    "ㅎ",
                    "a",
                    "b",
                    "c",
                    "d",
                    "e",
                    "f",
                    "g",
                    "h",
                    "j",
                    "k",
                    "m",
                    "n",
                    "s",
                    "#"});
}

// Ten entries, which the landscape full picture shows in the 343-pt-tall list.
IndexData fullLandscapeKeys() {
  return indexData(
      {quoba::dudaruv::kIndexStarTitle, "ㄱ", "ㄴ", "ㄷ", "ㅁ", "ㅂ", "ㅅ", "ㅇ", "ㅈ", "#"});
}

// One friend row: a squircle profile picture and the name.
void addRow(uikit::UIView& list, double y, int index) {
  // The picture is centred vertically in the row, (60 − 42) / 2 = 9 pt below the row top and 16 pt
  // in from the left.
  auto picture = uikit::UIImageView::create(
      CGRect(16, y + (kRowHeight - kProfileSide) / 2, kProfileSide, kProfileSide));
  picture->setContentMode(uikit::UIViewContentMode::scaleAspectFill);
  // index % 3 cycles through the three profile pictures, so row 7 gets the second one.
  const char* const pictures[] = {"friendspickerImgProfile01", "friendspickerImgProfile02",
                                  "friendspickerImgProfile03"};
  // This reads the list's resolved style, which follows the override that friendList sets before
  // any row is added. That way the Dark or Light suffix of the asset matches the scene.
  const bool dark = list.traitCollection().userInterfaceStyle == UIUserInterfaceStyle::dark;
  picture->setImage(
      SdkResource::UIImage(std::string(pictures[index % 3]) + (dark ? "Dark" : "Light"),
                           uikit::UIImageRenderingMode::alwaysOriginal));
  list.addSubview(picture);
  // Masks the picture to a one-face squircle with a 0.5-pt border.
  quoba::dudaruv::makeSquircleShapeWithPath(*picture, 1, true,
                                            SdkResource::UIColor("pelto_gray150a"), 0.5, true);

  // The name starts 12 pt right of the picture, at 16 + 42 + 12 = 70 pt, and spans the full row
  // height.
  auto name = uikit::UILabel::create(CGRect(16 + kProfileSide + 12, y, 240, kRowHeight));
  name->setFont(uikit::UIFont::systemFont(16));
  name->setTextColor(SdkResource::UIColor("pelto_gray900s"));
  // Wraps around the 16 names, so rows past the sixteenth repeat them.
  name->setText(kNames[index % std::size(kNames)]);
  list.addSubview(name);
}

std::shared_ptr<quoba::dudaruv::SectionHeaderView> addHeader(uikit::UIView& list, double y,
                                                             const char* titleKey, bool line) {
  // The title comes from a localized-string key, so it follows the "ko" language scope that
  // writeBarPictures holds.
  auto header = quoba::dudaruv::SectionHeaderView::create("_SectionHeader");
  header->titleLabel()->setText(SdkResource::LocalizedString(titleKey));
  if (line) header->showLine();
  // This height must match what friendList adds to y: 44 pt with the line, 32 pt without.
  header->setFrame(
      CGRect(0, y, list.bounds().width(), line ? kHeaderWithLineHeight : kHeaderHeight));
  header->setLayoutRoot(true);
  list.addSubview(header);
  return header;
}

void addFooter(uikit::UIView& list, double y) {
  auto footer = quoba::dudaruv::SectionFooterView::create("_SectionFooter");
  footer->setFrame(CGRect(0, y, list.bounds().width(), kFooterHeight));
  footer->setLayoutRoot(true);
  list.addSubview(footer);
}

// A friend list `size` big: favourites, then friends, until it is full.
// With `firstLine` the first header shows its separator, as a screen does
// when something stands above the list.
std::shared_ptr<uikit::UIView> friendList(uikit::CGSize size, UIUserInterfaceStyle style,
                                          bool firstLine = false) {
  auto list = uikit::UIView::create(CGRect(0, 0, size.width, size.height));
  list->setOverrideUserInterfaceStyle(style);
  list->setBackgroundColor(quoba::dudaruv::cardColor(false));
  // y is the top of the next view. Without firstLine the layout is: header 0–32, favourite row
  // 32–92, footer 92–100.5, second header 100.5–132.5, then friend rows.
  double y = 0;
  addHeader(*list, y, "favorite", firstLine);
  y += firstLine ? kHeaderWithLineHeight : kHeaderHeight;
  addRow(*list, y, 7);
  y += kRowHeight;
  addFooter(*list, y);
  y += kFooterHeight;
  addHeader(*list, y, "friend", false);
  y += kHeaderHeight;
  // Friend rows are added while their top is still inside the list, so the last row may be cut off
  // at the bottom. In a 640-pt list, rows start at 132.5, 192.5, … 612.5: nine rows, i = 0 to 8.
  for (int i = 0; y < size.height; ++i, y += kRowHeight) addRow(*list, y, i);
  return list;
}

// The index bar along the list's right edge, as the friend screen places it,
// shown with `data`.
std::shared_ptr<TableIndexView> addIndexBar(uikit::UIView& list, IndexData data) {
  auto bar = TableIndexView::create();
  bar->setShouldSupportDarkMode(true);
  // Turned off so that only the four constraints below place the bar.
  bar->setTranslatesAutoresizingMaskIntoConstraints(false);
  list.addSubview(bar);
  // Pins the bar to the list's full height, 1 pt in from its trailing edge, 14 pt wide.
  uikit::NSLayoutConstraint::activate({
      bar->topAnchor().constraint(list.topAnchor()),
      bar->trailingAnchor().constraint(list.trailingAnchor(), -1),
      bar->bottomAnchor().constraint(list.bottomAnchor()),
      bar->widthAnchor().constraintEqualToConstant(kIndexBarWidth),
  });
  // The data is set and shown only after the bar is in the view tree and constrained.
  bar->setData(std::move(data));
  bar->show();
  return bar;
}

// A view to draw, with the finger that rests on it while it is drawn.
struct Scene {
  std::shared_ptr<uikit::UIView> view;
  // Null when nothing touches the scene; otherwise it must be ended after the scene is drawn.
  std::shared_ptr<uikit::UITouch> finger;
};

// One output file: its name, a builder run just before drawing, and the orientation set before
// that builder runs.
struct Picture {
  std::string file;
  std::function<Scene()> build;
  uikit::UIInterfaceOrientation orientation = uikit::UIInterfaceOrientation::portrait;
};

// A light list of the given size, with the bar and no finger.
Scene indexBarList(uikit::CGSize size, IndexData data) {
  auto list = friendList(size, UIUserInterfaceStyle::light);
  addIndexBar(*list, std::move(data));
  return {list, nullptr};
}

// A finger resting on the entry titled `title`: the bar's background and
// the bubble with that title show.
Scene touchedIndexBar(UIUserInterfaceStyle style, const char* title) {
  auto list = friendList({375, 640}, style);
  auto bar = addIndexBar(*list, longKeys());
  // Lays out now so the bar's stack view has its arranged entries and their frames before the
  // touch point is read from them.
  list->layoutIfNeeded();
  const auto& entries = bar->stackView()->arrangedSubviews();
  // position counts, in key order, the entries of the stack view's own data that come before the
  // first one titled `title`.
  const auto& shown = *bar->stackView()->data();
  std::size_t position = 0;
  for (const auto& [key, entry] : shown) {
    if (entry.title == title) break;
    ++position;
  }
  // There is no finger when the title is absent, in which case position ends at the data's size,
  // or when its position lies past the arranged views.
  if (position >= entries.size()) return {list, nullptr};
  const auto& entry = entries[position];
  // The entry's centre is converted with a null target view, as UIKit does for window coordinates,
  // and the touch begins at that point on the list.
  const uikit::CGPoint point =
      entry->convertTo(uikit::CGPoint{entry->bounds().midX(), entry->bounds().midY()}, nullptr);
  return {list, uikit::UITouch::begin(list, point)};
}

Scene naviBar(UIUserInterfaceStyle style) {
  auto bar = quoba::dudaruv::NaviView::create(CGRect(0, 0, 375, 52));
  bar->setOverrideUserInterfaceStyle(style);
  // A long title in a 375-pt bar, with the count "12" and the right button enabled.
  bar->setTitle("우리 동네 주말 아침 축구 모임 친구들");
  bar->countLabel()->setText("12");
  bar->rightButton()->setEnabled(true);
  return {bar, nullptr};
}

Scene tabBar(UIUserInterfaceStyle style, quoba::dudaruv::PickerTab tab) {
  auto bar = quoba::dudaruv::TabButtonView::create(CGRect(0, 0, 375, 44));
  bar->setOverrideUserInterfaceStyle(style);
  bar->updateTabButtonStatus(tab);
  return {bar, nullptr};
}

// Favourites under a header with its line, then friends under one without.
Scene sectionHeaders(UIUserInterfaceStyle style) {
  // 44 + 60 + 8.5 + 32 + 2 × 60 = 264.5 pt. With firstLine, friendList fills this with the lined
  // header, one favourite, the footer, the plain header and exactly two friend rows, because a
  // third row would start at 264.5.
  const double height =
      kHeaderWithLineHeight + kRowHeight + kFooterHeight + kHeaderHeight + 2 * kRowHeight;
  return {friendList({375, height}, style, true), nullptr};
}

}  // namespace

bool writeBarPictures(const std::string& directory, std::vector<std::string>& written) {
  // Held for the whole function, so every localized string in every picture is looked up under
  // "ko".
  const LanguageScope korean("ko");
  const auto light = UIUserInterfaceStyle::light;
  const auto dark = UIUserInterfaceStyle::dark;
  const auto landscape = uikit::UIInterfaceOrientation::landscapeRight;
  // Sizes of the list scenes in points; the landscape list is wider and shorter.
  const uikit::CGSize portraitList{375, 640};
  const uikit::CGSize landscapeList{812, 343};
  using quoba::dudaruv::PickerTab;
  // The builders capture the locals above by reference and run only inside the loop below, while
  // those locals still exist.
  const Picture pictures[] = {
      {"index_bar_portrait_full.png",
       [&] { return indexBarList(portraitList, fullPortraitKeys()); }},
      {"index_bar_portrait_thinned.png", [&] { return indexBarList(portraitList, longKeys()); }},
      {"index_bar_landscape_full.png",
       [&] { return indexBarList(landscapeList, fullLandscapeKeys()); }, landscape},
      {"index_bar_landscape_thinned.png",
       [&] { return indexBarList(landscapeList, fullPortraitKeys()); }, landscape},
      {"index_bar_touched_light.png", [&] { return touchedIndexBar(light, "ㅅ"); }},
      {"index_bar_touched_dark.png", [&] { return touchedIndexBar(dark, "ㅅ"); }},
      {"navi_bar_light.png", [&] { return naviBar(light); }},
      {"navi_bar_dark.png", [&] { return naviBar(dark); }},
      {"tab_bar_friend_light.png", [&] { return tabBar(light, PickerTab::Friend); }},
      {"tab_bar_chat_light.png", [&] { return tabBar(light, PickerTab::Chat); }},
      {"tab_bar_friend_dark.png", [&] { return tabBar(dark, PickerTab::Friend); }},
      {"tab_bar_chat_dark.png", [&] { return tabBar(dark, PickerTab::Chat); }},
      {"section_headers_light.png", [&] { return sectionHeaders(light); }},
      {"section_headers_dark.png", [&] { return sectionHeaders(dark); }},
  };
  const std::filesystem::path folder(directory);
  auto& application = uikit::UIApplication::shared();
  bool ok = true;
  for (const Picture& picture : pictures) {
    // The orientation is set before build, so the scene is built and drawn under it.
    application.setStatusBarOrientation(picture.orientation);
    const Scene scene = picture.build();
    const std::string path = (folder / picture.file).string();
    const bool drawn = uikit::renderPNG(*scene.view, path);
    // The finger is ended after drawing, whether or not the file was written.
    if (scene.finger) scene.finger->end();
    // Stops at the first failure; paths already appended to written stay there.
    if (!drawn) {
      ok = false;
      break;
    }
    written.push_back(path);
  }
  // Runs after success and after a break alike, so the application is always left in portrait.
  application.setStatusBarOrientation(uikit::UIInterfaceOrientation::portrait);
  return ok;
}

}  // namespace dudaruv_demo
