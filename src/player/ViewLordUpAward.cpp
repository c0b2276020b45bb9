/*
 * Fills the level announcement from two neighbouring LordData rows, that of the commander's
 * present level and the one below it. The static methods open and close the window through
 * UINodeManager. Awake finds the widgets and sets the template line aside, OnEnable clones it once
 * per entry, and OnDisable destroys the clones, so the lines are made afresh for each showing.
 */
#include "player/ViewLordUpAward.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CUserGeneralManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

void ViewLordUpAward::ShowViewLordUpAward() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewLordUpAward>(UIMANAGE_MUTEX::UIMANAGE_ViewLordUpAward,
                                                       ui ? ui->CenterAnchor() : nullptr, 5.0f);
  // Without a commander record there is nothing to announce.
  if (window && !CUserGeneralManage::UserGeneral()) CloseViewLordUpAward();
}

void ViewLordUpAward::CloseViewLordUpAward() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewLordUpAward, 5.0f);
}

void ViewLordUpAward::Awake() {
  labLevel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Top/LevelLabel");
  grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/Grid");
  // The first child serves only as a pattern. It is hidden so that it does not appear as a line of
  // its own, and BuildLines switches its clones on.
  if (grid && grid->transform().childCount() > 0) {
    lineTemplate = grid->transform().GetChild(0);
    lineTemplate->gameObject().SetActive(false);
  }
}

void ViewLordUpAward::OnEnable() {
  BuildLines();
}

// Without this the lines of the last showing would still stand in the grid when OnEnable adds four
// more.
void ViewLordUpAward::OnDisable() {
  GlobalData::DestroyItemList(itemTrList);
}

void ViewLordUpAward::BuildLines() {
  dataList.clear();
  const auto& general = CUserGeneralManage::UserGeneral();
  if (!general) return;
  // Both rows are needed for the gains: at level 8 rows 7 and 8 are read, and talent points of 10
  // and 12 give "+2". If either is missing, the list stays empty and the level label is left as it
  // was.
  const auto before = TableTool<LordData>::GetTableDataRow(TableType::LordData, general->level() - 1);
  const auto after = TableTool<LordData>::GetTableDataRow(TableType::LordData, general->level());
  if (!before || !after) return;
  if (labLevel) labLevel->SetText(std::to_string(after->lv));
  // The order must match titleArr and IconArr, which are read with the same index. The outer two
  // entries are values of the new level, the middle two are differences.
  const std::string contents[count] = {
      StringUtils::Format("Lv.{0}", after->lv),
      StringUtils::Format("+{0}", after->talent_point - before->talent_point),
      StringUtils::Format("+{0}", after->power - before->power),
      StringUtils::Format("Lv.{0}", after->max_hero_lv),
  };
  for (int i = 0; i < count; ++i)
    dataList.push_back({IconArr[static_cast<std::size_t>(i)],
                        LanguageString::String(titleArr[static_cast<std::size_t>(i)]), contents[i]});
  if (!grid || !lineTemplate) return;
  for (const ItemData& data : dataList) {
    auto line = GlobalData::CloneItem(&grid->transform(), lineTemplate.Get());
    if (!line) continue;
    line->gameObject().SetActive(true);
    if (auto icon = TsTools::FindChildCom<widgets::UISprite>(line, "IconSprite"))
      icon->SetSpriteName(data.icon);
    if (auto title = TsTools::FindChildCom<widgets::UILabel>(line, "TitleLabel")) title->SetText(data.title);
    if (auto content = TsTools::FindChildCom<widgets::UILabel>(line, "ContentLabel"))
      content->SetText(data.content);
    itemTrList.push_back(line);
  }
  grid->Reposition();
}
