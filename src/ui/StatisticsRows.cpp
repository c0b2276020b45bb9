/*
 * Fills cloned key-and-value rows and hero heads. A text row looks up each label at the first
 * write to it, while a hero head finds its sprites in Awake and draws them once in Start from what
 * Init stored, so Init has to run before Start for its data to show.
 */
#include "ui/StatisticsRows.h"

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "ui/TsTools.h"

widgets::UILabel* StatisticsGridContent::Label(engine::Ref<widgets::UILabel>& label, const char* name) {
  // A label that was not found is looked for again on the next call; until then the setters do
  // nothing.
  if (!label)
    if (auto t = transform().Find(name)) label = t->gameObject().GetComponent<widgets::UILabel>();
  return label.Get();
}

void StatisticsGridContent::SetKey(const std::string& text) {
  if (auto* label = Label(_labKey, "Lab_Key")) label->SetText(text);
}

void StatisticsGridContent::SetValue(const std::string& text) {
  if (auto* label = Label(_labValue, "Lab_Value")) label->SetText(text);
}

void StatisticsGridContent::SetColor(const widgets::Color& color) {
  if (auto* label = Label(_labValue, "Lab_Value")) label->SetColor(color);
}

void StatisticsGridContent::SetKeyColor(const widgets::Color& color) {
  if (auto* label = Label(_labKey, "Lab_Key")) label->SetColor(color);
}

void StatisticsHeroContent::Init(const common::UserHero& battleHero) {
  DataHero = battleHero;
  ClientData =
      TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, battleHero.heroid());
}

void StatisticsHeroContent::Awake() {
  auto find = [this](engine::Ref<widgets::UISprite>& sprite, const char* name) {
    // A sprite that is already assigned is kept.
    if (!sprite) sprite = TsTools::FindDeepCom<widgets::UISprite>(&transform(), name);
  };
  find(SprPhotoIcon, "Spr_Head");
  find(Spr_RankBg, "Spr_RankBg");
  find(Spr_RankLevel, "Spr_RankLevel");
  find(Spr_Quality, "Spr_Quality");
}

void StatisticsHeroContent::Start() {
  // Without a table row nothing is drawn, quality and rank included; with the row but no hero,
  // only the icon is set.
  if (!ClientData) return;
  if (SprPhotoIcon) SprPhotoIcon->SetSpriteName(ClientData->icon);
  if (!DataHero) return;
  // Quality 3 picks the sprite "hero_3"; rank 2 picks "2".
  if (Spr_Quality) Spr_Quality->SetSpriteName("hero_" + std::to_string(DataHero->quality()));
  if (Spr_RankLevel) Spr_RankLevel->SetSpriteName(std::to_string(DataHero->rank()));
}

engine::Ref<StatisticsGridContent> StatisticsGridContent::AddRow(
    engine::Transform* grid, const engine::Ref<StatisticsGridContent>& templateRow, const std::string& key) {
  if (!templateRow || !grid) return {};
  auto copy = GlobalData::CloneItem(grid, &templateRow->transform());
  if (!copy) return {};
  // The copy is switched on explicitly, so the template itself can stay hidden.
  copy->gameObject().SetActive(true);
  auto row = copy->gameObject().GetComponent<StatisticsGridContent>();
  if (row) row->SetKey(LanguageString::GetLang(key));
  return row;
}
