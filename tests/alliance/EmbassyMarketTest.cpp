// The embassy and the market windows: stationed reinforcements by soldier kind, sending them
// home, the embassy's room, and the market's tax and alliance-only parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliance/ViewEmbassy.h"
#include "alliance/ViewMarket.h"
#include "city/BuildTile.h"
#include "city/CObjectType.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/proto/world.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "tests/alliance/AllianceWindowsFixture.h"
#include "ui/StatisticsRows.h"
#include "ui/TsTools.h"

namespace {

using namespace alliancetest;

// The embassy tests queue a reply under a packet number, open the window so that it asks, and read
// its rows and labels once the answer is in: 339 fetches the stationed troops and 345 sends them
// home. The market tests need no reply and compare the window with and without an alliance.
class EmbassyMarketTest : public AllianceWindowsFixture {
 protected:
  // Clears the shared building pointer first, so that a building left by something earlier cannot
  // change what the window shows. The room of 0 and the tax of 0% expected below belong to this
  // state.
  template <class T>
  engine::Ref<T> Open(M id) {
    ViewBuildBase::m_cBuilding() = nullptr;
    return registry->ShowUINodes<T>(id, nullptr, 5.0f);
  }
  // Keeps the armies as given, with repeated kinds as separate entries, because adding them up is
  // the window's job.
  static world::ReinforceArmyInfo Stationed(std::vector<std::pair<int, int64_t>> armies, int64_t capacity) {
    world::ReinforceArmyInfo info;
    info.set_capacity(capacity);
    for (const auto& [kind, count] : armies) {
      auto* army = info.add_army();
      army->set_armyid(kind);
      army->set_armynum(count);
    }
    return info;
  }
  // The key and value texts of the embassy's rows.
  static std::vector<std::pair<std::string, std::string>> Rows(const ViewEmbassy& embassy) {
    std::vector<std::pair<std::string, std::string>> rows;
    // A window without a grid gives no rows, and inactive rows are left out, so the result holds
    // just the rows switched on.
    for (int i = 0; embassy.m_grid && i < embassy.m_grid->childCount(); ++i) {
      const auto row = embassy.m_grid->GetChild(i);
      if (!row->gameObject().activeSelf()) continue;
      const auto key = TsTools::FindChildCom<widgets::UILabel>(row, "Lab_Key");
      const auto value = TsTools::FindChildCom<widgets::UILabel>(row, "Lab_Value");
      rows.emplace_back(key->text(), value->text());
    }
    return rows;
  }
  static std::string Lang(const char* key) { return LanguageString::GetLang(key); }
};

TEST_F(EmbassyMarketTest, TheEmbassyRoomIsTheSecondFieldOfTheBuildingParameter) {
  struct Case {
    const char* para1;
    int64_t room;
  };
  // A second field that is missing or not a number counts as no room instead of failing.
  for (const Case c : {Case{"5|20000", 20000}, Case{"5", 0}, Case{"5|lots", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.para1);
    EXPECT_EQ(ViewEmbassy::BuildingCapacity(c.para1), c.room);
  }
  EXPECT_EQ(StringUtils::FormatNum(ViewEmbassy::BuildingCapacity("5|20000")), "20,000");
}

TEST_F(EmbassyMarketTest, StationedTroopsOfOneKindMakeOneRowAndSendHomeClearsThem) {
  // Kind 11 comes twice and makes one row of 100 + 50 = 150, in the place of its first entry. Kind
  // 999 is unknown: it gets no row and stays out of the sum, so the label reads 150 + 7 = 157
  // against the reply's capacity of 30,000.
  server.ReplyTo(339, ServerPacket::Of(339, Stationed({{11, 100}, {12, 7}, {11, 50}, {999, 5}}, 30000)));
  engine::Ref<ViewEmbassy> embassy;
  // The window asks for the troops while it opens, so the reply is queued beforehand and the
  // opening itself runs inside Answered.
  ASSERT_TRUE(Answered(339, [&] { embassy = Open<ViewEmbassy>(M::UIMANAGE_ViewEmbassy); }));
  ASSERT_TRUE(embassy);
  EXPECT_EQ(Rows(*embassy), (std::vector<std::pair<std::string, std::string>>{
                                {Lang("soldier_name_11"), "150"}, {Lang("soldier_name_12"), "7"}}));
  EXPECT_TRUE(embassy->m_kickAll->activeSelf());
  EXPECT_EQ(embassy->m_labReinforce->text(),
            StringUtils::Format(Lang("alliance_reinforce_019"), "157", "30,000"));
  server.ReplyTo(345, ServerPacket::Of(345, world::ReinforceArmyInfo()));
  // The button only brings up a question. Request 345 goes out on the confirmation, which is why
  // that step, and not this click, is the one waited for.
  TsTools::FindChildCom<widgets::UIButton>(&embassy->transform(), "Btn_KickAll")->onClick.Invoke();
  ASSERT_TRUE(Answered(345, [&] { Confirm(); }));
  EXPECT_TRUE(Rows(*embassy).empty());
}

TEST_F(EmbassyMarketTest, NoStationedTroopsHideSendHomeAndShowTheBuildingsRoom) {
  // With nothing to count, the label turns from the troops' sum and capacity to the building's own
  // room. The 30000 in the reply must not appear.
  const std::string room = Lang("可容纳援军规模:") + "0";
  // Only soldiers of no known kind: no rows, no sum, but something to send home.
  server.ReplyTo(339, ServerPacket::Of(339, Stationed({{999, 5}}, 30000)));
  engine::Ref<ViewEmbassy> embassy;
  ASSERT_TRUE(Answered(339, [&] { embassy = Open<ViewEmbassy>(M::UIMANAGE_ViewEmbassy); }));
  EXPECT_TRUE(Rows(*embassy).empty());
  EXPECT_TRUE(embassy->m_kickAll->activeSelf());
  EXPECT_EQ(embassy->m_labReinforce->text(), room);
  // Filled directly with an empty army list. Sending home depends on the list having entries and
  // not on the sum: 999 alone gave no sum but kept the button, while an empty list hides it.
  embassy->Fill(Stationed({}, 30000));
  EXPECT_FALSE(embassy->m_kickAll->activeSelf());
  EXPECT_EQ(embassy->m_labReinforce->text(), room);
  // Without an alliance nothing is asked.
  registry->HideUINode(M::UIMANAGE_ViewEmbassy, 5.0f);
  GlobalData::RoleData()->my_AllianceUserInfo = nullptr;
  // The first opening has already asked once, so the count is taken just before the second.
  const std::size_t asked = Packets(339).size();
  Open<ViewEmbassy>(M::UIMANAGE_ViewEmbassy);
  // Gives an unwanted request time to reach the server before the counts are compared. The checks
  // that follow use the reference from the first opening, so they rely on the registry showing the
  // same object again.
  Settle();
  EXPECT_EQ(Packets(339).size(), asked);
  EXPECT_EQ(embassy->m_labNoAlliance->text(), Lang("你必须加入联盟·才能增援盟友"));
  EXPECT_FALSE(embassy->m_kickAll->activeSelf());
}

TEST_F(EmbassyMarketTest, TheMarketShowsTheTaxInPerCentAndTheTransportOnlyInAnAlliance) {
  struct Case {
    float factor;
    const char* text;
  };
  // The factor is a multiplier, so 1.05 is a tax of 5%. As floats, 1.05 and 1.3 lie slightly below
  // those values, and cutting off the fraction would give 4% and 29%; the text needs rounding.
  for (const Case c : {Case{1.0f, "0%"}, Case{1.05f, "5%"}, Case{1.3f, "30%"}})
    EXPECT_EQ(ViewMarket::TaxText(c.factor), c.text);
  auto market = Open<ViewMarket>(M::UIMANAGE_ViewMarket);
  ASSERT_TRUE(market);
  EXPECT_EQ(market->m_taxRateLabel->text(), StringUtils::Format(Lang("alliance_transport_011"), "0%"));
  EXPECT_TRUE(market->m_transportBtn->activeSelf());
  EXPECT_FALSE(market->m_allianceTipsLabel->gameObject().activeSelf());
  registry->HideUINode(M::UIMANAGE_ViewMarket, 5.0f);
  // Leaving the alliance swaps the two parts: the transport button goes and the hint takes its
  // place.
  GlobalData::RoleData()->my_AllianceUserInfo = nullptr;
  market = Open<ViewMarket>(M::UIMANAGE_ViewMarket);
  EXPECT_FALSE(market->m_transportBtn->activeSelf());
  EXPECT_TRUE(market->m_allianceTipsLabel->gameObject().activeSelf());
  // The ring around either building opens its window.
  for (const CObjectType kind : {CObjectType_Embassy, CObjectType_Market})
    EXPECT_TRUE(BuildTile::DetailActions().contains(kind)) << kind;
  // A sent transport closes the market.
  ViewMarket::CloseViewMarket();
  // Checked in the hierarchy, so hiding a parent of the window counts as closed too.
  EXPECT_FALSE(market->gameObject().activeInHierarchy());
}

}  // namespace
