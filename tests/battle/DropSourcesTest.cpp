// The drop sources of an item over the real loopback fake server and the packed templates of the
// trophy tips and the medal window: the tabs that "drop_level" fills, the links of reached and
// unreached stages, the stage-info request of a link and the preview its reply opens, and the
// link's wait that a refused reply or a new login ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CPVEManage.h"
#include "battle/ViewGetPathInLevel.h"
#include "battle/ViewGetPathInLevelItem.h"
#include "battle/ViewStagePreview.h"
#include "core/GlobalData.h"
#include "data/CampaignTables.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/HeroTipsHooks.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "tests/battle/CampaignRows.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/CampaignAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/UIHooks.h"

namespace {

using campaigntest::Chapter;
using namespace logintest;

// Both the count of requests sent and the choice of the server's answer go by this one packet id.
constexpr int kInfo = 124;

// The index comes from the last two digits of the id: 10102 % 100 = 2, and the link test expects
// "1-2" for that stage of chapter 1.
std::shared_ptr<PveLevelClientData> Level(int id, int mapId, int showBoss) {
  auto row = std::make_shared<PveLevelClientData>();
  row->lv_id = id;
  row->map_id = mapId;
  row->boss_id = 5001;  // the sample monster: icon "monster_5001", quality 1
  row->show_boss = showBoss;
  row->index = id % 100;
  row->energy = 6;
  row->pos = "0|0|0";
  row->copy_map_config = "Stage_10301";
  return row;
}

// The row goes straight into the panel's Init, so no item table has to hold it; just the id and
// the drop string are set.
std::shared_ptr<ItemClientData> Dropping(std::string dropLevel) {
  auto row = std::make_shared<ItemClientData>();
  row->id = 240001;
  row->drop_level = std::move(dropLevel);
  return row;
}

// Every test starts logged in, with chapter and stage rows in place, 10101 as the one stage
// reached, and the scene and tips hooks replaced by recorders.
class DropSourcesTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    testsupport::SetTableRows(TableDefine::pve_chapter_client,
                              std::vector{Chapter(1, 0), Chapter(2, 1), Chapter(3, 0)});
    // 10103 is the one row with show_boss 0. The ids 30101 and 99999, which appear in drop strings
    // below, have no row at all.
    testsupport::SetTableRows(TableDefine::pve_level_client,
                              std::vector{Level(10101, 1, 1), Level(10102, 1, 1), Level(10103, 1, 0),
                                          Level(20101, 2, 1), Level(10301, 3, 1)});
    UIHooks::Current().LoadScene = [this](const std::string& name, EmSceneState, bool) {
      loads.push_back(name);
    };
    // Keeps each value the hook is called with, in order, so a test can see the tips being hidden
    // and shown again.
    HeroTipsHooks::Current().TogShowTrophieTips = [this](bool show) { covered.push_back(show); };
    // The book lists the chapters and stages the fake server answers with; chapter 2 is not among
    // them, though its rows exist in the client's tables.
    book.chapters = {{1, {10101, 10102}}, {3, {10301}}};
    book.unlockMap = {1, 3};
    records = support::AddCampaignAnswers(server, book);
    // The sample's own list of highest stages is emptied first, so that 10101 alone counts as
    // reached and 10102 and 20101 do not. The reply has to be set before LogIn, which asks for it.
    auto reply = SampleReply();
    reply.clear_pvelevelmax();
    reply.add_pvelevelmax(10101);  // normal stages reached; no elite one
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
    loads.clear();  // the home city the login goes to
  }

  // The panel of the trophy tips (normal links) or of the medal window (medal links).
  engine::Ref<ViewGetPathInLevel> Panel(bool medal) {
    // Creates a window of its own on each call and gives back an empty Ref when the template or
    // the path inside it is not found, which callers can test with ASSERT_TRUE.
    auto window = GlobalData::NewGameObject(medal ? "ViewGetPathInLevelMedal" : "ViewTrophieGoodTips");
    if (!window) return {};
    windows.push_back(window);
    const std::string path =
        medal ? "ViewGetPathInLevel" : "ViewTrophieComposeTips/GetPath/ViewGetPathInLevel";
    auto panel = window->transform().Find(path);
    if (!panel) return {};
    // The panel and its parent are both switched on, so neither of these two objects keeps the
    // panel inactive in the hierarchy.
    panel->gameObject().SetActive(true);
    if (auto* parent = panel->parent()) parent->gameObject().SetActive(true);
    return panel->gameObject().GetComponent<ViewGetPathInLevel>();
  }
  // Links come in child order, which the tests compare with the order of ids in the drop string.
  // Call Frame() between Init and this, as the tests do, so that the panel's rebuilding is
  // finished when the children are counted.
  static std::vector<engine::Ref<ViewGetPathInLevelItem>> Links(const widgets::UIGrid& grid) {
    std::vector<engine::Ref<ViewGetPathInLevelItem>> links;
    for (int i = 0; i < grid.transform().childCount(); ++i)
      links.push_back(grid.transform().GetChild(i)->gameObject().GetComponent<ViewGetPathInLevelItem>());
    return links;
  }
  // Uses 10101 because it is the reached stage: its button is enabled, so a click on the link can
  // send the request.
  engine::Ref<ViewGetPathInLevelItem> FirstLink() {
    auto panel = Panel(false);
    panel->Init(Dropping("10101,-1"));
    Frame();
    return Links(*panel->_tabNormal).front();
  }

  support::CampaignBook book;
  std::shared_ptr<const support::CampaignRecords> records;
  std::vector<std::string> loads;
  std::vector<bool> covered;
  std::vector<engine::Ref<engine::GameObject>> windows;
};

