/*
 * Drives the text field only through its public calls and simulated input, and checks the exact
 * order of delegate questions, notices and control events. A Fixture gives the delegate and the
 * event targets one shared log, so a single vector shows how they interleave. takeLog() empties
 * that log between steps, so each expectation sees only what the step just before it caused.
 * Further tests check UTF-16 ranges per grapheme cluster, the replacement of ill-formed bytes,
 * clear button visibility, the one-editor-per-tree rule, rectangle arithmetic, the description and
 * drawing.
 */
#include "platform/uikit/text_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/describe.h"

namespace uikit {
namespace {

using Event = UIControl::Event;
using Mode = UITextFieldViewMode;

// Logs every delegate call and control event in order; answers as told.
class RecordingDelegate : public UITextFieldDelegate {
 public:
  // The fixture also pushes control event names into this vector, so delegate calls and events
  // appear in the order they happened.
  std::vector<std::string> log;
  // Each flag is the answer its matching question returns. Flipping one mid-test changes only the
  // answers that follow.
  bool allowBegin = true;
  bool allowEnd = true;
  bool allowChange = true;
  bool allowClear = true;
  bool allowReturn = true;

  bool textFieldShouldBeginEditing(UITextField&) override {
    log.push_back("shouldBegin");
    return allowBegin;
  }
  void textFieldDidBeginEditing(UITextField&) override { log.push_back("didBegin"); }
  bool textFieldShouldEndEditing(UITextField&) override {
    log.push_back("shouldEnd");
    return allowEnd;
  }
  void textFieldDidEndEditing(UITextField&) override { log.push_back("didEnd"); }
  // Logged apart from the plain form, so a test can see that both forms are called and in which
  // order.
  void textFieldDidEndEditing(UITextField&, UITextFieldDidEndEditingReason reason) override {
    log.push_back(reason == UITextFieldDidEndEditingReason::committed ? "didEnd(committed)"
                                                                      : "didEnd(cancelled)");
  }
  bool shouldChangeCharactersIn(UITextField&, NSRange range,
                                const std::string& replacement) override {
    // For example, inserting "c" after "ab" logs change(2,0,"c"), and deleting that "b" logs
    // change(1,1,"").
    log.push_back("change(" + std::to_string(range.location) + "," + std::to_string(range.length) +
                  ",\"" + replacement + "\")");
    return allowChange;
  }
  bool textFieldShouldClear(UITextField&) override {
    log.push_back("shouldClear");
    return allowClear;
  }
  bool textFieldShouldReturn(UITextField&) override {
    log.push_back("shouldReturn");
    return allowReturn;
  }
};

struct Fixture {
  std::shared_ptr<UITextField> field = UITextField::create(CGRect(0, 0, 200, 40));
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

  Fixture() {
    // The field holds the delegate weakly, so the fixture's shared_ptr is what keeps it alive for
    // the test.
    field->setDelegate(delegate);
    const struct {
      Event event;
      const char* name;
    } events[] = {{Event::editingDidBegin, "editingDidBegin"},
                  {Event::editingChanged, "editingChanged"},
                  {Event::editingDidEnd, "editingDidEnd"},
                  {UITextField::editingDidEndOnExit, "editingDidEndOnExit"}};
    for (const auto& e : events) {
      // The lambda captures the address of the delegate's log rather than the fixture. It stays
      // valid as long as the fixture holds the delegate.
      field->addTarget(
          this, [log = &delegate->log, name = e.name](UIControl&) { log->push_back(name); },
          e.event);
    }
  }
  // std::exchange hands back the log and leaves it empty.
  std::vector<std::string> takeLog() { return std::exchange(delegate->log, {}); }
};

TEST(UITextFieldTest, BeginAndEndAskTheDelegateFirstThenSendEvents) {
  Fixture f;
  EXPECT_TRUE(f.field->becomeFirstResponder());
  EXPECT_TRUE(f.field->isEditing());
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldBegin", "didBegin", "editingDidBegin"}));
  EXPECT_TRUE(f.field->becomeFirstResponder());  // already editing: nobody asked
  EXPECT_TRUE(f.takeLog().empty());

  EXPECT_TRUE(f.field->resignFirstResponder());
  EXPECT_FALSE(f.field->isFirstResponder());
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldEnd", "didEnd", "didEnd(committed)",
                                                   "editingDidEnd"}));
  EXPECT_TRUE(f.field->resignFirstResponder());  // not editing: nobody asked
  EXPECT_TRUE(f.takeLog().empty());
}

