// The welcome popup, the join-or-create window's tabs and the create form, through the fake
// server's alliance directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliance/CreateAliance.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/QyrAlianceLangueMgr.h"
#include "alliance/ViewJoinOrCreatAllianc.h"
#include "alliance/ViewLeague.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/Global.h"
#include "data/BuildingId.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tests/alliance/JoinFixture.h"

namespace {

using namespace jointest;

// Drives the welcome popup, the join-or-create window and the create form by invoking their
// buttons and callbacks, then reads back widgets, toasts and the packets the fake server received.
// Log-in comes first in SetUp. The player starts without an alliance and without a citadel of the
// needed level, so a test that wants its create request sent calls Citadel before it presses the
// create button.
class JoinCreateTest : public testing::Test, public JoinFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(LogIn()); }

  // Selects the create tab and takes the form from panel 1 of the window. The reference is empty
  // if the window did not open.
  engine::Ref<CreateAliance> CreateForm() {
    const auto view = OpenTab(JoingCreateApply::Type_CreateAliacne);
    return view ? view->Panels[1]->GetComponent<CreateAliance>() : engine::Ref<CreateAliance>();
  }
  // Hands the building manager a citadel directly, with no server packet. It goes to position 1
  // each time, so a second call stands for an upgrade: level 5 first, then level 6.
  static void Citadel(int level) {
    response::UserBuilding citadel;
    citadel.set_position(1);
    citadel.set_itemid(BuildingId::Of(CObjectType_Citadel, level));
    CBuildingManage::UpdateAddBuilding(citadel);
  }
};

TEST_F(JoinCreateTest, TheWelcomePopupOpensTheChosenTabAndGoes) {
  struct Case {
    bool join;
    JoingCreateApply tab;
  };
  for (const Case& c :
       {Case{true, JoingCreateApply::Type_JoingAliance}, Case{false, JoingCreateApply::Type_CreateAliacne}}) {
    SCOPED_TRACE(c.join);
    QyrAlianceController::Player().OpenAlianceView();  // no applications: the welcome popup
    ASSERT_TRUE(StepUntil([&] { return Active(M::UIMANAGE_Welcome_AliancejoinView); }));
    auto welcome = registry->GetUINode<WelcomeAliancejoinView>(M::UIMANAGE_Welcome_AliancejoinView);
    (c.join ? welcome->m_JoinAliance_Btn : welcome->m_CreatAliance_Btn)->onClick.Invoke();
    EXPECT_FALSE(Active(M::UIMANAGE_Welcome_AliancejoinView));
    auto view = registry->GetUINode<ViewJoinOrCreatAllianc>(M::UIMANAGE_AlianceJoiinCreatView);
    ASSERT_TRUE(view && Active(M::UIMANAGE_AlianceJoiinCreatView));
    EXPECT_EQ(view->currentPanelType, c.tab);
    view->Close();
    EXPECT_FALSE(Active(M::UIMANAGE_AlianceJoiinCreatView));
    Settle();
    // The server's packets add up over both rounds. Each OpenAlianceView asks for the applications
    // once, and neither the join tab nor the create tab asks again, so the totals are 1 and then
    // 2.
    EXPECT_EQ(Packets(315).size(), c.join ? 1u : 2u);
  }
}

TEST_F(JoinCreateTest, ATabShowsItsPanelMarkAndTitleAndTheSelectedOneChangesNothing) {
  auto view = OpenTab(JoingCreateApply::Type_CreateAliacne);
  ASSERT_TRUE(view);
  Frame();  // the window starts: its tab buttons are bound
  // The window opens on tab 1, so this order makes every click a real change. Ending on 1 leaves
  // the create tab selected for the repeated click below.
  for (const int tab : {0, 2, 1}) {
    SCOPED_TRACE(tab);
    view->optionsBtn[static_cast<std::size_t>(tab)]->onClick.Invoke();
    EXPECT_EQ(view->lab_Title->text(), LanguageString::GetLang(ViewJoinOrCreatAllianc::Titles[tab]));
    for (int i = 0; i < 3; ++i) {
      const bool on = i == tab;
      EXPECT_EQ(view->Panels[i]->activeSelf(), on);
      EXPECT_EQ(view->optionsBtn[i]->normalSprite,
                on ? "lianmeng_img_xuanzhongtap" : "lianmeng_img_weixuanzhongtap");
      // The button's first child is the mark of an unselected tab, so it shows exactly when the
      // panel does not.
      EXPECT_EQ(view->optionsBtn[i]->transform().GetChild(0)->gameObject().activeSelf(), !on);
    }
  }
  // A marker text: selecting a tab writes the title, so the marker survives only if the click on
  // the selected tab returns early.
  view->lab_Title->SetText("kept");
  view->Type_CreateAliacne_Click();
  EXPECT_EQ(view->lab_Title->text(), "kept");
}

