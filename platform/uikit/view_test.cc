/*
 * Tests UIView on its own, without controllers or windows. It covers the view tree and how it
 * mirrors into the layer tree, tag lookup, tint and trait inheritance, and point and rect
 * conversion through frames, bounds origins and transforms. It also covers hit testing and touch
 * delivery through UITouch, plus properties that forward to the layer. TouchRecorder is a view
 * that logs each touch phase it receives, with the touch's location both in its own coordinates
 * and at the top level.
 */
#include "platform/uikit/view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/uikit/touch.h"

namespace uikit {
namespace {

// The layer order mirrors the subview order, while a layer added directly keeps its place between
// the subview layers. insertSubview(c, 0) puts c's layer first, and bringSubviewToFront moves c's
// layer last.
TEST(UIViewTest, TreeKeepsSubviewsAndLayersInDrawingOrder) {
  auto parent = UIView::create();
  auto a = UIView::create();
  auto b = UIView::create();
  auto c = UIView::create();
  parent->addSubview(a);
  auto border = CALayer::create();
  parent->layer()->addSublayer(border);  // a free layer above `a`
  parent->addSubview(b);
  parent->insertSubview(c, 0);
  EXPECT_EQ(parent->subviews(), (std::vector{c, a, b}));
  EXPECT_EQ(parent->layer()->sublayers(),
            (std::vector{c->layer(), a->layer(), border, b->layer()}));
  parent->bringSubviewToFront(c);
  EXPECT_EQ(parent->subviews(), (std::vector{a, b, c}));
  EXPECT_EQ(parent->layer()->sublayers().back(), c->layer());
  EXPECT_EQ(c->superview(), parent);
  EXPECT_EQ(c->layer()->owningView(), c);

  // Moving a view to another parent takes it from the first.
  auto other = UIView::create();
  other->addSubview(a);
  EXPECT_EQ(parent->subviews(), (std::vector{b, c}));
  b->removeFromSuperview();
  EXPECT_EQ(b->superview(), nullptr);
  // After a moved away and b was removed, the free layer remains, ahead of c's layer.
  EXPECT_EQ(parent->layer()->sublayers(), (std::vector{border, c->layer()}));
  // A view cannot become a subview of its own descendant.
  c->addSubview(parent);
  EXPECT_EQ(parent->superview(), nullptr);
}

// viewWithTag finds a tag two levels down and returns nullptr when no view has that tag.
TEST(UIViewTest, TagsTintAndTraitsFollowTheTree) {
  auto root = UIView::create();
  auto mid = UIView::create();
  auto leaf = UIView::create();
  root->addSubview(mid);
  mid->addSubview(leaf);
  leaf->setTag(5);
  EXPECT_EQ(root->viewWithTag(5), leaf);
  EXPECT_EQ(root->viewWithTag(6), nullptr);

  // With no tint set anywhere up the tree, the default blue is returned. A tint set on mid then
  // reaches leaf.
  EXPECT_EQ(leaf->tintColor(), UIColor::rgb255(0, 122, 255));
  mid->setTintColor(UIColor::white());
  EXPECT_EQ(leaf->tintColor(), UIColor::white());

  // Records the effective style after each traitCollectionDidChange, so the list shows exactly how
  // many changes were delivered.
  struct Recorder : UIView {
    Recorder() : UIView(CGRect()) {}
    void traitCollectionDidChange(const UITraitCollection& previous) override {
      UIView::traitCollectionDidChange(previous);
      seen.push_back(traitCollection().userInterfaceStyle);
    }
    std::vector<UIUserInterfaceStyle> seen;
  };
  auto recorder = std::shared_ptr<Recorder>(new Recorder());
  leaf->addSubview(recorder);
  // A base trait collection set on root reaches the recorder three levels down. An override on mid
  // then wins for everything beneath it.
  root->setBaseTraitCollection({UIUserInterfaceStyle::dark});
  EXPECT_EQ(recorder->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);
  mid->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
  EXPECT_EQ(leaf->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);
  mid->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);  // no change, no call
  recorder->removeFromSuperview();  // back to its own (unspecified) base
  EXPECT_EQ(recorder->seen, (std::vector{UIUserInterfaceStyle::dark, UIUserInterfaceStyle::light,
                                         UIUserInterfaceStyle::unspecified}));
}

// Item origin (5,60) minus the scroller's bounds origin (0,50) gives (5,10). Adding the scroller's
// frame origin (10,20) gives (15,30) in root. Passing nullptr converts to the top of the tree,
// which is root here. The rect case stays inside the scroller's bounds space, so only the item's
// origin is subtracted: (0−5, 0−60).
TEST(UIViewTest, ConvertsThroughFramesBoundsOriginsAndTransforms) {
  auto root = UIView::create(CGRect(0, 0, 400, 400));
  auto scroller = UIView::create(CGRect(10, 20, 200, 200));
  scroller->setBounds(CGRect(0, 50, 200, 200));  // scrolled down by 50
  auto item = UIView::create(CGRect(5, 60, 40, 40));
  root->addSubview(scroller);
  scroller->addSubview(item);
  EXPECT_EQ(item->convertTo(CGPoint{0, 0}, root.get()), (CGPoint{15, 30}));
  EXPECT_EQ(item->convertTo(CGPoint{0, 0}, nullptr), (CGPoint{15, 30}));
  EXPECT_EQ(root->convertTo(CGPoint{15, 30}, item.get()), (CGPoint{0, 0}));
  EXPECT_EQ(item->convertFrom(CGRect(0, 0, 10, 10), scroller.get()), CGRect(-5, -60, 10, 10));

  // Half size about its centre: a 48-point view shown 24 wide.
  auto half = UIView::create(CGRect(100, 100, 48, 48));
  // The centre stays at (124,124) and the frame shrinks to 24 wide: 124−12 = 112. The local point
  // (48,48) is 24 from the centre, scaled to 12, giving 136. The reverse maps (112,112) back to
  // local (0,0).
  root->addSubview(half);
  half->setTransform(CGAffineTransform::scale(0.5, 0.5));
  EXPECT_EQ(half->frame(), CGRect(112, 112, 24, 24));
  EXPECT_EQ(half->bounds().size, (CGSize{48, 48}));
  EXPECT_EQ(half->convertTo(CGPoint{48, 48}, root.get()), (CGPoint{136, 136}));
  EXPECT_EQ(half->convertFrom(CGPoint{112, 112}, root.get()), (CGPoint{0, 0}));
}

// Records what touches it gets, in its own and in the top-level coordinates.
class TouchRecorder : public UIView {
 public:
  // Fields are public so the test can read what was delivered.
  static std::shared_ptr<TouchRecorder> create(const CGRect& frame) {
    return std::shared_ptr<TouchRecorder>(new TouchRecorder(frame));
  }
  std::vector<std::string> events;
  std::vector<CGPoint> local;
  std::vector<CGPoint> global;