TEST(UITextFieldTest, RefusalsKeepTheState) {
  Fixture f;
  f.delegate->allowBegin = false;
  EXPECT_FALSE(f.field->becomeFirstResponder());
  // The log shows shouldBegin twice: once from becomeFirstResponder and once from simulateTyping
  // trying to begin editing.
  f.field->simulateTyping("a");  // typing needs editing, which is refused
  EXPECT_FALSE(f.field->isEditing());
  EXPECT_EQ(f.field->text(), "");
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldBegin", "shouldBegin"}));

  f.delegate->allowBegin = true;
  f.delegate->allowEnd = false;
  ASSERT_TRUE(f.field->becomeFirstResponder());
  f.takeLog();
  EXPECT_FALSE(f.field->resignFirstResponder());
  EXPECT_TRUE(f.field->isEditing());
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldEnd"}));

  // This field has no delegate, so the refusal comes from the disabled state alone.
  auto disabled = UITextField::create();
  disabled->setEnabled(false);
  EXPECT_FALSE(disabled->becomeFirstResponder());
}

TEST(UITextFieldTest, TypingAsksPerGraphemeInUtf16Units) {
  Fixture f;
  // Each cluster is asked at the current end in UTF-16 units. "가" is one unit, so "a" goes at 1.
  // "a" is one unit, so the emoji goes at 2.
  f.field->simulateTyping("가a👍");
  EXPECT_EQ(f.field->text(), "가a👍");
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldBegin", "didBegin", "editingDidBegin",  //
                                                   "change(0,0,\"가\")", "editingChanged",        //
                                                   "change(1,0,\"a\")", "editingChanged",         //
                                                   "change(2,0,\"👍\")", "editingChanged"}));

  // Deleting removes the last cluster: the emoji is two UTF-16 units.
  f.field->simulateDeleteBackward();
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"change(2,2,\"\")", "editingChanged"}));
  EXPECT_EQ(f.field->text(), "가a");
}

TEST(UITextFieldTest, KoreanTypingAndDeleting) {
  Fixture f;
  // Each syllable and the space is one cluster. The two deletions below remove "색" and then "검",
  // and leave the trailing space.
  f.field->simulateTyping("한글 검색");
  EXPECT_EQ(f.field->text(), "한글 검색");
  f.field->simulateDeleteBackward();
  f.field->simulateDeleteBackward();
  EXPECT_EQ(f.field->text(), "한글 ");
  // A syllable written as conjoining jamo is one cluster, deleted at once.
  f.field->simulateTyping("\u1100\u1161\u11A8");
  f.takeLog();
  f.field->simulateDeleteBackward();
  // "한글 " is three units, so the jamo cluster starts at 3. Its three jamo count as three units,
  // which gives (3,3).
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"change(3,3,\"\")", "editingChanged"}));
  EXPECT_EQ(f.field->text(), "한글 ");
  // Only three clusters remain, so the last two deletions find nothing and leave the text empty.
  for (int i = 0; i < 5; ++i) f.field->simulateDeleteBackward();
  EXPECT_EQ(f.field->text(), "");
  f.takeLog();
  f.field->simulateDeleteBackward();  // nothing left: nothing asked
  EXPECT_TRUE(f.takeLog().empty());
}

TEST(UITextFieldTest, RefusedChangeLeavesTextAndSendsNoEvent) {
  Fixture f;
  f.field->simulateTyping("ab");
  f.delegate->allowChange = false;
  f.takeLog();
  f.field->simulateTyping("c");
  f.field->simulateDeleteBackward();
  EXPECT_EQ(f.field->text(), "ab");
  // Both the insertion and the deletion were asked and refused. The text keeps "ab" and no
  // editingChanged follows either one.
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"change(2,0,\"c\")", "change(1,1,\"\")"}));
}