// The part before the first comma belongs to the normal tab and the next to the boss tab; "-1"
// alone hides that tab's button. In "|10101|-1||x|10102,20101,30101" the empty pieces, "-1" and
// "x" are passed over and the third part is ignored. Without a comma, "10101" shows both buttons
// but gives no links, and "," leaves just the normal button.
TEST_F(DropSourcesTest, DropLevelFillsTheTabsAndTheirButtons) {
  struct Case {
    std::string dropLevel;
    bool normalButton, bossButton, bossOn;
    std::vector<int> normal, boss;
    std::string tips;
  };
  const std::string none = LanguageString::GetLang("YXui_016");
  auto panel = Panel(false);
  ASSERT_TRUE(panel);
  Frame();
  // Both places are read before the first Init, because Init moves the boss button when it stands
  // alone; read later, they could already be the moved ones.
  const glm::vec3 normalPlace = panel->_btnNormal->transform().localPosition();
  const glm::vec3 bossPlace = panel->_btnBoss->transform().localPosition();
  // One panel, item after item: each rebuilds what the one before left.
  for (const Case& c :
       {Case{"10101|10102,-1", true, false, false, {10101, 10102}, {}, ""},
        Case{"-1,20101", false, true, true, {}, {20101}, ""}, Case{"10101", true, true, false, {}, {}, ""},
        Case{"", false, false, false, {}, {}, none},
        Case{"|10101|-1||x|10102,20101,30101", true, true, false, {10101, 10102}, {20101}, ""},
        Case{",", true, false, false, {}, {}, ""}}) {
    SCOPED_TRACE("\"" + c.dropLevel + "\"");
    panel->Init(Dropping(c.dropLevel));
    Frame();
    EXPECT_EQ(panel->_btnNormal->gameObject().activeSelf(), c.normalButton);
    EXPECT_EQ(panel->_btnBoss->gameObject().activeSelf(), c.bossButton);
    EXPECT_EQ(panel->_btnBoss->value(), c.bossOn);
    // One toggle is on in every case, even for the empty string, where both buttons are hidden and
    // the normal tab stays the active one.
    EXPECT_EQ(panel->_btnNormal->value(), !c.bossOn);
    EXPECT_EQ(panel->_tabBoss->gameObject().activeSelf(), c.bossOn);
    EXPECT_EQ(panel->_tabNormal->gameObject().activeSelf(), !c.bossOn);
    // A boss button without the normal one takes the normal button's place. The later "10101" case
    // checks that it returns to its own place once both are shown.
    if (c.bossButton) {
      EXPECT_EQ(panel->_btnBoss->transform().localPosition(), c.bossOn ? normalPlace : bossPlace);
    }
    // Both tabs are read, including the inactive one: in the fifth case the boss tab is hidden and
    // still holds its link to 20101.
    std::vector<int> normal, boss;
    for (const auto& link : Links(*panel->_tabNormal)) normal.push_back(link->LevelId());
    for (const auto& link : Links(*panel->_tabBoss)) boss.push_back(link->LevelId());
    EXPECT_EQ(normal, c.normal);
    EXPECT_EQ(boss, c.boss);
    EXPECT_EQ(panel->_labTips->text(), c.tips);
  }
}