TEST_F(JoinCreateTest, CreatingNeedsANameAShortNameAndACitadelOfTheConstantsLevel) {
  // The citadel levels 5 and 6 used below sit on either side of this constant, so the test stops
  // here if the table changes.
  ASSERT_EQ(Global::getIntConstantConfigParam("league_create_level"), 6);
  auto form = CreateForm();
  ASSERT_TRUE(form);
  form->m_Creat_Btn->onClick.Invoke();  // nothing entered yet
  form->InputNameCallBack("Night [b]Owls");
  form->m_Creat_Btn->onClick.Invoke();  // no short name yet
  form->AlianceSuoxieCallBack("NOW");
  EXPECT_TRUE(form->Yes_name->gameObject().activeSelf());
  EXPECT_TRUE(form->Yes_SuoXie->gameObject().activeSelf());
  EXPECT_EQ(form->m_InPut_AlianceName->printedText(), "Night [b]Owls");
  // One level short, with both names filled in, so the level is the one condition left to fail.
  Citadel(5);
  form->m_Creat_Btn->onClick.Invoke();
  Settle();
  EXPECT_TRUE(Packets(300).empty());
  // Three presses leave a single toast: the two with a missing name or short name are dropped
  // silently, and the one with the low citadel explains itself.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{LanguageString::GetLang("alliance_create_020")}));
  Citadel(6);
  // Nothing is typed again: the form kept both names through the refusal.
  ASSERT_TRUE(Sent(300, [&] { form->m_Creat_Btn->onClick.Invoke(); }));
  // A fresh form sends badge 1, 1, 1 and the first language.
  const auto request = Decode<alliance::AllianceCreateReq>(Packets(300).back()).info();
  EXPECT_EQ(request.name(), "Night [b]Owls");
  EXPECT_EQ(request.tag(), "NOW");
  EXPECT_EQ(request.logocolor(), 1);
  EXPECT_EQ(request.logobase(), 1);
  EXPECT_EQ(request.logototem(), 1);
  EXPECT_EQ(request.language(), "1");
  // Created: the main window on its information tab, the record from the push.
  ASSERT_TRUE(StepUntil([&] { return Own() && Active(M::UIMANAGE_ViewLeague); }));
  EXPECT_FALSE(Active(M::UIMANAGE_AlianceJoiinCreatView));
  EXPECT_EQ(registry->GetUINode<ViewLeague>(M::UIMANAGE_ViewLeague)->currentPanelType,
            LeaguePanelType::Type_Information);
  EXPECT_EQ(Own()->basic().name(), "Night [b]Owls");
  // The creator holds rank 5, the leader's rank.
  EXPECT_EQ(Own()->rank(), 5);
}

TEST_F(JoinCreateTest, ARefusedCreateToastsAndKeepsTheForm) {
  Citadel(6);
  // Scripts the answer to 300 ahead of the press. The citadel is high enough, so the refusal can
  // come only from the server.
  directory.SetStatus(300, 4);
  auto form = CreateForm();
  form->InputNameCallBack("Owls");
  form->AlianceSuoxieCallBack("OWL");
  ASSERT_TRUE(Sent(300, [&] { form->m_Creat_Btn->onClick.Invoke(); }));
  ASSERT_TRUE(StepUntil([] { return !Toasts().empty(); }));
  EXPECT_EQ(Toasts().back(), LanguageString::GetLang("alliance_createfail"));
  EXPECT_TRUE(Active(M::UIMANAGE_AlianceJoiinCreatView));
  EXPECT_FALSE(Own());
  // The typed name stays in the form after the refusal.
  EXPECT_EQ(form->m_Aliance_name, "Owls");
}

TEST_F(JoinCreateTest, TheChosenBadgeAndLanguageAreSentAndThePickersReopenOnThem) {
  Citadel(6);
  auto form = CreateForm();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->m_changelangue->text(), "English");
  form->OnBgChangeCallBack("2305");
  // A badge code is one digit of colour, one digit of base, then the emblem: "2305" splits into 2,
  // 3 and "05", which reads as 5.
  const auto badge = CreateAliance::SplitBadge("2305");
  EXPECT_EQ((std::vector{badge.colour, badge.base, badge.emblem}), (std::vector{2, 3, 5}));
  EXPECT_EQ(form->m_bottom_select->spriteName(), QyrAlianceIcon::GetNameByType(2, 32));
  // The emblem number is padded to three digits in the sprite name, so 5 becomes 005.
  EXPECT_EQ(form->m_tuteng_select->spriteName(), "league_totem_005");
  // The language picker hands back row 2; opened again it starts there.
  form->m_Lange_Btn->onClick.Invoke();
  auto picker = registry->GetUINode<QyrAlianceLangueMgr>(M::UIMANAGE_QyrAlianceLangueMgr);
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->m_morenLange, "1");
  // Sets the choice through the picker's field in place of a tap on a row; applying then passes it
  // to the form.
  picker->m_nowLangue = "2";
  picker->OnApplyBtnClick();
  EXPECT_EQ(form->m_changelangue->text(), "中文");
  form->m_Lange_Btn->onClick.Invoke();
  // The reference from the first opening is still the picker in use, now starting from the form's
  // current language.
  EXPECT_EQ(picker->m_morenLange, "2");
  picker->Close();
  // The badge picker's code reaches the form.
  form->m_BeiJIng_Btn->onClick.Invoke();
  auto icon = registry->GetUINode<QyrAlianceIcon>(M::UIMANAGE_QyrAlianceIconMgr);
  ASSERT_TRUE(icon);
  icon->m_nowColor = 4;
  icon->m_nowBttom = 2;
  icon->m_nowTuteng = 9;
  icon->OnApplyBtnClick();
  // The same code built the other way: colour 4, base 2, and emblem 9 padded to "09". Without the
  // padding the code would be one character shorter.
  EXPECT_EQ(form->m_bga_str, "4209");
  form->InputNameCallBack("Owls");
  form->AlianceSuoxieCallBack("OWL");
  ASSERT_TRUE(Sent(300, [&] { form->m_Creat_Btn->onClick.Invoke(); }));
  const auto request = Decode<alliance::AllianceCreateReq>(Packets(300).back()).info();
  EXPECT_EQ((std::vector{request.logocolor(), request.logobase(), request.logototem()}),
            (std::vector{4, 2, 9}));
  EXPECT_EQ(request.language(), "2");
}

}  // namespace
