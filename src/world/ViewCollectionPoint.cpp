/*
 * Shows a resource tile and lets the player gather, recall, scout or attack there. Init fills the
 * labels from the point and its table row, then picks one of three button groups by comparing the
 * tile's owner with the user. While the own gather is shown, FixedUpdate recomputes its progress
 * from the server clock, with no running total kept between ticks. Gathering and attacking share
 * one path through the troop window, told apart by m_emCropsType, which must be set before that
 * path starts.
 */
#include "world/ViewCollectionPoint.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/GameQueries.h"
#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "march/CMarchManage.h"
#include "march/MapManager.h"
#include "march/ViewMarchQue.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewScout.h"
#include "platform/engine/Debug.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr float kRemoveTime = 5.0f;
// Indexed by the row's res_type, 0 to 5, just like resIconArr, so the two arrays must keep the
// same order and length.
constexpr std::array<const char*, 6> kNameKeys{"TYgjc_005", "TYgjc_002", "TYgjc_003",
                                               "TYgjc_004", "TYgjc_006", "TYgjc_007"};

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Needs the registry to open anything; Init runs only when a window was actually returned.
void ViewCollectionPoint::ShowCollectionPoint(const world::PointInfo& point) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  if (auto window = registry->ShowUINodes<ViewCollectionPoint>(
          UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewCollectionPoint, ui ? ui->CenterAnchor() : nullptr, kRemoveTime))
    window->Init(point);
}

void ViewCollectionPoint::CloseViewCollectionPoint() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewCollectionPoint, kRemoveTime);
}

void ViewCollectionPoint::Awake() {
  ViewWorldPointBase::Awake();
  const engine::Transform* root = &transform();
  m_des1Label = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/Des/Des1");
  m_count1Label = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/Des/Count1Label");
  m_des2Label = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/Des/Des2");
  m_targetLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/Des/TagetLabel");
  m_resDesIcon = TsTools::FindChildCom<widgets::UISprite>(root, "InfoPanel/Des/ResIcon");
  m_collectionSlider = TsTools::FindChildCom<widgets::UISlider>(root, "Collectioning/CollectionSlider");
  m_lastTimeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Collectioning/CollectionSlider/LastTime");
  m_tipsPanel = transform().Find("TipsPanel");
  m_tipsTitle = TsTools::FindChildCom<widgets::UILabel>(root, "TipsPanel/Tag_Tittle");
  m_tipsContent = TsTools::FindChildCom<widgets::UILabel>(root, "TipsPanel/Lab_Content");
  // The order is fixed by ShowType, which uses the position as its type: 0 free tile, 1 own
  // gather, 2 another player's gather.
  typeTrList = {transform().Find("Collection"), transform().Find("Collectioning"),
                transform().Find("OtherPlayer")};
  auto bind = [this, root](const char* path, void (ViewCollectionPoint::*method)()) {
    if (auto button = TsTools::FindChildCom<widgets::UIButton>(root, path)) button->onClick.Add(this, method);
  };
  bind("InfoPanel/InfoBtn", &ViewCollectionPoint::ShowTips);
  bind("OtherPlayer/PlayerInfoBtn", &ViewCollectionPoint::ShowTips);
  bind("TipsPanel/Btn_Close", &ViewCollectionPoint::HideTips);
  bind("TipsPanel/SureBtn", &ViewCollectionPoint::HideTips);
  bind("Collection/CollectionBtn", &ViewCollectionPoint::GatherOnClick);
  bind("OtherPlayer/ScoutBtn", &ViewCollectionPoint::ScoutOnClick);
  bind("OtherPlayer/AttackBtn", &ViewCollectionPoint::AttackOnClick);
  bind("Collectioning/GoBackBtn", &ViewCollectionPoint::RecallOnClick);
}

