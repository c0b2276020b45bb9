/*
 * Shows the alliance window for members and sends other players to the join windows. The static
 * OpenAllianceView overloads check membership, open the window and pass the tab and page on to
 * SetViewLeague. Tab changes meet in OpenViewLeague, which refreshes the counters and then
 * switches panel, button sprites and title. The counters and the membership test both read
 * my_AllianceUserInfo in the player's role data.
 */
#include "alliance/ViewLeague.h"

#include "alliance/FriendPanel.h"
#include "alliance/InformationPanel.h"
#include "alliance/QyrAlianceController.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/proto/alliance.pb.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_ViewLeague;

// Membership is judged by the presence of the alliance record alone; RefreshNumTips depends on the
// same record.
bool IsMember() {
  return GlobalData::RoleData()->my_AllianceUserInfo != nullptr;
}

}  // namespace

engine::Ref<ViewLeague> ViewLeague::ShowViewLeague() {
  const auto& registry = UINodeManager::Instance();
  // Without the node registry the result is an empty reference, so callers test it before use. A
  // missing UIManager still opens the window, with a null anchor.
  if (!registry) return {};
  const auto& ui = UIManager::Instance();
  return registry->ShowUINodes<ViewLeague>(kId, ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewLeague::OpenAllianceView(LeaguePanelType openType, EmTabType pageType) {
  if (!IsMember()) {
    QyrAlianceController::Player().ShowJoinWindows();
    return;
  }
  if (const auto league = ShowViewLeague()) league->SetViewLeague(openType, pageType);
}

void ViewLeague::OpenAllianceView(LeaguePanelType openType, QyrAlianceMembers_ViewType memberType) {
  if (!IsMember()) {
    QyrAlianceController::Player().ShowJoinWindows();
    return;
  }
  if (const auto league = ShowViewLeague()) league->SetViewLeague(openType, memberType);
}

void ViewLeague::CloseLeague() {
  if (const auto& registry = UINodeManager::Instance()) registry->HideUINode(kId, 5.0f);
}

void ViewLeague::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  titleLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Title");
  // The order must match LeaguePanelType, since the enum value is the index: Panels[1] is the
  // battle panel and Panels[2] the friends panel in SetViewLeague.
  const char* panels[] = {"Panels/Information", "Panels/Battle", "Panels/Friends"};
  for (std::size_t i = 0; i < Panels.size(); ++i)
    if (const auto panel = tr->Find(panels[i]))
      Panels[i] = engine::Ref<engine::GameObject>(&panel->gameObject());
  InformationBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Buttons/information");
  BattleBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Buttons/battle");
  FriendsBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Buttons/friend");
  // Copies the three references, so it has to come after the lookups above; filled earlier, the
  // array would hold empty references and OpenViewLeague would skip the buttons.
  optionsBtn = {InformationBtn, BattleBtn, FriendsBtn};
  if (InformationBtn) InformationBtn->onClick.Add(this, &ViewLeague::Type_Information_Click);
  if (BattleBtn) BattleBtn->onClick.Add(this, &ViewLeague::Type_Battle_Click);
  if (FriendsBtn) FriendsBtn->onClick.Add(this, &ViewLeague::Type_Friends_Click);
  // Fills one tab's counter object and its text from a single path: "Buttons/battle/Tips" gives
  // the object, "Buttons/battle/Tips/Label" the label.
  const auto tips = [this](const char* path, engine::Ref<engine::GameObject>& object,
                           engine::Ref<widgets::UILabel>& label) {
    if (const auto found = tr->Find(path)) object = engine::Ref<engine::GameObject>(&found->gameObject());
    label = TsTools::FindChildCom<widgets::UILabel>(tr, std::string(path) + "/Label");
  };
  tips("Buttons/information/Tips", InformationTipsObj, InformationTipsLabel);
  tips("Buttons/battle/Tips", BattleTipsObj, BattleTipsLabel);
  tips("Buttons/friend/Tips", FriendTipsObj, FriendTipsLabel);
}

void ViewLeague::SetViewLeague(LeaguePanelType type, EmTabType pageType) {
  // The tab is opened first, so its panel is already active when the page is set. The page is
  // applied even if the tab was selected before.
  OpenViewLeague(type);
  if (type != LeaguePanelType::Type_Battle || !Panels[1]) return;
  const auto battle = Panels[1]->transform().Find("ViewLianMengBattle");
  // SetBattlePage is a replaceable hook that may be empty; the page is set when both the hook and
  // the battle child exist, otherwise the tab just opens.
  if (const auto& set = AllianceScreens::Current().SetBattlePage; battle && set)
    set(battle->gameObject(), static_cast<int>(pageType));
}

void ViewLeague::SetViewLeague(LeaguePanelType type, QyrAlianceMembers_ViewType pageType) {
  OpenViewLeague(type);
  // The member mode has a meaning for the friends tab alone; with another type the tab opens and
  // the mode is dropped.
  if (type != LeaguePanelType::Type_Friends || !Panels[2]) return;
  if (const auto friends = Panels[2]->GetComponent<FriendPanel>()) friends->SetPageType(pageType);
}

void ViewLeague::OpenViewLeague(LeaguePanelType type) {
  // Must stay ahead of the early return, or a click on the tab already open would leave old
  // counters on the buttons.
  RefreshNumTips();
  if (type == currentPanelType) return;
  currentPanelType = type;
  const int selected = static_cast<int>(type);
  for (int i = 0; i < 3; ++i) {
    if (Panels[i]) Panels[i]->SetActive(i == selected);
    const auto& button = optionsBtn[i];
    if (!button) continue;
    if (button->transform().childCount() > 0)
      button->transform().GetChild(0)->gameObject().SetActive(i != selected);
    button->normalSprite = i == selected ? "btn_yeqian1_on" : "btn_yeqian1";
  }
  // Type_Max has no title key, so the label keeps its former text in that case.
  const char* title = type == LeaguePanelType::Type_Information ? "alliance_info_028"
                      : type == LeaguePanelType::Type_Battle    ? "combat_rally_009"
                      : type == LeaguePanelType::Type_Friends   ? "alliance_info_029"
                                                                : nullptr;
  if (title && titleLabel) titleLabel->SetText(LanguageString::GetLang(title));
}

void ViewLeague::RefreshNumTips() {
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  if (!own) return;
  if (BattleTipsObj) BattleTipsObj->SetActive(own->rallycount() >= 0);
  if (BattleTipsLabel) BattleTipsLabel->SetText(std::to_string(own->rallycount()));
  // The first term is widened so that the whole sum is done in 64 bits. With 2 applications, 0
  // comments and 3 help requests the friends tab shows 5; at 0 its counter is hidden.
  const int64_t pending = int64_t{own->applycount()} + own->commentcount() + own->helpcount();
  if (FriendTipsObj) FriendTipsObj->SetActive(pending > 0);
  if (FriendTipsLabel) FriendTipsLabel->SetText(std::to_string(pending));
  if (InformationTipsObj) InformationTipsObj->SetActive(false);
}

void ViewLeague::Close() {
  PopupPanel::Close();
  CloseLeague();
}
