/*
 * Shows the commander's name, might and model, and turns repeated presses on the VIP label into an
 * offer to wipe the local settings. Awake fills the labels and keeps the general's table row, from
 * which OnEnable takes the model. OnDisable and Close both release the model window; whichever
 * runs first empties _viewModel, so the other skips it. ShowView hides the HUD option menu, and
 * both ways out show it again.
 */
#include "account/ViewLingzhu.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/engine/SettingsStore.h"
#include "platform/widgets/UIEventListener.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewShowHeroModel.h"
#include "ui/ViewSureOption.h"

namespace {
struct ViewLingzhuState {
  engine::Ref<ViewLingzhu> instance;
};
constexpr int kPressesToAsk = 5;
}  // namespace

engine::Ref<ViewLingzhu>& ViewLingzhu::Instance() {
  return ClientState<ViewLingzhuState>().instance;
}

engine::Ref<ViewLingzhu> ViewLingzhu::ShowView() {
  auto ui = UIManager::Instance();
  auto registry = UINodeManager::Instance();
  // Both managers are tested before the menu is hidden, so a missing one cannot leave the HUD
  // without its menu.
  if (!ui || !registry) return {};
  ui->ShowOptionMenu(false);
  return registry->ShowUINodes<ViewLingzhu>(UIMANAGE_MUTEX::UIMANAGE_ViewLingzhu, ui->CenterAnchor(), 0.0f);
}

void ViewLingzhu::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewLingzhu, 0.0f);
}

void ViewLingzhu::Awake() {
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _labVip = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Vip");
  _labPower = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Power");
  // Without a user general, name and might keep the template's texts and HeroClientData stays
  // null; OnEnable then opens the model window but puts no commander in it.
  if (const auto& general = CUserGeneralManage::UserGeneral()) {
    HeroClientData =
        TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, general->heroid());
    if (_labName) {
      _labName->supportEncoding = false;  // the player's own text: no mark-up is read from it
      _labName->SetText(CUserProfile::UserName());
    }
    if (_labPower) _labPower->SetText(std::to_string(GlobalData::RoleData()->Might.power()));
    if (_labVip) _labVip->SetText("1");
  }
  if (_labVip)
    widgets::UIEventListener::Get(_labVip->gameObject())
        ->onClick.Add([this](engine::GameObject&) { OnVipClick(); })
        .Release();
  Instance() = engine::Ref<ViewLingzhu>(this);
  pressCount = 0;
}

void ViewLingzhu::OnEnable() {
  if (!_viewModel) _viewModel = ViewShowHeroModel::ShowModel();
  if (_viewModel && HeroClientData) _viewModel->ShowCenterLingzhu(HeroClientData->model, glm::vec3(0.0f));
}

void ViewLingzhu::OnDisable() {
  if (_viewModel) {
    ViewShowHeroModel::CloseShowModel();
    _viewModel = nullptr;
  }
  if (auto ui = UIManager::Instance()) ui->ShowOptionMenu(true);
}

void ViewLingzhu::OnDestroy() {
  // The test keeps a window that is destroyed late from erasing the reference to a newer one.
  if (Instance().Get() == this) Instance() = nullptr;
}

void ViewLingzhu::Close() {
  if (_viewModel) {
    ViewShowHeroModel::CloseShowModel();
    _viewModel = nullptr;
  }
  // The mark goes first: the close raises the pop-up count, and with the mark still set the UI
  // root would open this window again.
  ViewNotifyOptionMenu::IsMenuOpen() = false;
  PopupPanel::Close();
  if (auto ui = UIManager::Instance()) ui->ShowOptionMenu(true);
}

void ViewLingzhu::OnVipClick() {
  // Presses one to four only count. The fifth sets the count back to 0 and asks, so a declined
  // offer takes five more. No time limit applies: slow presses add up too.
  if (++pressCount < kPressesToAsk) return;
  pressCount = 0;
  ViewSureOption::ShowSureOption(&ViewLingzhu::ClearAccount, "Restart with a new Account?", "Danger!");
}

void ViewLingzhu::ClearAccount() {
  // The deletion comes first because it would also take the two values written below. At the next
  // set-up ViewLogin::init reads the 100 as a request for a new account.
  engine::SettingsStore::DeleteAll();
  engine::SettingsStore::SetString("qyr_account_uid", "");
  engine::SettingsStore::SetInt("NewAccount", 100);
  if (auto ui = UIManager::Instance()) ui->AddHudText("杀进程重新进变新号。。。");
}