 protected:
  explicit TouchRecorder(const CGRect& frame) : UIView(frame) {}
  // Reads only the first touch of the set, which suffices for the single-touch tests here.
  void record(const char* name, const UITouchSet& touches) {
    events.push_back(name);
    local.push_back((*touches.begin())->location(this));
    global.push_back((*touches.begin())->location(nullptr));
  }
  void touchesBegan(const UITouchSet& t) override { record("began", t); }
  void touchesMoved(const UITouchSet& t) override { record("moved", t); }
  void touchesEnded(const UITouchSet& t) override { record("ended", t); }
  void touchesCancelled(const UITouchSet& t) override { record("cancelled", t); }
};

// front is added after back, so it lies on top. child sticks out past front to (70,70).
TEST(UIViewTest, HitTestingSkipsHiddenTransparentAndInertViews) {
  auto root = UIView::create(CGRect(0, 0, 100, 100));
  auto back = UIView::create(CGRect(0, 0, 100, 100));
  auto front = UIView::create(CGRect(0, 0, 50, 50));
  auto child = UIView::create(CGRect(40, 40, 30, 30));  // reaches past `front`
  root->addSubview(back);
  root->addSubview(front);
  front->addSubview(child);
  EXPECT_EQ(root->hitTest({10, 10}), front);
  EXPECT_EQ(root->hitTest({45, 45}), child);
  // (60,60) lies inside child's frame, but front's subtree is searched only inside front's bounds.
  EXPECT_EQ(root->hitTest({60, 60}), back);  // outside `front`, so not its child
  EXPECT_EQ(root->hitTest({150, 10}), nullptr);

  struct Case {
    void (*change)(UIView&);
  };
  // Each case adds a fresh view on top covering (10,10) and makes it one the hit test must skip,
  // so front is found again.
  const Case cases[] = {
      {[](UIView& v) { v.setHidden(true); }},
      {[](UIView& v) { v.setAlpha(0.005); }},
      {[](UIView& v) { v.setUserInteractionEnabled(false); }},
  };
  for (const Case& c : cases) {
    auto fresh = UIView::create(CGRect(0, 0, 50, 50));
    root->addSubview(fresh);
    c.change(*fresh);
    EXPECT_EQ(root->hitTest({10, 10}), front);
    fresh->removeFromSuperview();
  }
  // An alpha of 0.01 still takes hits, while 0.005 did not.
  front->setAlpha(0.01);
  EXPECT_EQ(root->hitTest({10, 10}), front);
}

// The touch at (35,120) in root is (15,20) in panel and (5,10) in target.
TEST(UIViewTest, TouchesReachTheHitViewWithConvertibleLocations) {
  auto root = UIView::create(CGRect(0, 0, 320, 480));
  auto panel = UIView::create(CGRect(20, 100, 200, 200));
  auto target = TouchRecorder::create(CGRect(10, 10, 50, 50));
  root->addSubview(panel);
  panel->addSubview(target);
  auto touch = UITouch::begin(root, {35, 120});
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->view(), target);
  touch->move({40, 130});  // outside the view: still delivered to it
  // (40,200) is (10,90) in target, below its 50-point height, yet it is still delivered. The
  // previous location in panel is the earlier (40,130) → (20,30).
  touch->move({40, 200});
  touch->end();
  touch->cancel();  // after the end: ignored
  EXPECT_EQ(target->events, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
  EXPECT_EQ(target->local[0], (CGPoint{5, 10}));
  EXPECT_EQ(target->local[2], (CGPoint{10, 90}));
  EXPECT_EQ(target->global[2], (CGPoint{40, 200}));
  EXPECT_EQ(touch->previousLocation(panel.get()), (CGPoint{20, 30}));
  EXPECT_EQ(touch->location(panel.get()), (CGPoint{20, 100}));

  // A plain view passes touches up to its superview.
  auto outer = TouchRecorder::create(CGRect(0, 0, 320, 480));
  auto inner = UIView::create(CGRect(0, 0, 10, 10));
  outer->addSubview(inner);
  auto second = UITouch::begin(outer, {5, 5});
  EXPECT_EQ(second->view(), inner);
  second->cancel();
  EXPECT_EQ(outer->events, (std::vector<std::string>{"began", "cancelled"}));
  // A touch starting outside the root hits nothing, and begin() returns nullptr.
  EXPECT_EQ(UITouch::begin(outer, {400, 5}), nullptr);
}

TEST(UIViewTest, AccessibilityAndLookForwardToTheLayer) {
  auto view = UIView::create(CGRect(0, 0, 10, 10));
  view->setAccessibilityLabel("Close");
  // Traits combine as a bitmask that contains() tests member by member.
  view->setAccessibilityTraits(UIAccessibilityTraits::button | UIAccessibilityTraits::selected);
  view->setIsAccessibilityElement(true);
  EXPECT_EQ(view->accessibilityLabel(), "Close");
  EXPECT_TRUE(view->accessibilityTraits().contains(UIAccessibilityTraits::button));
  EXPECT_FALSE(view->accessibilityTraits().contains(UIAccessibilityTraits::header));
  view->setClipsToBounds(true);
  view->setAlpha(0.5);
  view->setBackgroundColor(UIColor::white());
  EXPECT_TRUE(view->layer()->masksToBounds());
  EXPECT_EQ(view->layer()->opacity(), 0.5);
  EXPECT_EQ(view->layer()->backgroundColor(), UIColor::white());
  // setCenter keeps the 10×10 size, so the origin becomes 50−5 = 45.
  view->setCenter({50, 50});
  EXPECT_EQ(view->frame(), CGRect(45, 45, 10, 10));
}

}  // namespace
}  // namespace uikit
