// The rename window with its item dialog and the name dialog over the fake server: renaming
// with the rename item and by buying it on the spot, a refused rename, and the name dialog's
// limits and checks.
#include "ItemsFixture.h"
#include "account/ViewChangeName.h"
#include "net/proto/request.pb.h"
#include "player/CItemManage.h"
#include "player/CUserProfile.h"
#include "player/ViewUseItemOption.h"
#include "ui/UINodeManager.h"
#include "ui/ViewInputName.h"
#include "ui/ViewInputStr.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace itemstest;
using engine::Ref;

// Wraps a text as the body of the fake server's answers to both the name check (502) and the
// rename (501).
request::StringParam Param(const std::string& text) {
  request::StringParam param;
  param.set_param(text);
  return param;
}

// The rename runs through a chain of windows: the change-name window opens the item dialog, which
// leads to the name dialog, directly when the item is owned or through a price confirmation when
// it is bought. Typing there sends check 502, and the sure button sends rename 501. Answers must
// be set with ReplyTo before the step that sends the request, and a frame is run after each click
// that opens or closes a window before the next one is looked up.
class RenameTest : public ItemsFixture {
 protected:
  // A window that is still registered but hidden counts as closed and gives null, so one check
  // covers both ways of closing.
  template <class T>
  static Ref<T> Window(UIMANAGE_MUTEX id) {
    auto window = UINodeManager::Instance()->GetUINode<T>(id);
    return window && window->gameObject().activeSelf() ? window : Ref<T>();
  }
  // ASSERT_TRUE can't be used in a function that returns a value, so a failure is recorded with
  // EXPECT_TRUE and the caller must check the returned window.
  Ref<ViewUseItemOption> OpenRename() {
    auto window = ViewChangeName::ShowViewChangeName();
    Frame();
    EXPECT_TRUE(window && Click(window->transform(), "ChangeName"));
    Frame();
    return Window<ViewUseItemOption>(UIMANAGE_MUTEX::ViewUseItemOption);
  }
  // Types the name into the open name dialog and waits for the answer to its last check.
  Ref<ViewInputName> TypeName(const std::string& name) {
    auto dialog = Window<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName);
    EXPECT_TRUE(dialog);
    if (!dialog) return {};
    // Echoing the typed name back is the answer that marks it as free. It is set before typing
    // because typing itself sends the check.
    server.ReplyTo(502, ServerPacket::Of(502, Param(name)));
    widgets::TouchDriver::Type(*dialog->m_input, name);
    // The wait's result is not looked at: if it runs out, the dialog still comes back with
    // isValidName false, which the callers that need a valid name assert.
    StepUntil([&] { return dialog->isValidName; });
    return dialog;
  }
  // Starts from the login reply's resources so that only the gold differs from what the client
  // already holds.
  common::UserResource Diamonds(int64_t gold) {
    common::UserResource resource = SampleReply().resource();
    resource.set_gold(gold);
    return resource;
  }
};

TEST_F(RenameTest, WithTheRenameItemTheNewNameIsShownAndTheItemSpent) {
  // The push carries the item's new total, not a change: 1 here, and 0 further down to empty the
  // bag.
  ASSERT_TRUE(Pushed(10008, Spec(kRename, 1), [] { return CItemManage::GetItemCount(kRename) == 1; }));
  auto option = OpenRename();
  ASSERT_TRUE(option);
  EXPECT_TRUE(option->Btn_Use->gameObject().activeSelf());
  EXPECT_FALSE(option->Btn_BuyUse->gameObject().activeSelf());
  EXPECT_EQ(Text(option->_viewItem->_labOwnNum), "BB_ui_0001");
  ASSERT_TRUE(Click(option->transform(), "Btn_Use"));
  Frame();
  auto dialog = TypeName("Bob");
  ASSERT_TRUE(dialog && dialog->isValidName);
  EXPECT_TRUE(dialog->m_IsVaild->activeSelf());

  int shown = 0;
  // Subscribed only now, so the count covers the rename alone and must end at exactly 1.
  auto sub = CUserProfile::UserProfileChange().Add([&] { ++shown; });
  server.ReplyTo(501, ServerPacket::Of(501, Param("Bob")));
  ASSERT_TRUE(Sent(501, [&] { Click(dialog->transform(), "SureBtn"); }));
  const auto sent = Decode<request::BuildingReq>(Packets(501).back());
  // The request names the item to spend, and isimmediately stays false because the item comes out
  // of the bag.
  EXPECT_EQ(sent.item1().itemid(), kRename);
  EXPECT_EQ(sent.stringparam().param(), "Bob");
  EXPECT_FALSE(sent.isimmediately());
  ASSERT_TRUE(StepUntil([] { return CUserProfile::UserName() == "Bob"; }));
  EXPECT_EQ(shown, 1);
  // The rename's answer carries only the name, so the item's new count is pushed separately.
  ASSERT_TRUE(Pushed(10008, Spec(kRename, 0), [] { return CItemManage::GetItemCount(kRename) == 0; }));
  EXPECT_FALSE(Window<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName));
  EXPECT_FALSE(Window<ViewChangeName>(UIMANAGE_MUTEX::UIMANAGE_ViewChangeName));
}

