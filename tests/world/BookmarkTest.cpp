// Bookmarks over the real loopback fake server: the maximum, the question for a position already
// bookmarked, the first addition, refusals, requests in flight together; and the list window,
// its cells and the add/edit dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "core/Global.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "march/DecodeBody.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/BookmarkAnswers.h"
#include "tests/support/WorldAnswers.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"
#include "world/TileCal45.h"
#include "world/ViewWorldBookmark.h"
#include "world/WorldBookmarkManager.h"
#include "world/WorldMap.h"

namespace {

using namespace logintest;
using support::Bookmark;
using Act = world::WorldBookmarkReq;

// The list, the additions, the edits and the deletions share this one command number, so the
// number alone cannot tell them apart; Actions() decodes the action from each request.
constexpr int kBookmarkCmd = 147;

// Each test starts logged in to kingdom 7 with the message panel open and every raised bookmark
// event recorded in seen. Tests set the server's list through bookmarks, act through
// WorldBookmarkManager, and then compare three things: the requests sent, the events raised and
// the texts shown.
class BookmarkTest : public testing::Test, public LoginFixture {
 protected:
  // The replies are registered before the login that needs them. A failed login ends SetUp at the
  // ASSERT, and gtest then skips the test body.
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // kingdom 7
    bookmarks = std::make_unique<support::BookmarkAnswers>(server);
    ASSERT_TRUE(LogIn());
    // With no constant the maximum falls back to 30, and the labels "12/30" and "1/30" in the
    // window tests count on that.
    Global::DicConstantConfig()["world_bookmark"] = "";  // no constant (the sample table has 100)
    // Messages() reads its texts from this panel and returns an empty list when there is none, so
    // the panel has to be up before a test acts.
    ViewMessagePanel::Show();
    Frame();
    // The handler writes to seen through this. The subscription is declared after seen, so it is
    // destroyed before the vector its handler fills.
    events = WorldBookmarkManager::OnChangBookmark().Add(
        [this](Act::Action action, Network::SocketConnectEventArgs*) { seen.push_back(action); });
  }
  // Positions step by two along X on one row, so no two bookmarks share a place: Many(3) gives m0
  // at (0,10), m1 at (2,10) and m2 at (4,10). None of them lies at (300,300), where the test of
  // the maximum adds its own.
  static std::vector<world::WorldBookmark> Many(int count) {
    std::vector<world::WorldBookmark> list;
    for (int i = 0; i < count; ++i) list.push_back(Bookmark(7, 2 * i, 10, "m" + std::to_string(i)));
    return list;
  }
  // Gives an empty string both when the dialog was never created and when its node exists but is
  // inactive, so comparing with "" means that no question is on screen.
  static std::string DialogText() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeSelf() ? widgets::TouchDriver::Describe(dialog->gameObject())
                                                       : "";
  }
  // Texts come in the order of the grid's children. The loop tests the panel in its condition, so
  // without a panel it ends at once.
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    auto panel = ViewMessagePanel::Instance();
    for (int i = 0; panel && i < panel->m_gridTr->childCount(); ++i)
      texts.push_back(
          panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_messageLabel->text());
    return texts;
  }
  // The list covers everything sent so far in the test, not just the last step, so later
  // expectations repeat the earlier actions.
  std::vector<Act::Action> Actions() const {
    std::vector<Act::Action> out;
    for (const auto& packet : Packets(kBookmarkCmd))
      out.push_back(packet.Request<world::WorldBookmarkReq>().act());
    return out;
  }
  // An addition through the edit dialog's entry, with the frames for its replies.
  void Add(int k, int x, int y, const std::string& name) {
    common::Position position;
    position.set_k(k);
    position.set_x(x);
    position.set_y(y);
    // Update first fetches the list with a GET and sends the ADD only after the reply allows it,
    // so one addition needs frames for two round trips.
    WorldBookmarkManager::Update(Act::ADD, name, position, world::WorldBookmark::FRIENDS);
    Settle();
  }

  std::unique_ptr<support::BookmarkAnswers> bookmarks;
  // Holds the events in the order they were raised; refused requests and empty list replies leave
  // no entry.
  std::vector<Act::Action> seen;
  engine::Subscription events;
};

