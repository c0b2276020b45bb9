/*
 * Builds and draws the rows that show a hero's legion skills. FillRows empties the table, clones a
 * template for each usable skill and hands the copy to Init, which stores the skill and works out
 * its value text once. RefreshUI then writes the stored state into the widgets. Without an
 * explicit update, drawing waits for the first OnEnable, so Init may come before or after the row
 * is enabled.
 */
#include "hero/ViewSkillMarchInfoItem.h"

#include <algorithm>

#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "ui/TsTools.h"

namespace {
constexpr int kWholePercent = 100;
constexpr int kDecimalPercent = 10000;

std::shared_ptr<EffectBuffData> EffectRow(const LegionSkillClientData& skillData) {
  if (skillData.buff_type == -1) return nullptr;
  return TableTool<EffectBuffData>::GetTableDataRow(TableType::EffectBuffData, skillData.buff_type);
}
}  // namespace

// The body runs once although RefreshUI calls it too; a second pass would add another click
// handler and report each tap twice.
void ViewSkillMarchInfoItem::Awake() {
  if (m_awake) return;
  m_awake = true;
  _icon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Icon");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _labDesc = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Desc");
  _tsLock = engine::Ref<engine::Transform>(transform().Find("Lock"));
  _btn = gameObject().GetComponent<widgets::UIButton>();
  if (_btn)
    _btn->onClick
        .Add([this] {
          // Copied before the call, so the callback may replace or clear onClickSkill while it
          // runs.
          const auto click = onClickSkill;
          if (click) click(_buffData, 0);
        })
        .Release();
}

void ViewSkillMarchInfoItem::OnEnable() {
  if (isEnable) return;
  // Nothing here sets it back, so it means "shown at least once": later enablings do not draw
  // again, but each later Init does.
  isEnable = true;
  RefreshUI();
}

int ViewSkillMarchInfoItem::ValueType(const LegionSkillClientData& skillData) {
  const auto effect = EffectRow(skillData);
  return effect ? effect->value_type : kWholePercent;
}

std::optional<std::string> ViewSkillMarchInfoItem::ValueText(int quality,
                                                             const LegionSkillClientData& skillData) {
  if (skillData.buff_value.empty()) return std::string();
  const auto values = SplitListText(skillData.buff_value, '|');
  const int count = static_cast<int>(values.size());
  // Quality counts from 1, the list from 0. With "500|1000|1500", quality 2 gives place 1 and the
  // value 1000, quality 9 is clamped to 3 and gives 1500, and quality 0 gives 500.
  const int place = std::clamp(quality, 1, count) - 1;
  int value = 0;
  if (!ListPieceIntOrSkip(values[static_cast<std::size_t>(place)], "legion_skill_client.buff_value", value))
    return std::nullopt;
  switch (ValueType(skillData)) {
    // Integer division drops the fraction, so 1250 gives "12%"; the decimal case below works in
    // floats and gets 12.5 from the same 1250.
    case kWholePercent: return std::to_string(value / 100) + "%";
    case kDecimalPercent: return text::ToString(static_cast<float>(value) * 100.0f / 10000.0f) + "%";
    default: return std::to_string(value);
  }
}

std::vector<int> ViewSkillMarchInfoItem::SkillIds(common::ClientUserHero& hero) {
  const auto& row = hero.ClientData();
  if (!row) return {-1, -1, -1, -1};
  return {row->corpsSkillType1, row->corpsSkillType2, row->corpsSkillType3, row->corpsSkillType4};
}

std::vector<engine::Ref<ViewSkillMarchInfoItem>> ViewSkillMarchInfoItem::FillRows(
    common::ClientUserHero& hero, engine::Transform& table, engine::Transform* big,
    engine::Transform* small) {
  // The removal is deferred, so a child left under the table would still be counted and the loop
  // would never end; SetParent(nullptr) is what lowers childCount.
  while (table.childCount() > 0) {
    auto child = table.GetChild(table.childCount() - 1);
    child->SetParent(nullptr);  // out of the layout before its deferred removal
    engine::Object::Destroy(&child->gameObject());
  }
  auto layout = table.gameObject().GetComponent<widgets::UITable>();
  if (layout) layout->Reposition();
  std::vector<engine::Ref<ViewSkillMarchInfoItem>> rows;
  const auto ids = SkillIds(hero);
  const bool hasRank = static_cast<bool>(hero.RankData());
  for (int number = 1; number <= 4; ++number) {
    const int unlock = UserHeroManager::GetUnLockRank(number - 1);
    // Reaching the unlock rank is enough: with an unlock rank of 3, rank 2 is locked and rank 3 is
    // open. Without rank data every skill is locked.
    const bool locked = !hasRank || hero.record.rank() < unlock;
    const int id = ids[static_cast<std::size_t>(number - 1)];
    // Skipped skills leave no gap, so an index into rows is not a skill number: without a second
    // skill, the third one lands at rows[1].
    if (id < 0) continue;
    auto skill = TableTool<LegionSkillClientData>::GetTableDataRow(TableType::LegionSkillData, id);
    engine::Transform* source = number == 1 ? big : small;
    if (!skill || !source) continue;
    auto copy = GlobalData::CloneItem(&table, source);
    auto item = copy ? copy->gameObject().GetComponent<ViewSkillMarchInfoItem>()
                     : engine::Ref<ViewSkillMarchInfoItem>();
    if (!item) continue;
    copy->gameObject().SetActive(true);
    // With update false, a copy that is already enabled is drawn here through isEnable, and one
    // still hidden is drawn by its first OnEnable.
    item->Init(hero.record.quality(), unlock, skill, locked, false);
    item->onClickSkill = nullptr;
    rows.push_back(item);
  }
  if (layout) layout->Reposition();
  return rows;
}

void ViewSkillMarchInfoItem::Init(int quality, int unlockRank,
                                  std::shared_ptr<LegionSkillClientData> skillData, bool isLock,
                                  bool update) {
  LegionSkillData = std::move(skillData);
  QualityLev = quality;
  IsLock = isLock;
  UnLockRank = unlockRank;
  _buffData = LegionSkillData ? EffectRow(*LegionSkillData) : nullptr;
  _rankValue = LegionSkillData ? ValueText(quality, *LegionSkillData).value_or(std::string()) : std::string();
  if (update || isEnable) RefreshUI();
}

void ViewSkillMarchInfoItem::RefreshUI() {
  // Init can ask for a draw before the engine has called Awake; the widget fields would then be
  // empty and nothing would be written.
  Awake();
  if (LegionSkillData) {
    if (_labName) _labName->SetText(LanguageString::GetLang(LegionSkillData->name));
    if (_labDesc) _labDesc->SetText(LanguageString::GetLang(LegionSkillData->des) + "\t+" + _rankValue);
    if (_icon) _icon->SetSpriteName(LegionSkillData->icon);
  } else {
    if (_labName) _labName->SetText("");
    if (_labDesc) _labDesc->SetText("");
  }
  if (_tsLock) _tsLock->gameObject().SetActive(IsLock);
}

std::string ViewSkillMarchInfoItem::Name() const {
  return _labName ? _labName->text() : std::string();
}

std::string ViewSkillMarchInfoItem::Desc() const {
  return _labDesc ? _labDesc->text() : std::string();
}