TEST_F(RenameTest, WithoutTheItemItIsBoughtOnTheSpotOnceThePriceIsConfirmed) {
  auto option = OpenRename();
  ASSERT_TRUE(option);
  EXPECT_FALSE(option->Btn_Use->gameObject().activeSelf());
  EXPECT_TRUE(option->Btn_BuyUse->gameObject().activeSelf());
  // The price is the shop price that the fixture's item table gives kRename.
  EXPECT_EQ(Text(option->LabShopPrice), "100");

  // 50 diamonds for a price of 100: the notice, and its button closes the dialog as well.
  ASSERT_TRUE(Click(option->transform(), "Btn_BuyUse"));
  Frame();
  auto confirm = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(confirm && Click(confirm->transform(), "BG/Type0/Btn_Sure"));
  Frame();
  // The notice uses the same window id as the confirmation, so it has to be fetched again after
  // the frame; its button sits under Type1 instead of Type0.
  auto notice = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(notice);
  EXPECT_EQ(Text(notice->m_titleLabel), "button_need_money");
  ASSERT_TRUE(Click(notice->transform(), "BG/Type1/Btn_Sure"));
  Frame();
  EXPECT_FALSE(Window<ViewUseItemOption>(UIMANAGE_MUTEX::ViewUseItemOption));
  EXPECT_FALSE(Window<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName));

  ASSERT_TRUE(Pushed(10002, Diamonds(500), [] { return GlobalData::Resource()->gold() == 500; }));
  // The notice closed the item dialog, so the whole path is opened again, now with 500 diamonds
  // against the price of 100.
  option = OpenRename();
  ASSERT_TRUE(option && Click(option->transform(), "Btn_BuyUse"));
  Frame();
  confirm = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  ASSERT_TRUE(confirm && Click(confirm->transform(), "BG/Type0/Btn_Sure"));
  Frame();
  auto dialog = TypeName("Bob");
  ASSERT_TRUE(dialog && dialog->isValidName);
  server.ReplyTo(501, ServerPacket::Of(501, Param("Bob")));
  ASSERT_TRUE(Sent(501, [&] { Click(dialog->transform(), "SureBtn"); }));
  // This flag is what sets buying and using in one go apart from spending an owned item.
  EXPECT_TRUE(Decode<request::BuildingReq>(Packets(501).back()).isimmediately());
  ASSERT_TRUE(StepUntil([] { return CUserProfile::UserName() == "Bob"; }));
  EXPECT_EQ(CItemManage::GetItemCount(kRename), 0);  // bought and used at once: nothing in the bag
}

TEST_F(RenameTest, ARefusedRenameChangesNothing) {
  ASSERT_TRUE(Pushed(10008, Spec(kRename, 1), [] { return CItemManage::GetItemCount(kRename) == 1; }));
  auto option = OpenRename();
  ASSERT_TRUE(option && Click(option->transform(), "Btn_Use"));
  Frame();
  auto dialog = TypeName("Bob");
  ASSERT_TRUE(dialog);
  int shown = 0;
  auto sub = CUserProfile::UserProfileChange().Add([&] { ++shown; });
  // The body still says "Bob"; only the extra code 7 makes this a refusal, so a client that read
  // the body alone would rename the player.
  server.ReplyTo(501, ServerPacket::Of(501, Param("Bob"), 7));
  ASSERT_TRUE(Sent(501, [&] { Click(dialog->transform(), "SureBtn"); }));
  // Nothing is expected to change, so there is no condition to wait for; the answer is given time
  // to arrive before the checks.
  Settle();
  EXPECT_EQ(CUserProfile::UserName(), "Ada");
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(CItemManage::GetItemCount(kRename), 1);
}

TEST_F(RenameTest, ANameBelowTheLeastIsInvalidWithoutACheck) {
  // The callback fails the test if it is ever called, which also covers the click on the sure
  // button at the end.
  ViewInputName::ShowViewInputName(ChangeNameType::Name, [](const std::string&) { FAIL(); });
  Frame();
  auto dialog = Window<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Text(dialog->m_titleLabel), "DJname_220108");
  EXPECT_FALSE(dialog->m_Invalid->activeSelf());  // every mark hidden at first
  // Two characters are one too few: "abc" in the next test does send a check.
  widgets::TouchDriver::Type(*dialog->m_input, "ab");
  Settle();
  EXPECT_TRUE(Packets(502).empty());
  EXPECT_TRUE(dialog->m_Invalid->activeSelf());
  EXPECT_EQ(Text(dialog->m_LosetipsLabel), "ui_tip_002");
  Click(dialog->transform(), "SureBtn");  // does nothing until the name is valid
  EXPECT_TRUE(dialog->gameObject().activeSelf());
}