// Checks both sources of the maximum first, then the limit itself from both sides: 50 of 50
// refuses, 49 of 50 accepts.
TEST_F(BookmarkTest, TheMaximumIsTheConstantOrThirtyAndAFullListRefusesAnAddition) {
  EXPECT_EQ(WorldBookmarkManager::GetMaxNum(), 30);
  // Set back to 0 along with the new constant, so that the next GetMaxNum takes its number from
  // the table and not from the 30 found before.
  WorldBookmarkManager::maxMarkNum() = 0;
  Global::DicConstantConfig()["world_bookmark"] = "50";
  EXPECT_EQ(WorldBookmarkManager::GetMaxNum(), 50);

  bookmarks->SetBookmarks(Many(50));
  Add(7, 300, 300, "full");
  EXPECT_NE(DialogText().find(LanguageString::GetLang("world_bookmark_009")), std::string::npos);
  // The single GET is the list request that showed 50 of 50; the addition stops there and no ADD
  // follows.
  EXPECT_EQ(Actions(), std::vector{Act::GET}) << "nothing is added";
  EXPECT_EQ(bookmarks->Bookmarks().size(), 50u);

  // One free place is the edge case: 49 bookmarks plus the new one make exactly the maximum of 50.
  bookmarks->SetBookmarks(Many(49));
  Add(7, 300, 300, "room");
  // The first GET belongs to the refused addition above, the second GET and the ADD to this one.
  EXPECT_EQ(Actions(), (std::vector{Act::GET, Act::GET, Act::ADD}));
  EXPECT_EQ(bookmarks->Bookmarks().size(), 50u);
}

// With an empty list there is neither a full list nor a bookmarked position to stop the addition,
// so the ADD follows the GET without a dialog.
TEST_F(BookmarkTest, TheFirstAdditionGoesAtOnceAndRaisesTheEventBeforeItsMessage) {
  Add(7, 40, 50, "camp");
  EXPECT_EQ(Actions(), (std::vector{Act::GET, Act::ADD}));
  EXPECT_EQ(seen, std::vector{Act::ADD}) << "the empty list reply raises nothing";
  // Fatal on purpose, because the next lines index the first bookmark.
  ASSERT_EQ(bookmarks->Bookmarks().size(), 1u);
  EXPECT_EQ(bookmarks->Bookmarks()[0].name(), "camp");
  EXPECT_EQ(bookmarks->Bookmarks()[0].label(), world::WorldBookmark::FRIENDS);
  EXPECT_EQ(Messages(), std::vector{LanguageString::GetLang("world_bookmark_010")});
}

// A place is the same only if kingdom, X and Y all match. The first half confirms the question for
// (7,40,50), the second changes just the kingdom.
TEST_F(BookmarkTest, TheSamePositionAsksFirstAndAnotherKingdomIsANewPosition) {
  bookmarks->SetBookmarks({Bookmark(7, 40, 50, "old camp")});
  Add(7, 40, 50, "camp");
  // The text is taken while the dialog is open. The question names the bookmark already there,
  // "old camp", and not the new name "camp".
  const std::string question = DialogText();
  EXPECT_NE(question.find(StringUtils::Format(LanguageString::GetLang("world_bookmark_007"), "old camp")),
            std::string::npos);
  // Until the player confirms, only the list has been requested.
  EXPECT_EQ(Actions(), std::vector{Act::GET});
  auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(Sent(kBookmarkCmd, [&] { dialog->SureOnClick(); }));
  Settle();
  // The confirmed bookmark joins the old one at the same position instead of replacing it, hence
  // two.
  EXPECT_EQ(bookmarks->Bookmarks().size(), 2u) << "confirming adds it";

  Add(8, 40, 50, "far camp");
  EXPECT_EQ(Actions().back(), Act::ADD) << "the same X and Y in kingdom 8 is sent without a question";
}