TEST(UITextFieldTest, InvalidUtf8IsTypedAsReplacementCharacters) {
  Fixture f;
  // Each ill-formed byte becomes its own U+FFFD, so the typed text holds three clusters.
  f.field->simulateTyping(std::string("a\xff\xc3", 3));
  EXPECT_EQ(f.field->text(), "a\uFFFD\uFFFD");
  // A replacement character is a cluster of its own, so one deletion removes exactly one.
  f.field->simulateDeleteBackward();
  EXPECT_EQ(f.field->text(), "a\uFFFD");
  // The lead byte and the lone byte after it each become a replacement character, which gives two.
  f.field->setText(std::string("\xe1\x84", 2));  // truncated sequence
  EXPECT_EQ(f.field->text(), "\uFFFD\uFFFD");
  f.field->setText(std::nullopt);
  EXPECT_EQ(f.field->text(), "");
}

TEST(UITextFieldTest, SettingTextInCodeAsksNobody) {
  Fixture f;
  f.field->setText("x");
  EXPECT_EQ(f.field->text(), "x");
  EXPECT_TRUE(f.takeLog().empty());
}

TEST(UITextFieldTest, ClearButtonAsksThenEmptiesAndSendsChanged) {
  Fixture f;
  f.field->setClearButtonMode(Mode::always);
  // Text set in code asks nobody, so the log starts only with the tap below.
  f.field->setText("abc");
  f.delegate->allowClear = false;
  // True because the tap reached the shown button, even though the delegate refuses to clear.
  EXPECT_TRUE(f.field->simulateClear());
  EXPECT_EQ(f.field->text(), "abc");
  // Tapping the button of a field not editing begins editing first.
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldBegin", "didBegin", "editingDidBegin",
                                                   "shouldClear"}));
  f.delegate->allowClear = true;
  EXPECT_TRUE(f.field->simulateClear());
  EXPECT_EQ(f.field->text(), "");
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldClear", "editingChanged"}));
  EXPECT_TRUE(f.field->clearButton()->isHidden());  // no text, no button
  // A hidden button takes no tap: false, and not even begin editing is tried.
  EXPECT_FALSE(f.field->simulateClear());
  EXPECT_TRUE(f.takeLog().empty());
}

TEST(UITextFieldTest, ClearButtonVisibilityFollowsModeEditingAndText) {
  const struct {
    Mode mode;
    bool idleWithText, editingWithText;
  } cases[] = {
      {Mode::never, false, false},
      {Mode::whileEditing, false, true},
      {Mode::unlessEditing, true, false},
      {Mode::always, true, true},
  };
  // A fresh field for each mode. SCOPED_TRACE labels any failure with the mode's integer value.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto field = UITextField::create(CGRect(0, 0, 200, 40));
    field->setClearButtonMode(c.mode);
    EXPECT_TRUE(field->clearButton()->isHidden());  // no text
    field->setText("a");
    EXPECT_EQ(field->clearButton()->isHidden(), !c.idleWithText);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(field->clearButton()->isHidden(), !c.editingWithText);
    // With no text the button hides in every mode, editing or not.
    field->setText("");
    EXPECT_TRUE(field->clearButton()->isHidden());
    field->resignFirstResponder();
  }
}

TEST(UITextFieldTest, ClearButtonIsFoundByItsKeyOnly) {
  auto field = UITextField::create();
  EXPECT_EQ(field->viewForKey("_clearButton"), field->clearButton());
  EXPECT_EQ(field->clearButton()->superview(), field);
  EXPECT_EQ(field->viewForKey("_placeholderLabel"), nullptr);
  EXPECT_EQ(field->viewForKey(""), nullptr);
}