TEST_F(RenameTest, AnAnswerForAnEarlierTextIsDropped) {
  ViewInputName::ShowViewInputName(ChangeNameType::Name, {});
  Frame();
  auto dialog = Window<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName);
  ASSERT_TRUE(dialog);
  server.ReplyTo(502, ServerPacket::Of(502, Param("abc")));  // "abc" is free
  widgets::TouchDriver::Type(*dialog->m_input, "abc");
  // No frame runs between typing and deleting, so the answer for "abc" finds "ab" in the field.
  dialog->m_input->DeleteBackward();  // "ab" before the answer for "abc" arrives: too short
  // The check for "abc" does go out, and exactly one is sent, as "ab" is too short to ask about.
  // Only after that can its late answer be waited for.
  ASSERT_TRUE(StepUntil([&] { return Packets(502).size() == 1; }));
  Settle();
  // A favourable answer to a text no longer in the field must not overwrite the verdict on the
  // current one.
  EXPECT_FALSE(dialog->isValidName);
  EXPECT_TRUE(dialog->m_Invalid->activeSelf());
  EXPECT_FALSE(dialog->m_IsVaild->activeSelf());
  EXPECT_EQ(Text(dialog->m_LosetipsLabel), "ui_tip_002");
}

TEST_F(RenameTest, TheKindsCutWhatTheyDoNotAllowCountingCharacters) {
  struct Case {
    ChangeNameType kind;
    std::string typed, kept;
    // Characters still free after the cut. Added to the kept length it gives each kind's limit: 3
    // for AllianceSuoxie, 12 for Name, 20 for AllianceName and AllianceSlogan.
    int left;
  };
  const std::string arabicDigit = "\xD9\xA3";  // U+0663, two bytes
  std::string slogan;
  // 21 digits make 42 bytes. The 20 characters allowed are 40 bytes, so a limit counted in bytes
  // would keep only 10 digits.
  for (int i = 0; i < 21; ++i) slogan += arabicDigit;
  // A refused character ends the text instead of being skipped: "ab$cd" keeps "ab", not "abcd". An
  // allowed text is cut at the limit, as "ab1x" is after three characters.
  const Case cases[] = {
      {ChangeNameType::AllianceSuoxie, "ab1x", "ab1", 0},
      {ChangeNameType::AllianceSuoxie, "a b", "a", 2},
      {ChangeNameType::AllianceName, "ab$cd", "ab", 18},
      {ChangeNameType::Name, "Jos\xC3\xA9", "Jos", 9},  // an accented letter is refused
      {ChangeNameType::AllianceSlogan, slogan, slogan.substr(0, 40), 0},
      {ChangeNameType::AllianceSlogan, "Go, team! [1]", "Go, team! [1]", 7},
  };
  for (const Case& c : cases) {
    ViewInputName::ShowViewInputName(c.kind, {});
    Frame();
    auto dialog = Window<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName);
    ASSERT_TRUE(dialog);
    dialog->m_input->SetValue(c.typed);  // pasted in one piece
    EXPECT_EQ(dialog->m_input->value(), c.kept) << c.typed;
    EXPECT_EQ(dialog->m_maxChar - ViewInputName::CharCount(dialog->m_input->value()), c.left) << c.typed;
    // Each pass closes its dialog and runs a frame, so the next kind opens with its own limit and
    // no text left over.
    ViewInputName::CloseViewInputName();
    Frame();
  }
}

TEST_F(RenameTest, AnEmptySloganClosesWithoutCallingBackAndTypedMarkUpIsShownAsTyped) {
  bool called = false;
  ViewInputName::ShowViewInputName(ChangeNameType::AllianceSlogan,
                                   [&](const std::string&) { called = true; });
  Frame();
  auto dialog = Window<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName);
  ASSERT_TRUE(dialog);
  widgets::TouchDriver::Type(*dialog->m_input, "[ff0000]x");
  // printedText is what the label draws; the colour code must appear there as plain characters
  // instead of turning the x red.
  EXPECT_EQ(dialog->m_input->label->printedText(), "[ff0000]x");
  dialog->m_input->SetValue("");
  Click(dialog->transform(), "SureBtn");
  Frame();
  EXPECT_FALSE(called);
  EXPECT_FALSE(Window<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName));

  std::string confirmed;
  auto text = ViewInputStr::ShowInputOption([&](const std::string& t) { confirmed = t; }, {},
                                            "[b]Join us[/b]", "", "", "");
  ASSERT_TRUE(text);
  EXPECT_EQ(Text(text->_labTittle), "Notice");
  EXPECT_EQ(Text(text->_labSure), "OK");
  EXPECT_EQ(Text(text->_labCancle), "Cancel");
  EXPECT_EQ(text->_labContent->printedText(), "[b]Join us[/b]");
  ASSERT_TRUE(Click(text->transform(), "BG/Type0/Btn_Sure"));
  // No frame runs after the click, so the callback must be called during it, and with the mark-up
  // unchanged.
  EXPECT_EQ(confirmed, "[b]Join us[/b]");
}

}  // namespace