// Calls DoEdit directly, without the dialog. A refusal stops both ways of hearing about a reply,
// the shared event and the caller's own callback.
TEST_F(BookmarkTest, ARefusedRequestRaisesNoEventAndShowsNothing) {
  bookmarks->SetBookmarks({Bookmark(7, 40, 50, "camp")});
  bookmarks->RefuseNext(5);
  bool called = false;
  WorldBookmarkManager::DoEdit(Bookmark(7, 40, 50, "renamed"),
                               [&](Network::SocketConnectEventArgs*) { called = true; });
  Settle();
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(called);
  EXPECT_TRUE(Messages().empty());
}

// Both requests carry the same command number and are sent before either reply arrives, so each
// reply has to find the handler of its own request. The bodies differ in type, which makes a
// mix-up visible in the decoded text.
TEST_F(BookmarkTest, AListAndADeletionInFlightTogetherReachTheirOwnHandlers) {
  bookmarks->SetBookmarks({Bookmark(7, 40, 50, "camp"), Bookmark(7, 60, 70, "mine")});
  std::vector<std::string> replies;
  WorldBookmarkManager::Get([&](Network::SocketConnectEventArgs* e) {
    const auto list = marchbody::DecodeBody<world::BookmarkResp>(e);
    // A body that does not decode gives -1 here and "?" in the deletion's handler, so a swapped
    // reply fails the comparison below instead of dereferencing null.
    replies.push_back("get " + std::to_string(list ? list->bookmark_size() : -1));
  });
  WorldBookmarkManager::DoDel(Bookmark(7, 60, 70, "mine"), [&](Network::SocketConnectEventArgs* e) {
    const auto gone = marchbody::DecodeBody<world::WorldBookmark>(e);
    replies.push_back("del " + (gone ? gone->name() : std::string("?")));
  });
  ASSERT_TRUE(StepUntil([&] { return replies.size() == 2; }));
  // The list was asked for first and still counts both bookmarks; the deletion's reply carries the
  // bookmark that was removed.
  EXPECT_EQ(replies, (std::vector<std::string>{"get 2", "del mine"}));
  // A list reply with entries does raise the event, unlike the empty one in the test of the first
  // addition.
  EXPECT_EQ(seen, (std::vector{Act::GET, Act::DEL}));
  EXPECT_TRUE(Messages().empty()) << "a list and a deletion show no message";
}

// Adds access to the list window, its cells and the edit dialog on top of the inherited login and
// server answers.
class BookmarkWindowTest : public BookmarkTest {
 protected:
  // A closed window counts as none: the node may still exist, but the result is empty unless it is
  // active. Tests can therefore use List() itself as the check for open or closed.
  static engine::Ref<ViewWorldBookmark> List() {
    auto list =
        UINodeManager::Instance()->GetUINode<ViewWorldBookmark>(UIMANAGE_MUTEX::UIMANAGE_ViewWorldBookmark);
    return list && list->gameObject().activeSelf() ? list : engine::Ref<ViewWorldBookmark>();
  }
  // Unlike List(), this also returns a dialog that has been closed, so a test that wants to know
  // whether it is open has to look at activeSelf.
  static engine::Ref<ViewWorldBookmarkEdit> Edit() {
    return UINodeManager::Instance()->GetUINode<ViewWorldBookmarkEdit>(
        UIMANAGE_MUTEX::UIMANAGE_ViewWorldBookmarkEdit);
  }
  // The cells shown, in list order.
  static std::vector<engine::Ref<ViewWorldBookmarkItem>> Cells() {
    // Needs the list window open, since List() is dereferenced without a check.
    std::vector<engine::Ref<ViewWorldBookmarkItem>> cells;
    for (const auto& cell : List()->gameObject().GetComponentsInChildren<ViewWorldBookmarkItem>())
      cells.push_back(cell);
    return cells;
  }
  // Showing the window sends the list request; the frames after it bring the reply, without which
  // there would be no cells to click.
  void Open() {
    ViewWorldBookmark::ShowView();
    Settle();
    ASSERT_TRUE(List());
  }
  // Picks the toggle by its TabType number and leaves the tab as it was if none matches.
  void Tab(int tabType) {
    for (const auto& toggle :
         List()->_tsTabRoot->gameObject().GetComponentsInChildren<widgets::UIToggle>(true))
      if (toggle->TabType == tabType) toggle->Set(true, true);
    Frame();
  }
};

