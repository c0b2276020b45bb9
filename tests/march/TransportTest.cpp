// Resource transport and garrison over the real loopback fake server: the tax sum, the most that
// may be picked (also at a tax of 100 %), the proportional lowering of the other pickers, the
// checks before the window opens, the transport sent before tax, and the garrison's send window.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "city/CObjectType.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/BuildingId.h"
#include "data/LanguageString.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewTransportRes.h"
#include "player/BufferType.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/RallyAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;
using Picked = ViewTransportRes::Picked;

// The only member the rally answers know, so a position request for this uid gets coordinates
// back. kNowhere is left out of that list on purpose, so its reply carries no position.
constexpr int64_t kAda = 770001;  // (130, 350)
constexpr int64_t kNowhere = 770009;

TEST(TransportSums, TheTaxIsRoundedUpResourceByResource) {
  const auto totals =
      ViewTransportRes::CalculateSelectCount({{ResourceType::FOOD, 15}, {ResourceType::WOOD, 12}}, 0.1f);
  EXPECT_EQ(totals.total, 27);
  EXPECT_EQ(totals.tax, 4);
  EXPECT_EQ(totals.delivered, 23);
  // A share that is whole stays whole (10 x 10 % is 1, not 2).
  EXPECT_EQ(ViewTransportRes::CalculateSelectCount({{ResourceType::ORE, 10}}, 0.1f).tax, 1);
}

// The most is the amount whose remainder after tax fills the capacity: 900 / (1 - 0.1) = 1000. At
// a rate of 1 that division has no result and nothing would arrive, so the answer is 0, as it is
// above 1. A negative rate counts as no tax.
TEST(TransportSums, TheMostThatMayBePicked) {
  struct Case {
    int64_t capacity;
    float rate;
    int64_t most;
  } cases[] = {
      {900, 0.1f, 1000}, {900, 0.0f, 900}, {900, 1.0f, 0}, {900, 1.5f, 0}, {900, -0.2f, 900}, {0, 0.1f, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewTransportRes::MaxSelect(c.capacity, c.rate), c.most) << c.rate;
}

// ORE keeps its 900, which leaves 100 for the others. They hold 600, so 500 has to go. The cuts
// are rounded down to 250, 166 and 83, which makes 499, and FOOD gives up the missing one: 300 -
// 250 - 1 = 49.
TEST(TransportSums, RaisingOnePickerLowersTheOthersInProportionToExactlyTheMaximum) {
  Picked picked{{ResourceType::FOOD, 300},
                {ResourceType::STONE, 200},
                {ResourceType::WOOD, 100},
                {ResourceType::ORE, 900},
                {ResourceType::SILVER, 0}};
  ViewTransportRes::LowerOthers(picked, ResourceType::ORE, 1000);
  // The sum is checked as well as the single values, because a lost rounding remainder would leave
  // the total at 1001.
  const int64_t total = std::accumulate(picked.begin(), picked.end(), int64_t{0},
                                        [](int64_t sum, const auto& entry) { return sum + entry.second; });
  EXPECT_EQ(total, 1000);
  EXPECT_EQ(picked[ResourceType::ORE], 900);
  EXPECT_EQ(picked[ResourceType::SILVER], 0) << "a picker at 0 stays at 0";
  // Shares of 500: 250, 166.7 and 83.3; the one left over comes from the largest.
  EXPECT_EQ(picked[ResourceType::FOOD], 49);
  EXPECT_EQ(picked[ResourceType::STONE], 34);
  EXPECT_EQ(picked[ResourceType::WOOD], 17);
}

class TransportTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto reply = SampleReply();
    auto* market = reply.add_buildings();
    market->set_position(3);
    market->set_level(1);
    market->set_itemid(BuildingId::Of(CObjectType_Market, 1));
    // The reply to command 1 has to be in place before LogIn, which is answered with it.
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    ASSERT_TRUE(LogIn());
    support::RallyRules rules;
    rules.members = {{kAda, "Ada", 130, 350, 1000, 0}};
    rallies = std::make_unique<support::RallyAnswers>(server, rules);
    marches = std::make_unique<support::MarchAnswers>(server, support::MarchRules{});
    // The first number ties each effect to the GiveBuff call below. The last one is the divisor of
    // the given value: the tax of 1000 over 10000 is the rate 0.1, while the others are taken as
    // they are.
    testsupport::SetEffectBuffs(
        {testsupport::EffectBuff(61, static_cast<int>(BufferType::MARCH_SLOTS), 1),
         testsupport::EffectBuff(62, static_cast<int>(BufferType::RESOURCE_SEND_TAX), 10000),
         testsupport::EffectBuff(63, static_cast<int>(BufferType::RESOURCE_SEND_CAPACITY), 1),
         testsupport::EffectBuff(64, static_cast<int>(BufferType::MARCH_SIZE), 1)});
    testsupport::GiveBuff(61, 5);
    testsupport::GiveBuff(62, 1000);  // 10 %
    testsupport::GiveBuff(63, 900);
    testsupport::GiveBuff(64, 1000);
    // Written anew for each test, because TheChecksBeforeTheWindowOpens puts its own radii into
    // this global table.
    Global::DicConstantConfig()["max_march_radius"] = "";
  }
  // Gives an empty reference for a window that exists but is inactive, so tests can treat closed
  // and never opened alike and can poll this while they wait.
  static engine::Ref<ViewTransportRes> Window() {
    auto window =
        UINodeManager::Instance()->GetUINode<ViewTransportRes>(UIMANAGE_MUTEX::UIMANAGE_ViewTransportRes);
    return window && window->gameObject().activeSelf() ? window : engine::Ref<ViewTransportRes>();
  }
  static engine::Ref<ViewSureOption> Dialog() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeSelf() ? dialog : engine::Ref<ViewSureOption>();
  }

  std::unique_ptr<support::RallyAnswers> rallies;
  std::unique_ptr<support::MarchAnswers> marches;
};

