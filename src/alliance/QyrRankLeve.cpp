/*
 * Builds one row for each entry of the rank privilege table whenever the window is enabled, and
 * destroys the rows when it is disabled. Awake finds the grid and the row template that OnEnable
 * clones; each clone's cell looks up its own widgets before it is filled.
 */
#include "alliance/QyrRankLeve.h"

#include <glm/vec3.hpp>
#include <string>
#include <utility>

#include "alliance/AllianceWindowTools.h"
#include "core/GlobalData.h"
#include "data/AllianceTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {

constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_ViewQyrRankLeve;

}  // namespace

// Called from both Awake and OnEnable. The flag makes later calls return at once; otherwise an
// Awake that came after the fill would hide the stars again.
void QyrRankLeveCell::Find() {
  if (std::exchange(m_found, true)) return;
  Lab_AlianceName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Ranck_name");
  for (std::size_t i = 0; i < Spr_Star.size(); ++i) {
    Spr_Star[i] = TsTools::FindChildCom<widgets::UISprite>(&transform(), std::to_string(i + 1));
    if (Spr_Star[i]) Spr_Star[i]->gameObject().SetActive(false);
  }
}

engine::Ref<QyrRankLeve> QyrRankLeve::ShowRankLeve() {
  const auto& registry = UINodeManager::Instance();
  return registry ? registry->ShowUINodes<QyrRankLeve>(kId, alliancewindows::CenterAnchor(), 5.0f)
                  : engine::Ref<QyrRankLeve>();
}

void QyrRankLeve::Awake() {
  m_gridTr = transform().Find("ScrollView/Grid");
  m_AlianceItemCopy = transform().Find("Templates/RankItem");
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(&transform(), "ScrollView");
}

// Clears m_rows first, so enabling twice does not double the rows.
void QyrRankLeve::OnEnable() {
  GlobalData::DestroyItemList(m_rows);
  if (!m_gridTr || !m_AlianceItemCopy) return;
  const float h = alliancewindows::ColliderHeight(*m_AlianceItemCopy);
  int i = 0;
  for (const auto& row : TableTool<LeagueRankData>::GetTableData(TableType::LeagueRankData)) {
    auto copy = GlobalData::CloneItem(m_gridTr.Get(), m_AlianceItemCopy.Get());
    if (!copy) continue;
    // Rows stack downwards by the template's collider height: with a height of 80 they sit at 0,
    // -80 and -160. The counter moves only for a clone that was made, so a failed one leaves no
    // gap.
    copy->SetLocalPosition(glm::vec3(0.0f, -static_cast<float>(i++) * h, 0.0f));
    copy->gameObject().SetActive(true);
    m_rows.push_back(copy);
    const auto cell = copy->gameObject().GetComponent<QyrRankLeveCell>();
    if (!cell) continue;
    cell->Find();
    if (cell->Lab_AlianceName) cell->Lab_AlianceName->SetText(LanguageString::GetLang(row->desc));
    // A star shows only for the value 1: the values 0, 0, 0, 1, 1 light the fourth and fifth
    // stars.
    const int held[] = {row->rank1, row->rank2, row->rank3, row->rank4, row->rank5};
    for (std::size_t k = 0; k < cell->Spr_Star.size(); ++k)
      if (cell->Spr_Star[k]) cell->Spr_Star[k]->gameObject().SetActive(held[k] == 1);
  }
  if (m_ScrollView) m_ScrollView->ResetPosition();
}

void QyrRankLeve::OnDisable() {
  GlobalData::DestroyItemList(m_rows);
}

void QyrRankLeve::Close() {
  PopupPanel::Close();
  alliancewindows::Hide(kId);
}