TEST(UITextFieldTest, ReturnAsksThenSendsEditingDidEndOnExit) {
  Fixture f;
  f.field->simulateReturn();  // no keyboard while not editing
  EXPECT_TRUE(f.takeLog().empty());
  ASSERT_TRUE(f.field->becomeFirstResponder());
  f.takeLog();
  f.delegate->allowReturn = false;
  f.field->simulateReturn();
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldReturn"}));
  f.delegate->allowReturn = true;
  f.field->simulateReturn();
  EXPECT_EQ(f.takeLog(), (std::vector<std::string>{"shouldReturn", "editingDidEndOnExit"}));
  EXPECT_TRUE(f.field->isEditing());  // resigning is the delegate's business
}

TEST(UITextFieldTest, OneFirstResponderPerTree) {
  auto root = UIView::create(CGRect(0, 0, 300, 300));
  // Two fixtures give each field its own delegate and log, so a's and b's calls are checked apart.
  Fixture a, b;
  root->addSubview(a.field);
  root->addSubview(b.field);
  // It has no superview, so it is the root of its own tree.
  auto elsewhere = UITextField::create();

  ASSERT_TRUE(a.field->becomeFirstResponder());
  ASSERT_TRUE(elsewhere->becomeFirstResponder());  // another tree: both edit
  EXPECT_TRUE(a.field->isEditing());
  a.takeLog();

  ASSERT_TRUE(b.field->becomeFirstResponder());
  EXPECT_FALSE(a.field->isEditing());
  EXPECT_EQ(a.takeLog(), (std::vector<std::string>{"shouldEnd", "didEnd", "didEnd(committed)",
                                                   "editingDidEnd"}));
  EXPECT_EQ(b.takeLog(), (std::vector<std::string>{"shouldBegin", "didBegin", "editingDidBegin"}));

  // The editing field refuses to end: the other one does not begin.
  b.delegate->allowEnd = false;
  // a asks b, the field editing in the same tree, to resign. b refuses, so a does not begin and
  // the call returns false.
  EXPECT_FALSE(a.field->becomeFirstResponder());
  EXPECT_TRUE(b.field->isEditing());
  EXPECT_FALSE(a.field->isEditing());

  // Leaving the tree ends editing without asking.
  b.takeLog();
  // Leaving the superview ends editing without shouldEnd, so b's refusal has no effect here.
  b.field->removeFromSuperview();
  EXPECT_FALSE(b.field->isEditing());
  EXPECT_EQ(b.takeLog(),
            (std::vector<std::string>{"didEnd", "didEnd(committed)", "editingDidEnd"}));
  // With b gone nothing in the tree blocks a. elsewhere is in another tree and keeps editing.
  EXPECT_TRUE(a.field->becomeFirstResponder());
  EXPECT_TRUE(elsewhere->isEditing());
}

TEST(UITextFieldTest, TapBeginsEditingAndReleasedDelegateIsNotCalled) {
  auto field = UITextField::create(CGRect(0, 0, 200, 40));
  {
    auto delegate = std::make_shared<RecordingDelegate>();
    delegate->allowBegin = false;
    field->setDelegate(delegate);
  }
  // The only strong pointer died with the scope, so the weak delegate is gone and its allowBegin =
  // false is never consulted.
  EXPECT_EQ(field->delegate(), nullptr);
  // With no delegate, every question gets the default answer, which allows.
  EXPECT_TRUE(field->simulateTap());  // default answers: editing begins
  EXPECT_TRUE(field->isEditing());
  field->simulateTyping("ok");
  EXPECT_EQ(field->text(), "ok");
}

