// Small setters the mail windows share: a label's text, a sprite's name and a child's widget,
// each doing nothing when the widget is missing from the template.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/CharacterTables.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

namespace mailui {

inline void SetText(const engine::Ref<widgets::UILabel>& label, std::string_view text) {
  if (label) label->SetText(text);
}
inline void SetSprite(const engine::Ref<widgets::UISprite>& sprite, std::string_view name) {
  if (sprite) sprite->SetSpriteName(name);
}
template <class T>
void SetActive(const engine::Ref<T>& widget, bool on) {
  if (widget) widget->gameObject().SetActive(on);
}
// The label of a child row by its path, or absent.
inline engine::Ref<widgets::UILabel> LabelAt(const engine::Transform* root, std::string_view path) {
  return TsTools::FindChildCom<widgets::UILabel>(root, path);
}
inline void SetTextAt(const engine::Transform* root, std::string_view path, std::string_view text) {
  SetText(LabelAt(root, path), text);
}
inline void SetSpriteAt(const engine::Transform* root, std::string_view path, std::string_view name) {
  SetSprite(TsTools::FindChildCom<widgets::UISprite>(root, path), name);
}
// The icon of the hero's row, or empty without a row.
inline std::string HeroIcon(int heroId) {
  const auto row = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, heroId);
  return row ? row->icon : std::string();
}
// The soldier (or trap) row of an army id, or absent.
inline std::shared_ptr<SoldierClientData> SoldierRow(int armyId) {
  return TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, armyId);
}
inline void ResetScroll(const engine::Ref<widgets::UIProgressBar>& bar) {
  if (bar) bar->SetValue(0.0f);
}

}  // namespace mailui