void ViewCollectionPoint::Init(const world::PointInfo& point) {
  ViewWorldPointBase::Init(point);
  m_resTileClientData =
      TableTool<ResTileClientData>::GetTableDataRow(TableType::ResTileClient, point.itemid());
  // An itemid without a table row ends here, so the labels, showType and the visible group stay as
  // they were.
  if (!m_resTileClientData) return;
  const auto& row = *m_resTileClientData;
  m_resType = static_cast<ResourceType>(row.res_type);
  // Guards both array lookups below. A res_type of 6 or -1 leaves out the kind's name and icon,
  // while the level, amount and owner are still filled in.
  const bool known = row.res_type >= 0 && row.res_type < static_cast<int>(kNameKeys.size());
  if (known) SetText(m_des1Label, LanguageString::String(kNameKeys[static_cast<std::size_t>(row.res_type)]));
  if (m_resIcon) m_resIcon->SetSpriteName(row.icon);
  SetText(m_nameLabel, LanguageString::String(row.name) + " LV" + std::to_string(point.level()));
  if (known && m_resDesIcon) m_resDesIcon->SetSpriteName(resIconArr[static_cast<std::size_t>(row.res_type)]);
  SetText(m_count1Label, std::to_string(point.amount()));
  SetText(m_des2Label, LanguageString::String("TS_tip_004"));
  // An owner id of 0 or less means that nobody holds the tile, so a fixed text stands in for the
  // owner's name.
  SetText(m_targetLabel, point.owneruid() <= 0 ? "[FE0000FF]" + LanguageString::GetLang("TS_tip_020")
                                               : "[EAA21AFF]" + point.name());
  std::string tips;
  std::stringstream pieces(row.description);
  // The description holds language keys separated by bars. "a|b" gives the text of a, a line
  // break, the text of b and another line break; an empty description gives no text.
  for (std::string piece; std::getline(pieces, piece, '|');) tips += LanguageString::String(piece) + "\n";
  SetText(m_tipsContent, tips);
  SetText(m_tipsTitle, LanguageString::String("DDTres_des_00"));
  const auto user = GameQueries::User();
  // With user 7, owner 7 gives type 1, owner 9 gives 2 and owner 0 gives 0. Without a known user
  // an owned tile counts as another player's.
  ShowType(user && point.owneruid() == *user ? 1 : point.owneruid() > 0 ? 2 : 0);
}

// Remembers the type as well as switching the groups, because FixedUpdate works only while
// showType is 1.
void ViewCollectionPoint::ShowType(int type) {
  showType = type;
  for (std::size_t i = 0; i < typeTrList.size(); ++i)
    if (typeTrList[i]) typeTrList[i]->gameObject().SetActive(static_cast<int>(i) == type);
}

// Works from its arguments alone. With a speed of 3600, a load of 500, an amount of 300 and 100
// seconds elapsed, one unit comes in per second: 100 are gathered, the load would be full in 400
// seconds and the tile empty in 200, so 200 seconds are left.
ViewCollectionPoint::Progress ViewCollectionPoint::GatherProgress(const world::PointInfo& point,
                                                                  double elapsedSeconds) {
  Progress progress;
  // The speed is per hour, the elapsed time in seconds.
  const double perSecond = static_cast<double>(point.gatherspeed()) / 3600.0;
  if (perSecond <= 0.0) return progress;  // nothing is gathered, no end to count to
  progress.gathered = static_cast<int64_t>(elapsedSeconds * perSecond);
  // Neither more than the army can carry nor more than the tile holds, so the amount shown as
  // remaining does not fall below zero.
  progress.gathered = std::min({progress.gathered, point.armyload(), point.amount()});
  const auto left = [&](int64_t total) {
    // The cast cuts off the fraction: 0.9 seconds left becomes 0, and well past the end the result
    // is negative. FixedUpdate treats both as finished.
    return static_cast<int64_t>(static_cast<float>(static_cast<double>(total) / perSecond) - elapsedSeconds);
  };
  // The gather ends at whichever comes first, a full load or an empty tile.
  progress.timeLeft = std::min(left(point.armyload()), left(point.amount()));
  return progress;
}