TEST(UITextFieldTest, RectsMakeRoomForShownAccessories) {
  auto field = UITextField::create(CGRect(0, 0, 200, 40));
  // No border and no shown accessories: the text rectangle is the whole bounds.
  EXPECT_EQ(field->textRect(field->bounds()), CGRect(0, 0, 200, 40));
  auto left = UIView::create(CGRect(0, 0, 20, 10));
  auto right = UIView::create(CGRect(0, 0, 30, 40));
  field->setLeftView(left);
  field->setRightView(right);
  field->setLeftViewMode(Mode::always);
  field->setRightViewMode(Mode::unlessEditing);
  field->setClearButtonMode(Mode::always);
  field->setText("x");
  field->layoutIfNeeded();
  // The left view sits at x 0 and is centred vertically: (40 - 10) / 2 = 15.
  EXPECT_EQ(left->frame(), CGRect(0, 15, 20, 10));
  // The right view sits at the far edge: 200 - 30 = 170.
  EXPECT_EQ(right->frame(), CGRect(170, 0, 30, 40));
  // The clear button sits just left of the right view: 170 - 19 = 151. It is centred: (40 - 19) /
  // 2 = 10.5.
  EXPECT_EQ(field->clearButton()->frame(), CGRect(151, 10.5, 19, 19));
  // The text runs from the left view's edge at 20 to the clear button at 151, so its width is 131.
  EXPECT_EQ(field->textRect(field->bounds()), CGRect(20, 0, 131, 40));

  ASSERT_TRUE(field->becomeFirstResponder());  // the right view hides
  EXPECT_TRUE(right->isHidden());
  // Without the right view the clear button moves to 200 - 19 = 181, so editing runs from 20 to
  // 181, a width of 161.
  EXPECT_EQ(field->editingRect(field->bounds()), CGRect(20, 0, 161, 40));

  field->setBorderStyle(UITextBorderStyle::roundedRect);
  field->setLeftView(nullptr);
  EXPECT_EQ(left->superview(), nullptr);
  // The rounded border's inset of 7 now starts the text, and it still ends at the clear button:
  // 181 - 7 = 174.
  EXPECT_EQ(field->editingRect(field->bounds()), CGRect(7, 0, 174, 40));
}

TEST(UITextFieldTest, DescribesTextOrPlaceholderAndEditing) {
  auto field = UITextField::create(CGRect(0, 0, 100, 30));
  field->setAttributedPlaceholder(NSAttributedString{"검색", UIColor::white(), std::nullopt});
  // The plain placeholder is the attributed placeholder's string.
  EXPECT_EQ(field->placeholder(), "검색");
  EXPECT_NE(describe(*field).find("placeholder=\"검색\""), std::string::npos);
  field->becomeFirstResponder();
  field->simulateTyping("a\"b");
  const std::string dump = describe(*field);
  // The quote inside the text is escaped in the description. The placeholder is left out once
  // there is text.
  EXPECT_NE(dump.find("text=\"a\\\"b\" editing=true"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("placeholder"), std::string::npos);
  field->setPlaceholder("plain");
  // Setting a plain placeholder drops the white colour set earlier.
  EXPECT_EQ(field->attributedPlaceholder(), (NSAttributedString{"plain", {}, {}}));
}

TEST(UITextFieldTest, DrawsTextElsePlaceholderInItsColour) {
  auto field = UITextField::create(CGRect(0, 0, 120, 30));
  // A red placeholder and blue text let the pixels tell which one was painted.
  field->setAttributedPlaceholder(NSAttributedString{"WWWW", UIColor(1, 0, 0), std::nullopt});
  field->setTextColor(UIColor(0, 0, 1));
  // Which colour has ink: red for the placeholder, blue for the text.
  auto inkOf = [&field] {
    // A fresh context for each call, so ink from an earlier draw cannot linger.
    CGContext context({120, 30}, 1, UITraitCollection());
    field->draw(context, field->bounds());
    bool red = false, blue = false;
    for (int x = 0; x < 120; ++x) {
      for (int y = 0; y < 30; ++y) {
        const CGContext::Pixel p = context.pixelAt(x, y);
        // Any pixel with some alpha and more red than blue counts as red ink, so edge pixels count
        // too.
        red = red || (p.a > 0 && p.r > p.b);
        blue = blue || (p.a > 0 && p.b > p.r);
      }
    }
    return std::make_pair(red, blue);
  };
  EXPECT_EQ(inkOf(), std::make_pair(true, false));
  field->setText("WWWW");
  EXPECT_EQ(inkOf(), std::make_pair(false, true));
}

}  // namespace
}  // namespace uikit