TEST_F(BookmarkWindowTest, TheCountLabelCountsAllBookmarksAlsoOnAFilteredTab) {
  // Ten bookmarks with the helper's default label, one enemy and one friend make the 12 of the
  // label, while the enemy tab has a single entry.
  std::vector<world::WorldBookmark> list = Many(10);
  list.push_back(Bookmark(7, 100, 100, "foe", world::WorldBookmark::ENEMIES));
  list.push_back(Bookmark(7, 102, 100, "pal", world::WorldBookmark::FRIENDS));
  bookmarks->SetBookmarks(list);
  Open();
  EXPECT_EQ(List()->_labNumState->text(), "12/30");
  EXPECT_EQ(Cells().size(), 5u) << "the five rows of the list are filled";
  // The number 21 is the TabType of the enemy tab, as the next check confirms.
  Tab(21);
  EXPECT_EQ(List()->_curTabType, EmTabType::Map_Bookmark_Enemy);
  ASSERT_EQ(List()->_lstBookmark.size(), 1u);
  EXPECT_EQ(List()->_lstBookmark[0].name(), "foe");
  ASSERT_FALSE(Cells().empty());
  EXPECT_EQ(Cells()[0]->_labName->text(), "foe");
  EXPECT_EQ(Cells()[0]->_sprType->spriteName(), "jundui");
  // The filter shrinks _lstBookmark to one entry, but the label keeps counting the whole list.
  EXPECT_EQ(List()->_labNumState->text(), "12/30");
}

// An empty reply raises no event, so the window opens with nothing in _lstAll after exactly one
// request.
TEST_F(BookmarkWindowTest, AnEmptyListLeavesTheCountAsItWas) {
  Open();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(List()->_lstAll.empty());
  EXPECT_EQ(Actions(), std::vector{Act::GET});
}

TEST_F(BookmarkWindowTest, DeletingFromACellRemovesItWhenTheReplyComesWithoutADialog) {
  bookmarks->SetBookmarks({Bookmark(7, 40, 50, "camp"), Bookmark(7, 60, 70, "mine")});
  Open();
  ASSERT_EQ(List()->_lstAll.size(), 2u);
  // Only the next request is refused, so the first click fails and the second, on the same cell,
  // goes through.
  bookmarks->RefuseNext(5);
  ASSERT_TRUE(Sent(kBookmarkCmd, [&] { Cells()[0]->DelOnClick(); }));
  Settle();
  EXPECT_EQ(List()->_lstAll.size(), 2u) << "a refused deletion removes nothing";
  ASSERT_TRUE(Sent(kBookmarkCmd, [&] { Cells()[0]->DelOnClick(); }));
  // The entry leaves the list with the server's reply and not with the click, so the test has to
  // step until it is gone.
  ASSERT_TRUE(StepUntil([&] { return List()->_lstAll.size() == 1; }));
  EXPECT_EQ(List()->_lstAll[0].name(), "mine");
  EXPECT_EQ(DialogText(), "");
  EXPECT_EQ(List()->_labNumState->text(), "1/30");
}

// Follows an edit from the cell to the dialog and back: the dialog opens with the cell's position,
// and the reply changes the entry in the list that stayed open behind it.
TEST_F(BookmarkWindowTest, AnEditFromACellUpdatesTheOpenList) {
  bookmarks->SetBookmarks({Bookmark(7, 40, 50, "camp")});
  Open();
  Cells()[0]->EditOnClick();
  Frame();
  ASSERT_TRUE(Edit());
  EXPECT_EQ(Edit()->_labTittle->text(), LanguageString::GetLang("world_bookmark_002"));
  EXPECT_EQ(Edit()->_labTarget->text(), "K:7 X:40 Y:50");
  Edit()->_iptName->SetValue("base");
  Edit()->_dicTog.at(world::WorldBookmark::ENEMIES)->Set(true, true);
  ASSERT_TRUE(Sent(kBookmarkCmd, [&] { Edit()->SureOnClick(); }));
  ASSERT_TRUE(StepUntil([&] { return List()->_lstAll[0].name() == "base"; }));
  EXPECT_EQ(List()->_lstAll[0].label(), world::WorldBookmark::ENEMIES);
  // The reference is still valid after closing, so the active flag is what tells.
  EXPECT_FALSE(Edit()->gameObject().activeSelf());
}

