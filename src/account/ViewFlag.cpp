/*
 * Shows the player's flag in the settings window and offers a grid of flags to choose from.
 * ViewSettings redraws its icon on each profile change, and its flag button opens ViewFlag.
 * ViewFlag clones one cell per data row, spreading the later ones over time, and each cell reports
 * a click back to Choose, which asks for confirmation before updating the flag. Both windows and
 * the cells load their pictures through LoadFlagIcon.
 */
#include "account/ViewFlag.h"

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "data/LanguageString.h"
#include "player/CFlagManager.h"
#include "player/CUserProfile.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

void LoadFlagIcon(const FlagData& row, const engine::Ref<widgets::UITexture>& widget) {
  // The load may finish after the widget is gone, so the callback keeps its own Ref and tests it.
  // A failed load leaves the old picture in place.
  engine::Ref<widgets::UITexture> target = widget;
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      "Icon_Flag/" + row.sprite, [target](const std::shared_ptr<HandlerParam>& param) {
        auto texture = param ? param->assetObj.As<engine::Texture2D>() : engine::Ref<engine::Texture2D>();
        if (target && texture) target->SetMainTexture(texture);
      });
}

// ---- settings --------------------------------------------------------------------------------

engine::Ref<ViewSettings> ViewSettings::ShowView() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<ViewSettings>(UIMANAGE_MUTEX::UIMANAGE_ViewSettings,
                                             ui ? ui->CenterAnchor() : nullptr, 0.0f);
}

void ViewSettings::Awake() {
  _btnFlag = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Flag");
  _textureFlag = TsTools::FindChildCom<widgets::UITexture>(&transform(), "Btn_Flag/Texture");
  // Subscribed from Awake until OnDestroy, so the two calls must stay paired, with the same object
  // and method.
  CUserProfile::UserProfileChange().Add(this, &ViewSettings::Refresh);
}

void ViewSettings::Start() {
  PopupPanel::Start();
  if (_btnFlag) _btnFlag->onClick.Add([] { ViewFlag::ShowView(); }).Release();
  Refresh();
}

void ViewSettings::Refresh() {
  // With no row for the current flag, the icon already shown stays.
  if (auto row = CFlagManager::GetInstance().GetFlagServerData()) LoadFlagIcon(*row, _textureFlag);
}

void ViewSettings::OnDestroy() {
  CUserProfile::UserProfileChange().Remove(this, &ViewSettings::Refresh);
}

// ---- flag cells ------------------------------------------------------------------------------

void ViewFlagItem::Awake() {
  LabName = TsTools::FindChildCom<widgets::UILabel>(&transform(), labNamePath);
  SprFlag = TsTools::FindChildCom<widgets::UITexture>(&transform(), sprFlagPath);
  Btn = GetComponent<widgets::UIButton>();
}

void ViewFlagItem::Start() {
  Refresh();
  if (Btn)
    Btn->onClick
        .Add([this] {
          // OnClick and _data are read at the time of the click, so MakeCell can set the handler
          // after creating the cell.
          if (OnClick) OnClick(_data);
        })
        .Release();
}

void ViewFlagItem::Refresh() {
  if (!_data) return;
  if (LabName) LabName->SetText(_data->text);
  LoadFlagIcon(*_data, SprFlag);
}

// ---- the flag choice -------------------------------------------------------------------------

engine::Ref<ViewFlag> ViewFlag::ShowView() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<ViewFlag>(UIMANAGE_MUTEX::UIMANAGE_ViewFlag, ui ? ui->CenterAnchor() : nullptr,
                                         0.0f);
}

void ViewFlag::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewFlag, 5.0f);
}

float ViewFlag::CellDelay(int i) {
  // The second term uses integer division, adding 0.001 s per full block of 20. Index 20 waits
  // 0.010 + 0.001 = 0.011 s and index 45 waits 0.0225 + 0.002 = 0.0245 s. The delay grows with i,
  // so a later row never has a shorter wait than an earlier one.
  return static_cast<float>(i) * 0.0005f + static_cast<float>(i / 20) * 0.001f;
}

void ViewFlag::Awake() {
  if (auto item = transform().Find("ViewFlagItem"))
    _objItem = engine::Ref<engine::GameObject>(&item->gameObject());
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Scroll View/Grid");
}

void ViewFlag::Start() {
  PopupPanel::Start();
  _lstData = CFlagManager::GetInstance().GetFlagClientData();
  for (int i = 0; i < static_cast<int>(_lstData.size()); ++i) {
    // The first 20 cells are built at once so the window does not open empty; the rest are
    // staggered to spread the cost of cloning.
    if (i < 20)
      MakeCell(_lstData[static_cast<size_t>(i)]);
    else
      StartCoroutine(MakeCellLater(_lstData[static_cast<size_t>(i)], CellDelay(i)));
  }
}

// The row is taken by value so that the suspended coroutine owns a share of it; a reference
// parameter could dangle after the wait.
engine::Task ViewFlag::MakeCellLater(std::shared_ptr<FlagData> row, float delay) {
  co_await engine::WaitForSeconds{delay};
  MakeCell(row);
}

void ViewFlag::MakeCell(const std::shared_ptr<FlagData>& row) {
  if (!_objItem || !_grid) return;
  auto copy = engine::Object::Instantiate(_objItem, &_grid->transform());
  // Switched on explicitly, so the template itself can stay inactive in the layout.
  copy->SetActive(true);
  if (auto cell = copy->GetComponent<ViewFlagItem>()) {
    cell->Init(row);
    engine::Ref<ViewFlag> self(this);
    cell->OnClick = [self](const std::shared_ptr<FlagData>& chosen) {
      if (self) self->Choose(chosen);
    };
  }
  _grid->AddChild(copy->transform());
}

void ViewFlag::Choose(const std::shared_ptr<FlagData>& row) {
  ViewSureOption::ShowSureOption(
      [row] {
        // The captured shared pointer keeps the row alive while the dialog is open, since
        // UpdateFlag gets only a raw pointer. The window closes only when the update reports
        // success; otherwise it stays open for another choice.
        CFlagManager::GetInstance().UpdateFlag(row.get(), [](bool done) {
          if (done) CloseView();
        });
      },
      [] {}, LanguageString::GetLang("setting_ui_015"), LanguageString::GetLang("setting_ui_014"), "", "");
}