// Whether a stage is reached comes from the login reply of SetUp, and it decides the button and
// the icon's tint; the icon's name and the border are the same either way.
TEST_F(DropSourcesTest, AReachedStageIsWhiteAndEnabledAndTheOthersGrayAndDisabled) {
  struct Case {
    int level;
    bool active;
    std::string number, type;
    bool elite;
  };
  const std::string elite = LanguageString::GetLang("PVEui_015");
  auto panel = Panel(false);
  panel->Init(Dropping("10101|10102,20101"));
  Frame();
  auto links = Links(*panel->_tabNormal);
  const auto boss = Links(*panel->_tabBoss);
  // The boss links are put behind the normal ones so that one loop can check all three stages.
  links.insert(links.end(), boss.begin(), boss.end());
  ASSERT_EQ(links.size(), 3u);
  for (const Case& c : {Case{10101, true, "1-1", "", false}, Case{10102, false, "1-2", "", false},
                        Case{20101, false, "2-1", elite, true}}) {
    SCOPED_TRACE(c.level);
    // Found by stage id, so the check does not depend on the order in which the tabs were joined.
    const auto link =
        *std::find_if(links.begin(), links.end(), [&](const auto& l) { return l->LevelId() == c.level; });
    ASSERT_TRUE(link->LevelData);
    EXPECT_EQ(link->BtnLink->isEnabled(), c.active);
    EXPECT_EQ(link->Spr_Boss->spriteName(), "monster_5001");
    EXPECT_EQ(link->Spr_Boss->color(), c.active ? widgets::kWhite : widgets::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(link->Spr_Border->spriteName(), "hero_1");
    EXPECT_EQ(link->LabLvelNo->text(), c.number);
    EXPECT_EQ(link->LabType->text(), c.type);
    // The background is expected just for 20101, the stage that also carries the elite text.
    EXPECT_EQ(link->SprBg->gameObject().activeSelf(), c.elite);
  }
  // A stage that is not a boss stage, or has no row, gives a link that stays empty.
  panel->Init(Dropping("10103|99999,-1"));
  Frame();
  links = Links(*panel->_tabNormal);
  // Each valid number in the string makes a link object, whether or not its stage can be shown, so
  // two links are still expected here.
  ASSERT_EQ(links.size(), 2u);
  for (const auto& link : links) {
    EXPECT_FALSE(link->LevelData);
    EXPECT_EQ(link->LabLvelNo->text(), "");
  }
}

// The link counts as loading from the first tap until its reply, and a tap during that time sends
// nothing.
TEST_F(DropSourcesTest, TwoQuickTapsAskOnceAndTheReplyOpensThePreviewWithTheRecord) {
  auto link = FirstLink();
  ASSERT_TRUE(Sent(kInfo, [&] {
    widgets::TouchDriver::Click(link->gameObject());
    widgets::TouchDriver::Click(link->gameObject());
  }));
  ASSERT_TRUE(StepUntil([&] { return !link->IsLoading(); }));
  // Gives a second request, if one had been sent, the time to reach the server before the packets
  // are counted.
  Settle();
  ASSERT_EQ(Packets(kInfo).size(), 1u);
  // The request names the chapter and not the stage: 10101 has map_id 1, so 1 is sent. The stage's
  // own record is then picked out of the reply, as the check on levelid shows.
  EXPECT_EQ(Decode<request::PveReq>(Packets(kInfo).back()).mapid(), 1);
  auto preview = ViewStagePreview::Instance();
  ASSERT_TRUE(preview && preview->gameObject().activeInHierarchy());
  EXPECT_EQ(preview->m_stageID, 10101);
  ASSERT_TRUE(preview->UserPve());
  EXPECT_EQ(preview->UserPve()->levelid(), 10101);
  // Only the preview: the campaign's records and scene stay.
  EXPECT_FALSE(CPVEManage::UserPveList());
  EXPECT_TRUE(loads.empty());
  // The trophy tips are hidden once when the preview opens and are shown again when it is closed.
  EXPECT_EQ(covered, std::vector<bool>{false});
  ASSERT_TRUE(widgets::TouchDriver::Click(preview->transform(), "Btn_Close"));
  Frame();
  EXPECT_EQ(covered, (std::vector<bool>{false, true}));
  // A tap after the reply asks again.
  ASSERT_TRUE(Sent(kInfo, [&] { widgets::TouchDriver::Click(link->gameObject()); }));
}

// Two requests with the same packet id are under way together, one from the link for chapter 1 and
// one from the campaign for chapter 3. If replies were matched by packet id alone, one could be
// taken for the other.
TEST_F(DropSourcesTest, ALinksRequestBesideAChaptersEachReplyGoesToItsOwn) {
  auto link = FirstLink();
  // The count is compared with this earlier one, so requests sent before the tap do not matter.
  const std::size_t before = Packets(kInfo).size();
  widgets::TouchDriver::Click(link->gameObject());
  CPVEManage::SendPveInfo(3);
  // Waits for both effects, the end of the link's wait and the loading of a scene, since the
  // checks below need both replies handled.
  ASSERT_TRUE(StepUntil([&] { return !link->IsLoading() && !loads.empty(); }));
  EXPECT_EQ(Packets(kInfo).size(), before + 2);
  EXPECT_EQ(ViewStagePreview::Instance()->m_stageID, 10101);
  EXPECT_EQ(loads, std::vector<std::string>{"Chapter_3"});
  ASSERT_TRUE(CPVEManage::UserPveList());
  // Chapter 3 here shows that the link's reply for chapter 1 did not replace the campaign's
  // records.
  EXPECT_EQ(CPVEManage::UserPveList()->mapid(), 3);
}

// A link that went on waiting after a failure could never be tapped again, so both ways out are
// tried on the same link.
TEST_F(DropSourcesTest, ARefusedReplyAndANewLoginEndTheLinksWait) {
  auto link = FirstLink();
  // Refused: the link may ask again.
  server.ReplyTo(kInfo, ServerPacket::Of(kInfo, response::UserPveList(), 1));
  // The reply set above carries 1 as its last argument, which makes it a refusal; the wait ends
  // and no preview opens.
  ASSERT_TRUE(Sent(kInfo, [&] { widgets::TouchDriver::Click(link->gameObject()); }));
  ASSERT_TRUE(StepUntil([&] { return !link->IsLoading(); }));
  EXPECT_FALSE(ViewStagePreview::Instance());
  // Unanswered, then a new login: the link may ask again.
  server.AnswerWith(kInfo, [](const ClientPacket&) { return std::vector<ServerPacket>(); });
  ASSERT_TRUE(Sent(kInfo, [&] { widgets::TouchDriver::Click(link->gameObject()); }));
  // Time passes without an answer and the link still waits, so the change seen after the login
  // comes from the new login and not from a timeout.
  Settle();
  EXPECT_TRUE(link->IsLoading());
  Global::GetTcpClient().Disconnect();
  ASSERT_TRUE(LogIn());
  EXPECT_FALSE(link->IsLoading());
}

// Unlike a normal link, a medal link stays disabled for 10101 too, although that stage is reached.
TEST_F(DropSourcesTest, AMedalLinkIsAlwaysGrayAndShowsTheChallengesOfItsRecord) {
  auto panel = Panel(true);
  panel->Init(Dropping("10101|10301,-1"));
  Frame();
  auto links = Links(*panel->_tabNormal);
  ASSERT_EQ(links.size(), 2u);
  for (const auto& link : links) {
    // The panel's list holds the base type; the cast checks that the medal window's template
    // really builds the medal kind.
    auto medal = link.As<ViewGetPathInLevelItem_Medal>();
    ASSERT_TRUE(medal);
    EXPECT_FALSE(medal->BtnLink->isEnabled());
    EXPECT_EQ(medal->Spr_Boss->color(), widgets::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(medal->Lab_ProcessState->text(), "0/0");  // no campaign records yet
  }
  // With the chapter's records: challenges used of "pve_elite_number".
  ASSERT_TRUE(Sent(kInfo, [] { CPVEManage::SendPveInfo(1); }));
  // The records have to be there before the panel is filled again and before the allowed number is
  // read.
  ASSERT_TRUE(StepUntil([] { return CPVEManage::UserPveList() != nullptr; }));
  // The links are built anew so that their texts are made from the records that have now come.
  panel->Init(Dropping("10101|10301,-1"));
  Frame();
  links = Links(*panel->_tabNormal);
  ASSERT_EQ(links.size(), 2u);
  const std::string allowed = std::to_string(CPVEManage::GetLevelMaxTime(10101));
  EXPECT_EQ(links[0].As<ViewGetPathInLevelItem_Medal>()->Lab_ProcessState->text(), "0/" + allowed);
  // Records were asked for chapter 1 only, so 10301 of chapter 3 still shows "0/0".
  EXPECT_EQ(links[1].As<ViewGetPathInLevelItem_Medal>()->Lab_ProcessState->text(), "0/0");
}

}  // namespace
