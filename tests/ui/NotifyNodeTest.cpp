/*
 * Exercises a tree of notification nodes whose values travel from a changed node up to the root
 * and out to the widgets bound along that path. Some tests link nodes by hand; others go through
 * CNotifyNodeMgr, whose static tree and id lookup exist only after Init. A recording widget logs
 * each value it is shown, so the tests can count refreshes as well as compare values. Later tests
 * feed the tree from NotifyFeeds and check what the three drawing widgets show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/CNotifyNodeMgr.h"
#include "ui/NotifyFeeds.h"
#include "ui/ViewNotifyNode.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A red-dot widget that records every value it was shown.
class RecordingView : public ViewNotifyNodeBase {
 public:
  // Kept in call order and never deduplicated, so a repeated refresh with an unchanged value still
  // shows up as another entry.
  std::vector<int> shown;

 protected:
  void ShowTipCnt(int cnt) override { shown.push_back(cnt); }
};

class NotifyNodeTest : public testing::Test {
 protected:
  // Each view gets a GameObject of its own, so a test can destroy one view without touching the
  // others.
  Ref<RecordingView> View(const char* name = "view") {
    return GameObject::Create(name)->AddComponent<RecordingView>();
  }
  static std::shared_ptr<NotifyNode> Leaf(int value) {
    auto node = std::make_shared<NotifyNode>(EmNotifyIds::Mail);
    node->SetValue(value);
    return node;
  }
  // As a fixture member it exists before a test body creates its first object and outlives the
  // handles local to that body.
  engine::Engine eng;
};

TEST_F(NotifyNodeTest, AggregatesAreTheOwnValueOrTheOrOfTheChildren) {
  struct Case {
    int own;
    std::vector<int> children;
    int aggregate;
  };
  // A positive own value hides the children: 1 over {4, 2} stays 1. Otherwise the own value is
  // OR-ed with theirs, not added: 0 with {2, 1} gives 3, 0 with {2, 2} stays 2, and -4 with {1}
  // gives -3, because the lowest two bits of -4 are clear and the OR sets the last one.
  const Case cases[] = {
      {0, {}, 0}, {0, {2, 1}, 3}, {0, {2, 2}, 2}, {0, {2, 3}, 3}, {1, {4, 2}, 1}, {-4, {1}, -3},
  };
  for (const auto& c : cases) {
    NotifyNode node(EmNotifyIds::Guild);
    for (int v : c.children) node.AddChild(Leaf(v));
    // Set after the children are attached, so the aggregate read next was worked out with all of
    // them present.
    node.SetValue(c.own);
    EXPECT_EQ(node.nodeValue, c.aggregate) << c.own;
  }
}

TEST_F(NotifyNodeTest, ALeafChangeUpdatesEveryAncestorAndRefreshesEachBoundWidgetOnce) {
  auto root = std::make_shared<NotifyNode>();
  auto middle = std::make_shared<NotifyNode>(EmNotifyIds::Guild);
  auto leaf = std::make_shared<NotifyNode>(EmNotifyIds::Mail);
  auto other = std::make_shared<NotifyNode>(EmNotifyIds::Quest);
  root->AddChild(middle);
  middle->AddChild(leaf);
  root->AddChild(other);
  auto leafView = View("leaf");
  auto middleView = View("middle");
  auto otherView = View("other");
  leaf->BindUi(*leafView);
  middle->BindUi(*middleView);
  other->BindUi(*otherView);
  // Binding already showed each widget its current value; those entries are dropped so that only
  // refreshes caused by the changes below are counted.
  for (auto* v : {leafView.Get(), middleView.Get(), otherView.Get()}) v->shown.clear();

  leaf->SetValue(4);
  // nodeValue is the aggregate, while a widget is handed the node's own value. Middle therefore
  // aggregates 4 from its leaf, yet its view is shown 0.
  EXPECT_EQ(middle->nodeValue, 4);
  EXPECT_EQ(root->nodeValue, 4);
  EXPECT_EQ(leafView->shown, std::vector<int>({4}));
  EXPECT_EQ(middleView->shown, std::vector<int>({0}));  // its own value
  EXPECT_TRUE(otherView->shown.empty());
  // The root now combines 4 from middle with 1 from other, giving 5. The change climbs only from
  // other to the root, so the leaf's view gets no second entry.
  other->UpdateValue(1);
  EXPECT_EQ(root->nodeValue, 5);
  EXPECT_EQ(leafView->shown, std::vector<int>({4}));
}

// The first four checks need a manager without a tree, so nothing in this body may call Init ahead
// of them.
TEST_F(NotifyNodeTest, TheManagerBuildsSixFeatureNodesAndIgnoresUnknownIds) {
  auto view = View();
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *view);  // before Init: nothing
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 3);
  EXPECT_TRUE(view->shown.empty());
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Mail), nullptr);

  CNotifyNodeMgr::Init();
  EXPECT_EQ(CNotifyNodeMgr::Root()->Children().size(), 6u);
  for (auto id : {EmNotifyIds::Guild, EmNotifyIds::Mail, EmNotifyIds::ItemBag, EmNotifyIds::HeroBag,
                  EmNotifyIds::Quest, EmNotifyIds::Setting})
    EXPECT_EQ(CNotifyNodeMgr::GetNode(id)->parent, CNotifyNodeMgr::Root().get());
  // The root is reached through Root() but has no entry under its own id, so a value set for that
  // id is dropped and the root's aggregate stays 0.
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Root), nullptr);
  CNotifyNodeMgr::SetValue(EmNotifyIds::Root, 9);  // not registered
  EXPECT_EQ(CNotifyNodeMgr::Root()->nodeValue, 0);

  engine::LogCapture log;
  // None has no node, so the new node finds no parent to join: one message is logged and the root
  // keeps its six children.
  CNotifyNodeMgr::AddNode(EmNotifyIds::Mail, EmNotifyIds::None);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message, "找不到父节点->(检查是否注册)None");
  EXPECT_EQ(CNotifyNodeMgr::Root()->Children().size(), 6u);

  // A second node for a registered id is attached but Nodes keeps the first.
  NotifyNode* first = CNotifyNodeMgr::GetNode(EmNotifyIds::Quest);
  CNotifyNodeMgr::AddNode(EmNotifyIds::Quest, EmNotifyIds::Guild);
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Quest), first);
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Guild)->Children().size(), 1u);
}

TEST_F(NotifyNodeTest, BindingTwiceKeepsOneBindingButRefreshesBothTimes) {
  CNotifyNodeMgr::Init();
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 2);
  auto view = View();
  // The value was set before any widget was bound, so each of the two calls shows 2 at once.
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *view);
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *view);
  EXPECT_EQ(view->shown, std::vector<int>({2, 2}));
  EXPECT_EQ(view->Id(), EmNotifyIds::Mail);
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Mail)->ViewCount(), 1);
  // One new entry, not two, shows that the second call did not register the widget again.
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 3);
  EXPECT_EQ(view->shown, std::vector<int>({2, 2, 3}));
}

TEST_F(NotifyNodeTest, AWidgetRebindToAnotherIdLeavesItsFormerNode) {
  CNotifyNodeMgr::Init();
  auto view = View();
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *view);
  // Binding to Quest has to take the widget off Mail first. Otherwise it would go on showing mail
  // changes between the quest ones.
  CNotifyNodeMgr::BindUi(EmNotifyIds::Quest, *view);
  view->shown.clear();
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 5);
  EXPECT_TRUE(view->shown.empty());
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Mail)->ViewCount(), 0);
  CNotifyNodeMgr::SetValue(EmNotifyIds::Quest, 1);
  EXPECT_EQ(view->shown, std::vector<int>({1}));
}

TEST_F(NotifyNodeTest, ADestroyedWidgetIsNeverCalledAndLeavesItsNode) {
  CNotifyNodeMgr::Init();
  auto kept = View("kept");
  auto gone = View("gone");
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *kept);
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *gone);
  engine::Object::Destroy(Ref<engine::Object>(&gone->gameObject()));
  // The engine is stepped so that the destruction is carried out before the handle and the count
  // are checked.
  eng.Advance(0.02);
  EXPECT_FALSE(gone);
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Mail)->ViewCount(), 1);  // unbound on destruction
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 2);
  EXPECT_EQ(kept->shown.back(), 2);

  // A widget bound directly to a node, outside the manager, is dropped when found destroyed.
  NotifyNode loose(EmNotifyIds::Guild);
  auto direct = View("direct");
  loose.BindUi(*direct);
  engine::Object::Destroy(Ref<engine::Object>(&direct->gameObject()));
  eng.Advance(0.02);
  // The loose node still lists the destroyed view at this point. The refresh started here finds it
  // and drops it, which is why the count is read afterwards.
  loose.SetValue(1);
  EXPECT_EQ(loose.ViewCount(), 0);
}

TEST_F(NotifyNodeTest, ACycleIsRefusedAndAMovedChildLeavesItsOldParent) {
  auto a = std::make_shared<NotifyNode>(EmNotifyIds::Guild);
  auto b = std::make_shared<NotifyNode>(EmNotifyIds::Mail);
  auto c = std::make_shared<NotifyNode>(EmNotifyIds::Quest);
  a->AddChild(b);
  b->AddChild(c);
  engine::LogCapture log;
  // The chain is a, b, c from the top. Putting a under c would close a loop, and c under itself is
  // the shortest loop; each attempt is refused with one log entry.
  c->AddChild(a);  // a is c's ancestor
  c->AddChild(c);
  EXPECT_EQ(log.Entries().size(), 2u);
  EXPECT_TRUE(c->Children().empty());
  // An update climbs the parent links, so an accepted loop would keep it running forever.
  c->SetValue(2);  // terminates, and reaches the root once
  EXPECT_EQ(a->nodeValue, 2);

  auto d = std::make_shared<NotifyNode>(EmNotifyIds::ItemBag);
  // After the move b has no child and an own value of 0, so b and then a fall back to 0, while d
  // takes over the 2 that c already held.
  d->AddChild(c);  // moves c from b to d
  EXPECT_EQ(c->parent, d.get());
  EXPECT_TRUE(b->Children().empty());
  EXPECT_EQ(b->nodeValue, 0);
  EXPECT_EQ(a->nodeValue, 0);
  EXPECT_EQ(d->nodeValue, 2);
}

TEST_F(NotifyNodeTest, TheFeedsFillTheMailAndQuestNodes) {
  auto& feeds = NotifyFeeds::Current();
  // Indexed directly by mail category, so the categories asked for must lie between 0 and 4. The
  // entries 4 and 1 together make the 5 expected for Mail.
  int unread[5] = {0, 4, 0, 0, 1};
  int sent = 0;
  // Captured by reference, so clearing the counts later is seen at the next mail event without
  // setting the hook again.
  feeds.UnReadCount = [&](int category) { return unread[category]; };
  feeds.SendMailInfo = [&] { ++sent; };
  feeds.CompleteCount = [] { return 2; };
  CNotifyNodeMgr::Init();
  // The quest value is read during this call, whereas mail is only requested here and is checked
  // after the change event.
  CNotifyNodeMgr::RequestTips();
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Quest)->localValue, 2);
  feeds.MailChangeCallBack();
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Mail)->localValue, 5);
  unread[1] = unread[4] = 0;
  feeds.MailChangeCallBack();
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Mail)->localValue, 0);
  feeds.CompleteCount = [] { return 0; };
  CNotifyNodeMgr::RequestTips();  // again: the handlers stay single
  feeds.MissionChange();
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Quest)->localValue, 0);
}

TEST_F(NotifyNodeTest, TheThreeWidgetsDrawTheValue) {
  CNotifyNodeMgr::Init();
  auto cntObject = GameObject::Create("Cnt");
  auto label = GameObject::Create("Lab_Cnt");
  label->transform().SetParent(&cntObject->transform(), false);
  auto cntLabel = label->AddComponent<widgets::UILabel>();
  auto cnt = cntObject->AddComponent<ViewNotifyNodeCnt>();

  auto markObject = GameObject::Create("Mark");
  auto sprite = GameObject::Create("Spr_Tips");
  sprite->transform().SetParent(&markObject->transform(), false);
  sprite->AddComponent<widgets::UISprite>();
  auto mark = markObject->AddComponent<ViewNotifyNodeMark>();

  auto grid = GameObject::Create("Btns");
  grid->AddComponent<widgets::UIGrid>();
  auto button = GameObject::Create("BtnMail");
  button->transform().SetParent(&grid->transform(), false);
  button->AddComponent<widgets::UIButton>();
  auto tips = GameObject::Create("Tips");
  tips->transform().SetParent(&button->transform(), false);
  auto dot = GameObject::Create("Spr_Mark");
  dot->transform().SetParent(&tips->transform(), false);
  dot->AddComponent<widgets::UISprite>();
  auto count = GameObject::Create("Lab_Cnt");
  count->transform().SetParent(&tips->transform(), false);
  auto countLabel = count->AddComponent<widgets::UILabel>();
  countLabel->SetText("x");
  // The grid, the button and the tips with their label must exist before this call. On being
  // added, the menu finds its grid and empties the count label, as the next two checks show.
  auto menu = button->AddComponent<ViewNotifyNodeMenu>();
  EXPECT_EQ(countLabel->text(), "");
  EXPECT_TRUE(menu->_grid);
  std::vector<bool> changes;
  auto sub = menu->OnChange.Add([&](engine::Transform&, bool show) { changes.push_back(show); });
  int clicks = 0;
  auto clickSub = menu->OnClick.Add([&] { ++clicks; });

  // A value of 0 is drawn in three ways: the count prints it, the mark hides its sprite and the
  // menu hides its whole button.
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *cnt);
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *mark);
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *menu);
  EXPECT_EQ(cntLabel->text(), "0");
  EXPECT_FALSE(sprite->activeSelf());
  EXPECT_FALSE(button->activeSelf());  // nothing to show and not IsAlwaysShow
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 5);
  EXPECT_EQ(cntLabel->text(), "5");
  EXPECT_TRUE(sprite->activeSelf());
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(tips->activeSelf() && dot->activeSelf());
  EXPECT_EQ(countLabel->text(), "5");
  // The expected list starts with false from the binding at 0, then holds one true for each time 5
  // is set; an unchanged value is not filtered out.
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 5);
  EXPECT_EQ(changes, std::vector<bool>({false, true, true}));  // raised on every refresh
  menu->_btn->onClick();
  EXPECT_EQ(clicks, 1);

  // The flag takes effect at the next refresh, so it is set before the value drops to 0. The
  // button then stays and only its tips are hidden.
  menu->IsAlwaysShow = true;
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 0);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FALSE(tips->activeSelf());
}

TEST_F(NotifyNodeTest, ASecondInitLeavesEarlierWidgetsAtTheirLastValue) {
  CNotifyNodeMgr::Init();
  auto view = View();
  CNotifyNodeMgr::BindUi(EmNotifyIds::Mail, *view);
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 3);
  // Init builds a new tree and does not carry bindings over, so the 7 reaches a Mail node without
  // this widget. A widget that outlives an Init has to be bound again.
  CNotifyNodeMgr::Init();
  CNotifyNodeMgr::SetValue(EmNotifyIds::Mail, 7);
  EXPECT_EQ(view->shown.back(), 3);
}

}  // namespace