void ViewCollectionPoint::FixedUpdate() {
  if (showType != 1) return;
  const auto user = GameQueries::User();
  // The owner is checked again on each tick, since the progress is only meaningful for the user's
  // own gather.
  if (!user || m_pointInfo.owneruid() != *user) return;
  // Measured against the server's time rather than the device clock, so a wrong local clock does
  // not shift the progress.
  const double elapsed =
      (GlobalData::GetServerDateTime() - TimeUtil::ConverIntToDateTime(m_pointInfo.gatherstarttime()))
          .TotalSeconds();
  const Progress progress = GatherProgress(m_pointInfo, elapsed);
  // Without a gathering speed nothing is gathered and no time is left to show; the recall stays.
  const bool counting = m_pointInfo.gatherspeed() > 0;
  // Switching to type 0 also stops this work, as the next tick returns at the first test. The
  // speed must be tested too: with none, timeLeft stays 0 and would look like the end.
  if (counting && progress.timeLeft < 1) {
    ShowType(0);
    return;
  }
  // The slider shows the share of the load, so 100 of 500 is 0.2. A load of 0 gives an empty
  // slider instead of a division by zero.
  if (m_collectionSlider)
    m_collectionSlider->Set(m_pointInfo.armyload() > 0 ? static_cast<float>(progress.gathered) /
                                                             static_cast<float>(m_pointInfo.armyload())
                                                       : 0.0f,
                            false);
  SetText(m_count1Label, std::to_string(m_pointInfo.amount() - progress.gathered));
  if (!m_lastTimeLabel) return;
  // Created on the first tick that needs it and then kept, so the blending of the label carries on
  // from tick to tick.
  if (!changeContentAlpha) changeContentAlpha = std::make_unique<ChangeContentAlpha>();
  int parity = 0;
  m_lastTimeLabel->SetAlpha(changeContentAlpha->ClaculateKeyValue(parity));
  const bool odd = parity % 2 != 0;
  // One label alternates between two texts: odd parity shows gathered and load, such as "100/500",
  // even parity the time left. Without a speed the first text stays.
  if (odd || !counting)
    m_lastTimeLabel->SetText(LanguageString::String("XJGL_ui_003") + ":" + std::to_string(progress.gathered) +
                             "/" + std::to_string(m_pointInfo.armyload()));
  else
    m_lastTimeLabel->SetText(LanguageString::String("XJGL_ui_004") +
                             TimeTransition::GetTime(progress.timeLeft));
  oldCount = parity;
}

// The callers set m_emCropsType beforehand. It is read here to open the window and again in
// OnClickMarch when the troops are sent.
void ViewCollectionPoint::OpenMarchTroops() {
  if (CMarchManage::IsMarchUpperLimit()) {
    ViewSureOption::ShowSureOption([] {}, [] {}, LanguageString::GetLang("TS_tip_011"));
    return;
  }
  // Each open sets the order, the target and the callback again: the send window is shared with
  // every other opener.
  auto window = ViewMarchTroops::ShowMarchTroops(m_emCropsType, m_pointInfo.x(), m_pointInfo.y());
  if (!window) return;
  engine::Ref<ViewCollectionPoint> self(this);
  window->onClickMarch = [self](const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                                float speed) {
    // The troop window can outlive this one, so the reference is tested before the call.
    if (self) self->OnClickMarch(armys, heros, speed);
  };
}

void ViewCollectionPoint::GatherOnClick() {
  // Must come before OpenMarchTroops, or the window would open for the order of the previous
  // click.
  m_emCropsType = EmCropsType::GATHER;
  OpenMarchTroops();
  Close();
}

void ViewCollectionPoint::AttackOnClick() {
  m_emCropsType = EmCropsType::ATTACK_NPC_CITY;
  OpenMarchTroops();
}

void ViewCollectionPoint::OnClickMarch(const std::vector<common::ArmyInfo>& armys,
                                       const std::vector<int>& heros, float) {
  common::Position position;
  position.set_x(m_pointInfo.x());
  position.set_y(m_pointInfo.y());
  // The type, or -1 without a table row, and the amount are copied before sending, so the report
  // needs nothing from this window. The load count, by contrast, is read when the callback runs.
  const int resType = m_resTileClientData ? m_resTileClientData->res_type : -1;
  const int64_t amount = m_pointInfo.amount();
  MapManager::DispatchTroops(
      m_emCropsType, &position, armys, heros, -1, m_pointInfo.owneruid(), [resType, amount] {
        BIManager::GetInstance().DoAction(COLLECTIONRES(resType, ViewMarchTroops::loadCount(), amount));
      });
}

void ViewCollectionPoint::ScoutOnClick() {
  ViewScout::ShowViewScout(m_pointInfo);
  Close();
}

void ViewCollectionPoint::RecallOnClick() {
  const auto queue = ViewMarchQue::Instance();
  // Looked up at the time of the click by owner and position. Null covers both a missing queue and
  // a queue without such a march; either way the window stays open.
  const world::UserMarchInfo* march =
      queue ? queue->GetMarchInfo(m_pointInfo.owneruid(), m_pointInfo.x(), m_pointInfo.y()) : nullptr;
  if (!march) {
    engine::Debug::Log("user march info 为空");
    return;
  }
  world::ChangeMarchReq req;
  req.set_marchid(march->marchinfo().marchid());
  CMarchManage::SendReturnHome(req, march->marchinfo(), nullptr);
  Close();
}

void ViewCollectionPoint::ShowTips() {
  if (m_tipsPanel) m_tipsPanel->gameObject().SetActive(true);
}

void ViewCollectionPoint::HideTips() {
  if (m_tipsPanel) m_tipsPanel->gameObject().SetActive(false);
}
