#include "battle/ViewGetPathInLevel.h"

#include "core/GlobalData.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "hero/HeroTipsHooks.h"
#include "hero/ViewHeroDetail.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"

namespace {

std::vector<int> StageIds(std::string_view list) {
  std::vector<int> ids;
  if (list.empty()) return ids;
  for (const std::string_view part : SplitListText(list, '|')) {
    int id = 0;
    if (ListPieceIntOrSkip(part, "drop_level", id)) ids.push_back(id);
  }
  return ids;
}

// Shows or hides the windows a stage preview covers.
void ShowCovered(bool show) {
  ViewHeroDetail::TogShow(show);
  if (const auto& tog = HeroTipsHooks::Current().TogShowTrophieTips) tog(show);
}

}  // namespace

void ViewGetPathInLevelItem::Awake() {
  _labStage = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Stage");
  _btn = gameObject().GetComponent<widgets::UIButton>();
  if (_btn) _btn->onClick.Add(this, &ViewGetPathInLevelItem::OnClickItem);
}

void ViewGetPathInLevelItem::Init(int stageId, bool boss) {
  StageId = stageId;
  IsBoss = boss;
  if (_labStage) _labStage->SetText(std::to_string(stageId));
}

void ViewGetPathInLevelItem::OnClickItem() {
  const auto& preview = StagePreviewHooks::Current().ShowStagePreview;
  if (!preview) return;
  ShowCovered(false);
  preview(StageId, IsBoss, [] { ShowCovered(true); });
}

std::pair<std::vector<int>, std::vector<int>> ViewGetPathInLevel::DropStages(const std::string& dropLevel) {
  const auto lists = dropLevel.empty() ? std::vector<std::string_view>() : SplitListText(dropLevel, ',');
  return {lists.empty() ? std::vector<int>() : StageIds(lists[0]),
          lists.size() < 2 ? std::vector<int>() : StageIds(lists[1])};
}

void ViewGetPathInLevel::Awake() {
  _tsNormal = transform().Find("Normal");
  _tsBoss = transform().Find("Boss");
  _gridNormal = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Normal/Grid");
  _gridBoss = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Boss/Grid");
  _item = TsTools::FindChildCom<ViewGetPathInLevelItem>(&transform(), "ViewGetPathInLevelItem");
  _labNoPath = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_NoPath");
  if (_item) _item->gameObject().SetActive(false);
}

void ViewGetPathInLevel::Init(const std::shared_ptr<ItemClientData>& row) {
  GlobalData::DestroyItemList(m_links);
  const auto [normal, boss] = DropStages(row ? row->drop_level : std::string());
  const bool none = normal.empty() && boss.empty();
  if (_tsNormal) _tsNormal->gameObject().SetActive(!none);
  if (_tsBoss) _tsBoss->gameObject().SetActive(!none);
  if (_labNoPath) {
    _labNoPath->gameObject().SetActive(none);
    _labNoPath->SetText(none ? LanguageString::GetLang("YXui_016") : "");
  }
  auto fill = [this](const engine::Ref<widgets::UIGrid>& grid, const std::vector<int>& stages, bool isBoss) {
    if (!grid || !_item) return;
    for (int stage : stages) {
      auto copy = GlobalData::CloneItem(&grid->transform(), &_item->transform());
      if (!copy) continue;
      m_links.push_back(copy);
      copy->gameObject().SetActive(true);
      if (auto link = copy->gameObject().GetComponent<ViewGetPathInLevelItem>()) link->Init(stage, isBoss);
    }
    grid->Reposition();
  };
  fill(_gridNormal, normal, false);
  fill(_gridBoss, boss, true);
}
