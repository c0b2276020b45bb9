/*
 * Fills a 2D label from a stage record and keeps it over a scene object. Init hands over the
 * record and the target, enabling the object looks up the table rows and writes them to the
 * widgets, and Update from then on only moves the label. Init has to come before the enabling that
 * should show the record, because RefreshUI without one changes nothing.
 */
#include "battle/LevelItemView.h"

#include "battle/LevelItem.h"
#include "core/StringUtils.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/UIFollowTarget.h"

LevelItemView::~LevelItemView() = default;

void LevelItemView::Awake() {
  tr = &transform();
  m_itemBtn = GetComponent<widgets::UIButton>();
  if (m_itemBtn) m_itemBtn->onClick.Add([this] { ItemOnClick(); }).Release();
  m_bossIcon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "IconSprite");
  m_levelLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "LevelLabel");
  m_startParent = transform().Find("StartParent");
  // The child order matters: RefreshUI ties each child's position in this list to a star count.
  if (m_startParent)
    for (int i = 0; i < m_startParent->childCount(); ++i) m_startList.push_back(m_startParent->GetChild(i));
}

void LevelItemView::Init(const response::UserPve& record, engine::Transform& target) {
  m_userPve = std::make_shared<response::UserPve>(record);
  m_target = &target;
}

// A missing level or chapter row ends the refresh early, so number, stars and icon keep what they
// showed before.
void LevelItemView::RefreshUI() {
  if (!m_userPve) return;
  m_pveLevelClientData =
      TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, m_userPve->levelid());
  if (!m_pveLevelClientData) return;
  const auto chapter = TableTool<PveChapterClientData>::GetTableDataRow(TableType::PveChapterClient,
                                                                        m_pveLevelClientData->map_id);
  if (!chapter) return;
  if (m_levelLabel)
    m_levelLabel->SetText(StringUtils::Format("{0}-{1}", chapter->index, m_pveLevelClientData->index));
  // Child i needs i + 1 stars: with 2 stars, children 0 and 1 are shown and child 2 is hidden.
  for (std::size_t i = 0; i < m_startList.size(); ++i)
    if (m_startList[i]) m_startList[i]->gameObject().SetActive(m_userPve->star() >= static_cast<int>(i) + 1);
  m_characterClientData = TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData,
                                                                           m_pveLevelClientData->boss_id);
  if (m_characterClientData && m_bossIcon) m_bossIcon->SetSpriteName(m_characterClientData->icon);
}

void LevelItemView::Update() {
  if (!m_target) return;
  pos = UIFollowTarget::UIToWorldPos(*m_target);
  transform().SetPosition(pos);
  auto local = transform().localPosition();
  // The world position is set afresh each frame before this, so the 10 local units never add up.
  local.y += 10.0f;
  transform().SetLocalPosition(local);
}

void LevelItemView::ItemOnClick() {
  if (m_userPve) LevelItem::PopStagePreview(m_userPve->levelid(), m_userPve.get());
}
