/*
 * Shows a list of heroes as rows with icon, quality and level. ShowView opens the window and hands
 * it the heroes through Init. Until Start has run, Init only stores them and Start builds the
 * rows; afterwards Init builds them itself, because OnDisable destroys the rows when the window is
 * hidden.
 */
#include "hero/ViewHeroLevelUp.h"

#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "hero/UserHeroExt.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

void HeroLevelUpItem::Awake() {
  _icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Icon");
  _quality = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Quality");
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Label");
}

void HeroLevelUpItem::Start() {
  // Without a hero or its client row, the row keeps the look of the template it was cloned from.
  if (!_heroData || !_heroData->ClientData()) return;
  if (_icon) _icon->SetSpriteName(_heroData->ClientData()->icon);
  if (_quality) _quality->SetSpriteName(_heroData->StrQuality());
  if (_labLev) _labLev->SetText(std::to_string(_heroData->record.level()));
}

engine::Ref<ViewHeroLevelUp> ViewHeroLevelUp::ShowView(const UserHeroList& info) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewHeroLevelUp>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroLevelUp,
                                                       ui ? ui->CenterAnchor() : nullptr, 5.0f, 0.0f, 0.0f);
  if (window) window->Init(info);
  return window;
}

void ViewHeroLevelUp::Init(const UserHeroList& info) {
  _lstHeroes = info;
  // A window kept hidden since an earlier push shows this push's heroes, not the earlier ones.
  if (m_started) BuildRows();
}

void ViewHeroLevelUp::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewHeroLevelUp, 5.0f);
}

void ViewHeroLevelUp::Awake() {
  _objLevelUpItem = transform().Find("HeroLevelUpItem");
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Grid");
}

void ViewHeroLevelUp::Start() {
  PopupPanel::Start();
  m_started = true;
  BuildRows();
}

void ViewHeroLevelUp::OnDisable() {
  GlobalData::DestroyItemList(m_rows);  // nothing of the list survives a hide
}

void ViewHeroLevelUp::BuildRows() {
  // Clearing first makes a second Init on a visible window replace the rows instead of adding to
  // them.
  GlobalData::DestroyItemList(m_rows);
  if (!_objLevelUpItem || !_grid) return;
  for (const HeroPtr& hero : _lstHeroes) {
    auto copy = GlobalData::CloneItem(&_grid->transform(), _objLevelUpItem.Get());
    // A failed clone costs only this hero's row; the others are still built.
    if (!copy) continue;
    m_rows.push_back(copy);
    copy->gameObject().SetActive(true);
    if (auto row = copy->gameObject().GetComponent<HeroLevelUpItem>()) row->Init(hero);
  }
  // One layout pass after the loop is enough, since the rows are all in the grid by then.
  _grid->Reposition();
}