// The limit counts UTF-16 units, not bytes or characters. With 19 letters the pair would take
// units 20 and 21, so it is dropped whole and 19 remain; with 18 letters it takes units 19 and 20
// and stays, and only the b's go.
TEST_F(BookmarkWindowTest, ANameIsCutToTwentyUnitsAndBeforeAPairThatUnitTwentyWouldSplit) {
  const std::string pair = "\xF0\x9F\x98\x80";  // one character of two UTF-16 units
  struct Case {
    std::string typed;
    std::string kept;
  };
  const std::vector<Case> cases{
      {std::string(25, 'a'), std::string(20, 'a')},
      {std::string(19, 'a') + pair + "bbbb", std::string(19, 'a')},
      {std::string(18, 'a') + pair + "bbbb", std::string(18, 'a') + pair},
  };
  common::Position position;
  position.set_k(7);
  ViewWorldBookmarkEdit::ShowBookEditChose(Act::ADD, std::string(25, 'p'), position,
                                           world::WorldBookmark::FAVORITE);
  Frame();
  ASSERT_TRUE(Edit());
  EXPECT_EQ(Edit()->_name, std::string(20, 'p')) << "a proposed name is cut when the dialog shows it";
  EXPECT_EQ(Edit()->_labTittle->text(), LanguageString::GetLang("world_bookmark_001"));
  // The stored name, the text in the input and CutName have to agree, so what the player sees is
  // what is kept.
  for (const Case& c : cases) {
    Edit()->_iptName->SetValue(c.typed);
    EXPECT_EQ(Edit()->_name, c.kept);
    EXPECT_EQ(Edit()->_iptName->value(), c.kept);
    EXPECT_EQ(ViewWorldBookmarkEdit::CutName(c.typed), c.kept);
  }
}

// Takes both routes of the button: from the castle the move has to wait for the kingdom scene, on
// the kingdom map it happens at once. The list closes either way.
TEST_F(BookmarkWindowTest, ACellsCheckButtonGoesToTheKingdomMapFirstThenToThePointAndClosesTheList) {
  auto world = std::make_unique<support::WorldAnswers>(server, support::WorldRules{});
  bookmarks->SetBookmarks({Bookmark(7, 200, 400, "camp")});
  Open();
  // Puts the game outside the kingdom map, which sends the click down the waiting route.
  UIManager::Instance()->SetUiState(EmSceneState::Castle);
  Cells()[0]->CheckOnClick();
  Frame();
  EXPECT_FALSE(List()) << "the list closes";
  ASSERT_TRUE(WorldMap::OnEnterMap()) << "the move waits for the kingdom map";
  // The kingdom scene comes in and runs what waited.
  BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Kindom"), false);
  engine::SceneManager::LoadScene("Kindom", engine::LoadSceneMode::Additive);
  // The scene does not come in at once; both objects have to exist before the waiting move can be
  // carried out.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(TileCal45::Instance()) && WorldMap::Instance(); }));
  UIManager::Instance()->SetUiState(EmSceneState::Kindom);
  Settle();
  EXPECT_EQ(TileCal45::GetCenterXY().X, 200);
  EXPECT_EQ(TileCal45::GetCenterXY().Y, 400);

  Open();
  // Moves the camera away first. It still stood at (200,400) from the first half, so without this
  // the last check would pass even if the click did nothing.
  WorldMap::Instance()->MoveScreenToPointXY(100, 100, false);
  Settle();
  Cells()[0]->CheckOnClick();
  Settle();
  EXPECT_EQ(TileCal45::GetCenterXY().X, 200) << "on the kingdom map the camera moves at once";
  EXPECT_FALSE(List());
}

}  // namespace