// Command 338 asks for the member's position and the window opens only once the reply is in, hence
// the wait after the request. Command 343 carries the transport itself.
TEST_F(TransportTest, TheWindowCapsThePickersAndConfirmSendsTheAmountsBeforeTax) {
  ASSERT_TRUE(Sent(338, [] { ViewTransportRes::ShowViewTransportRes(kAda, "Ada", 0); }));
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Window()); }));
  auto window = Window();
  EXPECT_FLOAT_EQ(window->m_ratePercent, 0.1f);
  EXPECT_EQ(window->m_transportCapacity, 900);
  // The pickers count amounts before tax, so their limit lies above the capacity: 900 / 0.9 =
  // 1000.
  EXPECT_EQ(window->m_maxSelect, 1000);
  ASSERT_EQ(window->ViewSelectResourceDic.size(), 5u);
  // Silver: 900 owned, so its picker stops there; food (12,000 owned) at the maximum.
  EXPECT_EQ(window->ViewSelectResourceDic[4]->m_maxCount, 900);
  EXPECT_EQ(window->ViewSelectResourceDic[0]->m_maxCount, 1000);

  window->TransportOnClick();  // nothing picked: nothing happens
  Frame();
  EXPECT_FALSE(Dialog());
  window->SelectChange(ResourceType::FOOD, 15);
  window->SelectChange(ResourceType::WOOD, 12);
  // The label compares what arrives with the capacity: 27 picked less 4 tax is 23.
  EXPECT_EQ(window->m_countLabel->text(), "23/900");
  EXPECT_EQ(window->m_rateLabel->text(), "-4");
  // The click only opens the confirmation. The request leaves when that dialog is accepted.
  window->TransportOnClick();
  Frame();
  ASSERT_TRUE(Dialog());
  ASSERT_TRUE(Sent(343, [] { Dialog()->SureOnClick(); }));
  const auto req = Decode<world::WorldMarchReq>(Packets(343).back());
  EXPECT_EQ(req.memberuid(), kAda);
  EXPECT_EQ(req.send().food(), 15);
  EXPECT_EQ(req.send().wood(), 12);
  EXPECT_EQ(req.marchtype(), world::WorldMarchReq::RESOURCE_SEND);
  Frame();
  EXPECT_FALSE(Window());
}

// 600 and 400 fill the maximum of 1000 exactly, so raising WOOD to 500 is 500 too many. FOOD gives
// 500 x 600 / 1000 = 300 and STONE gives 200.
TEST_F(TransportTest, ARaisedPickerLowersTheOtherPickers) {
  ASSERT_TRUE(Sent(338, [] { ViewTransportRes::ShowViewTransportRes(kAda, "Ada", 0); }));
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Window()); }));
  auto window = Window();
  window->SelectChange(ResourceType::FOOD, 600);
  window->SelectChange(ResourceType::STONE, 400);
  window->SelectChange(ResourceType::WOOD, 500);
  EXPECT_EQ(window->m_transportSelect, 1000);
  EXPECT_EQ(window->SelectResDic[ResourceType::FOOD], 300);
  EXPECT_EQ(window->SelectResDic[ResourceType::STONE], 200);
  // The lowered amount must reach the picker on screen too, not just the dictionary the request is
  // built from.
  EXPECT_EQ(window->ViewSelectResourceDic[0]->m_selectCount, 300);
}

