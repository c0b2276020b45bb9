/*
 * Draws one defending place and turns a tap into a hint or the hero picker. Init only stores the
 * data and Refresh draws it: enabling the slot calls Refresh, but a slot that is already enabled
 * needs the call after Init.
 */
#include "city/ViewDefendWallHeroItem.h"

#include "city/ViewCityWallDefendHero.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

void ViewDefendWallHeroItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_select = transform().Find("Select");
  m_icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Select/Spr_Head");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Select/Lab_Name");
  m_add = transform().Find("Add");
  m_loak = transform().Find("Lock");
  m_itemBtn = gameObject().GetComponent<widgets::UIButton>();
  if (m_itemBtn) m_itemBtn->onClick.Add(this, &ViewDefendWallHeroItem::ItemOnClick);
}

void ViewDefendWallHeroItem::Init(const std::shared_ptr<common::ClientUserHero>& hero, int index,
                                  bool unlocked) {
  m_heroID = hero ? hero->record.heroid() : 0;
  m_index = index;
  unLock = unlocked;
  // From here on the row, not the id, decides the look: a hero whose id has no row is drawn like
  // an empty slot.
  m_characterData = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, m_heroID);
}

void ViewDefendWallHeroItem::Refresh() {
  if (m_characterData) {
    if (m_icon) m_icon->SetSpriteName(m_characterData->icon);
    if (m_nameLabel) m_nameLabel->SetText(LanguageString::GetLang(m_characterData->name));
  }
  // The three conditions exclude each other, so one mark shows at a time: a locked slot that has a
  // hero row shows just the lock.
  if (m_select) m_select->gameObject().SetActive(m_characterData && unLock);
  if (m_add) m_add->gameObject().SetActive(!m_characterData && unLock);
  if (m_loak) m_loak->gameObject().SetActive(!unLock);
}

void ViewDefendWallHeroItem::ItemOnClick() {
  if (!unLock) {
    UIManager::AddRedHudText("wall_003");
    return;
  }
  if (auto window = ViewCityWallDefendHero::Instance()) window->OpenSelectHero();
}