TEST_F(TransportTest, TheChecksBeforeTheWindowOpens) {
  // A radius of 0 or less sets no limit; a member beyond the radius is refused.
  const double distance = std::hypot(120.0 - 130.0, 342.0 - 350.0);
  // The distance from the city at (120, 342) is the root of 100 + 64, about 12.8. Cut to 12 the
  // radius is too short, and 13 is just enough.
  struct Case {
    std::string radius;
    bool opens;
  } cases[] = {{"0", true},
               {std::to_string(static_cast<int>(distance)), false},
               {std::to_string(static_cast<int>(distance) + 1), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    // Without closing the window of the previous case and letting a frame pass, Window() could
    // report that one as newly opened.
    ViewTransportRes::CloseViewTransportRes();
    Frame();
    Global::DicConstantConfig()["max_march_radius"] = c.radius;
    // Earlier texts stay in the list, so a refusal is recognised by the list growing.
    const std::size_t texts = HudTexts().size();
    // The request goes out in the refused case as well, since the distance is known only from the
    // reply.
    ASSERT_TRUE(Sent(338, [] { ViewTransportRes::ShowViewTransportRes(kAda, "Ada", 0); }));
    if (c.opens) {
      ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Window()); }));
    } else {
      ASSERT_TRUE(StepUntil([&] { return HudTexts().size() > texts; }));
      EXPECT_EQ(HudTexts().back(), LanguageString::GetLang("alliance_rally_005"));
      EXPECT_FALSE(Window());
    }
  }
}

// Nothing visible marks the end of this test, so Settle gives both replies time to be handled
// before the windows are checked for absence.
TEST_F(TransportTest, APositionReplyWithoutAPositionOpensNeitherWindow) {
  ASSERT_TRUE(Sent(338, [] { ViewTransportRes::ShowViewTransportRes(kNowhere, "?", 0); }));
  ASSERT_TRUE(Sent(338, [] { GarrionController::MarchGarrion(kNowhere); }));
  Settle();
  EXPECT_FALSE(Window());
  auto send = ViewMarchTroops::Instance();
  EXPECT_FALSE(send && send->gameObject().activeSelf());
}

// The garrison asks for the position with the same command 338 but sends with 143. The request
// names the member and also carries the coordinates taken from the position reply.
TEST_F(TransportTest, AGarrisonOpensTheSendWindowAtTheMembersCityAndSendsToTheMember) {
  ASSERT_TRUE(Sent(338, [] { GarrionController::MarchGarrion(kAda); }));
  ASSERT_TRUE(StepUntil([] {
    auto send = ViewMarchTroops::Instance();
    return send && send->gameObject().activeSelf();
  }));
  Frame();  // the send window fills its soldiers once it has started
  auto send = ViewMarchTroops::Instance();
  EXPECT_EQ(send->_cropsType, EmCropsType::GARRISON);
  ASSERT_TRUE(Sent(143, [&] { send->GoOnClick(); }));
  const auto req = Decode<world::WorldMarchReq>(Packets(143).back());
  EXPECT_EQ(req.memberuid(), kAda);
  EXPECT_EQ(req.x(), 130);
  EXPECT_EQ(req.y(), 350);
}

// Both requests use command 338 and are under way together, so each reply has to serve its own
// requester. If one handler took both, one of the two windows would never open and the wait would
// fail.
TEST_F(TransportTest, ATransportAndAGarrisonInFlightEachOpenTheirOwnWindow) {
  ASSERT_TRUE(Sent(338, [] {
    ViewTransportRes::ShowViewTransportRes(kAda, "Ada", 0);
    GarrionController::MarchGarrion(kAda);
  }));
  ASSERT_TRUE(StepUntil([] {
    auto send = ViewMarchTroops::Instance();
    return Window() && send && send->gameObject().activeSelf();
  }));
  EXPECT_EQ(ViewMarchTroops::Instance()->_cropsType, EmCropsType::GARRISON);
  // Each side keeps its own copy of the position, so neither overwrites or clears the other's.
  ASSERT_TRUE(GarrionController::memberPosition());
  EXPECT_EQ(GarrionController::memberPosition()->x(), 130);
  ASSERT_TRUE(ViewTransportRes::m_memberPosition());
  EXPECT_EQ(ViewTransportRes::m_memberPosition()->y(), 350);
}

}  // namespace
