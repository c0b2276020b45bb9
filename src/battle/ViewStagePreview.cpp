/*
 * Shows one stage before the fight: its texts, boss model, stars, rewards or enemies, and how many
 * sweeps the player can pay for. ShowStagePreview is the way in; it gets the window, has Init load
 * the table rows and fill the shared copy map, and then has Refresh draw from both. While enabled,
 * changes to energy or to this stage's record recount the runs through EnergyChange. The go button
 * leads to ViewExpedHero, and the sweep buttons call hooks that may be unset.
 */
#include "battle/ViewStagePreview.h"

#include <algorithm>
#include <climits>

#include "battle/CPVEManage.h"
#include "battle/CopyData.h"
#include "battle/StageAwardPanel.h"
#include "battle/ViewExpedHero.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewShowHeroModel.h"
#include "ui/ViewSureOption.h"

namespace {
engine::Ref<ViewStagePreview>& InstanceSlot() {
  return ClientState<engine::Ref<ViewStagePreview>>();
}

// Without role data the energy counts as 0, so a stage that costs energy cannot be started.
int CurrentEnergy() {
  const auto& role = GlobalData::RoleData();
  return role ? static_cast<int>(role->Energy.actionenergy()) : 0;
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActive(const engine::Ref<engine::Transform>& tr, bool active) {
  if (tr) tr->gameObject().SetActive(active);
}
}  // namespace

engine::Ref<ViewStagePreview>& ViewStagePreview::Instance() {
  return InstanceSlot();
}

engine::Ref<ViewStagePreview> ViewStagePreview::ShowStagePreview(int levelId, const response::UserPve* record,
                                                                 float removeTime) {
  auto nodes = UINodeManager::Instance();
  if (!nodes) return {};
  auto ui = UIManager::Instance();
  auto preview = nodes->ShowUINodes<ViewStagePreview>(UIMANAGE_MUTEX::StagePreview,
                                                      ui ? ui->CenterAnchor() : nullptr, removeTime);
  if (!preview) return preview;
  // Init has to come first, since Refresh reads the rows and the copy map it sets up.
  preview->Init(levelId, record);
  preview->Refresh();
  return preview;
}

void ViewStagePreview::Awake() {
  Instance() = this;
  tr = &transform();
  auto* root = &transform();
  m_boxBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Preview/Btn_Box");
  m_box = transform().Find("Preview/Btn_Box/Box");
  m_box1 = transform().Find("Preview/Btn_Box/Box2");
  m_stageLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Preview/Top/StageLabel");
  m_stageNameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Preview/Top/StageNameLabel");
  m_energyCountLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Preview/Top/Energy/EnergyCount");
  m_leftTimeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Preview/Top/NumberOfDay/TitleLabel");
  m_chapterType = TsTools::FindChildCom<widgets::UISprite>(root, "Preview/Top/Spr_ChapterType");
  m_tag_Get = TsTools::FindChildCom<widgets::UILabel>(root, "Preview/TitleBG/Tag_Get");
  m_bossNameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Preview/BossInfo/Lab_BossName");
  m_bossInfoLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Preview/BossInfo/Lab_BossDesc");
  m_startParent = TsTools::FindChildCom<widgets::UIGrid>(root, "Preview/StartParent");
  if (auto stars = transform().Find("Preview/StartParent"))
    for (int i = 0; i < stars->childCount(); ++i) m_startTrList.push_back(stars->GetChild(i));
  _btnGo = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Go");
  m_stageAwardPanel = TsTools::FindChildCom<StageAwardPanel>(root, "Preview/StageAwardPanel");
  m_stageEnemyBattleArray =
      TsTools::FindChildCom<StageEnemyBattleArray>(root, "Preview/StageEnemyBattleArray");
  m_SaoDangFather = transform().Find("SaoDang");
  m_SaoDang = TsTools::FindChildCom<widgets::UILabel>(root, "SaoDang/StageNameLabel");
  m_OnceNum = TsTools::FindChildCom<widgets::UILabel>(root, "SaoDang/SaoDang_Once_Num");
  m_MoreNum = TsTools::FindChildCom<widgets::UILabel>(root, "SaoDang/SaoDang_More_Num");
  m_OnceBtn = TsTools::FindChildCom<widgets::UIButton>(root, "SaoDang/SaoDang_Once");
  m_MoresBtn = TsTools::FindChildCom<widgets::UIButton>(root, "SaoDang/SaoDang_More");
  if (m_boxBtn) m_boxBtn->onClick.Add([this] { BoxOnClick(); }).Release();
  if (_btnGo) _btnGo->onClick.Add([this] { GoOnClick(); }).Release();
  if (m_OnceBtn) m_OnceBtn->onClick.Add([this] { OnOnceBtnClick(); }).Release();
  if (m_MoresBtn) m_MoresBtn->onClick.Add([this] { OnMoresBtnBtnClick(); }).Release();
}

// The subscriptions last only while the preview is enabled; OnDisable resets both handles, so a
// hidden preview does not react to changes. The main option menu is hidden for the same span.
void ViewStagePreview::OnEnable() {
  m_energyChanged = GlobalData::onChgEnergy().Add([this] { EnergyChange(); });
  m_pveChanged = CPVEManage::UserPveChange().Add([this](int levelId) { UserPveChange(levelId); });
  if (auto menu = ViewMainOptionMenu::Instance()) menu->Show(false);
}

void ViewStagePreview::OnDisable() {
  m_energyChanged.Reset();
  m_pveChanged.Reset();
  if (auto menu = ViewMainOptionMenu::Instance()) menu->Show(true);
}

void ViewStagePreview::OnDestroy() {
  if (Instance().Get() == this) Instance() = {};
}

// A missing chapter row counts as not elite, which removes the limit on attempts.
bool ViewStagePreview::IsElite() const {
  return m_chapterClientData && m_chapterClientData->type == static_cast<int>(ChapterType::Elite);
}

int ViewStagePreview::ChallengeTimes() const {
  return m_userPve ? m_userPve->challengetimes() : 0;
}

// Whole runs only: 50 energy at 6 a run gives 8. A free stage yields INT_MAX, which also avoids
// dividing by 0, so a caller must cap the result before showing it, as EnergyChange does.
int ViewStagePreview::AffordableRuns() const {
  if (!m_levelClientData) return 0;
  if (m_levelClientData->energy <= 0) return INT_MAX;
  return CurrentEnergy() / m_levelClientData->energy;
}

void ViewStagePreview::Init(int levelId, const response::UserPve* record) {
  m_stageID = levelId;
  m_userPve = record ? std::make_shared<response::UserPve>(*record) : nullptr;
  m_levelClientData = TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, levelId);
  if (!m_levelClientData) return;
  // Refresh takes the enemy list from this shared map, so it must be set for the same stage before
  // drawing.
  Global::InitCopyMap(*m_levelClientData);
  m_bossData = TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData,
                                                                m_levelClientData->boss_id);
  m_chapterClientData = TableTool<PveChapterClientData>::GetTableDataRow(TableType::PveChapterClient,
                                                                         m_levelClientData->map_id);
  m_SaoDangNumber = AffordableRuns();
}

void ViewStagePreview::Refresh() {
  if (!m_levelClientData || !m_userPve) {
    engine::Debug::Log("LevelClientData is null");
    return;
  }
  // Read before EnergyChange, which needs the limit for the elite counts.
  m_maxTime = Global::getIntConstantConfigParam("pve_elite_number");
  EnergyChange();
  const int chapterIndex = m_chapterClientData ? m_chapterClientData->index : 0;
  // Chapter 3 with level index 4 reads 3-4; without a chapter row it is 0-4.
  SetText(m_stageLabel, StringUtils::Format("{0}-{1}", chapterIndex, m_levelClientData->index));
  SetText(m_stageNameLabel, LanguageString::String(m_levelClientData->name));
  SetText(m_energyCountLabel,
          StringUtils::Format(LanguageString::String("PVEui_000") + " {0}", m_levelClientData->energy));
  if (m_chapterType && m_chapterClientData)
    m_chapterType->SetSpriteName("spr_leveltype_" + std::to_string(m_chapterClientData->type));
  if (m_bossData) {
    SetText(m_bossInfoLabel, LanguageString::String(m_levelClientData->description));
    SetText(m_bossNameLabel, LanguageString::String(m_bossData->name));
  } else {
    SetText(m_bossInfoLabel, {});
    SetText(m_bossNameLabel, {});
  }
  int rewardId = 0;
  // The text must be one whole number to serve as the reward id; anything that fails to parse
  // becomes 0.
  if (ParseInvariantInt(m_levelClientData->drop_items, rewardId) != NumberParse::Ok) rewardId = 0;
  if (m_stageAwardPanel) m_stageAwardPanel->Init(rewardId);
  if (m_stageEnemyBattleArray)
    m_stageEnemyBattleArray->Init(m_levelClientData->boss_id, Global::CopyMapData().GetAllEnemyId());
  SetTagText();
  ShowBoss(StringUtils::StrToVec3(m_levelClientData->boss_offset), m_levelClientData->boss_scale);
  if (m_startParent) m_startParent->gameObject().SetActive(true);
  // Child i lights from i + 1 stars on: with 2 stars the first two children show and the third
  // fails 2 >= 3. The order of the children under StartParent is therefore the order of the stars.
  for (std::size_t i = 0; i < m_startTrList.size(); ++i)
    SetActive(m_startTrList[i], m_userPve->star() >= static_cast<int>(i) + 1);
  if (m_startParent) m_startParent->Reposition();
}

void ViewStagePreview::ShowBoss(const glm::vec3& offset, float scale) {
  m_viewShowHeroModel = ViewShowHeroModel::ShowModel();
  if (m_viewShowHeroModel && m_bossData)
    m_viewShowHeroModel->ShowBossBottomLeft(m_bossData->model, offset, scale);
}

// Writes the number of sweeps and, for an elite stage, the attempts left. A normal stage allows
// what the energy pays for, up to 10. An elite one takes the smallest of three: with 3 attempts of
// which 1 is used, energy for 8 runs and a sweep maximum of 5, it is min(2, 8, 5) = 2.
void ViewStagePreview::EnergyChange() {
  if (!m_levelClientData) return;
  m_SaoDangNumber = AffordableRuns();
  int sweeps = std::min(m_SaoDangNumber, 10);
  if (IsElite()) {
    sweeps = std::min({m_maxTime - ChallengeTimes(), m_SaoDangNumber,
                       Global::getIntConstantConfigParam("pve_sweep_max_number")});
  }
  // OnMoresBtnBtnClick reads this text back as its run count, so it has to stay a plain integer
  // with no added words.
  SetText(m_MoreNum, std::to_string(sweeps));
  if (!IsElite()) {
    SetText(m_leftTimeLabel, {});
    return;
  }
  // What is shown is attempts left over the limit: 1 used of 3 reads 2/3, and 3 used reads 0/3
  // with the 0 in red.
  const char* format = ChallengeTimes() == m_maxTime ? "{0} [FF0000FF]{1}[]/{2}" : "{0} {1}/{2}";
  SetText(m_leftTimeLabel, StringUtils::Format(format, LanguageString::String("PVEui_020"),
                                               m_maxTime - ChallengeTimes(), m_maxTime));
}

void ViewStagePreview::SetTagText() {
  SetText(m_tag_Get, LanguageString::String(showAward ? "PVEui_001" : "PVEui_002"));
  if (m_stageAwardPanel) m_stageAwardPanel->gameObject().SetActive(showAward);
  if (m_stageEnemyBattleArray) m_stageEnemyBattleArray->gameObject().SetActive(!showAward);
  SetActive(m_box, showAward);
  SetActive(m_box1, !showAward);
  SetActive(m_SaoDangFather, m_userPve && m_userPve->star() == 3);
}

void ViewStagePreview::BoxOnClick() {
  showAward = !showAward;
  SetTagText();
}

// More than a query: when an elite stage's attempts are used up it also opens a notice, so call it
// once per click. Normal stages have no limit here.
bool ViewStagePreview::IsEnableBattle() {
  if (!m_chapterClientData || !IsElite()) return true;
  if (ChallengeTimes() >= m_maxTime) {
    ViewSureOption::ShowSureOption([] {}, [] {},
                                   StringUtils::Format(LanguageString::String("PVEui_022"), m_maxTime),
                                   LanguageString::String("PVEui_021"), LanguageString::String("XJGL_ui_006"),
                                   LanguageString::String("JZui_006"));
  }
  return ChallengeTimes() < m_maxTime;
}

void ViewStagePreview::GoOnClick() {
  if (!IsEnableBattle() || !m_levelClientData) return;
  // Too little energy keeps the preview open and calls the energy dialog hook, if one is set.
  if (CurrentEnergy() < m_levelClientData->energy) {
    if (const auto& dialog = StageSweepHooks::Current().CurEnergyNotEof) dialog();
    return;
  }
  ViewExpedHero::ShowExpedHero();
  Close();
}

void ViewStagePreview::OnOnceBtnClick() {
  if (!IsEnableBattle() || !m_levelClientData) return;
  // Energy is not compared here; the hook receives the run count, the level id and the cost of one
  // run.
  if (const auto& sweep = StageSweepHooks::Current().ShowMissionSweepView)
    sweep(1, m_levelClientData->lv_id, m_levelClientData->energy, CloseCallBack());
}

void ViewStagePreview::OnMoresBtnBtnClick() {
  if (!IsEnableBattle() || !m_levelClientData) return;
  int count = 0;
  // A missing label or unreadable text gives 0, and the hook is still called with it.
  if (!m_MoreNum || ParseInvariantInt(m_MoreNum->text(), count) != NumberParse::Ok) count = 0;
  if (const auto& sweep = StageSweepHooks::Current().ShowMissionSweepView)
    sweep(count, m_levelClientData->lv_id, m_levelClientData->energy, CloseCallBack());
}

std::function<void()> ViewStagePreview::CloseCallBack() {
  // The sweep window may outlive the preview.
  return [preview = engine::Ref<ViewStagePreview>(this)] {
    // The Ref tests false once the preview is gone, where a captured this would dangle.
    if (preview) preview->SaoDangCloseCallBack();
  };
}

void ViewStagePreview::SaoDangCloseCallBack() {
  ShowBoss(glm::vec3(0.0f), 1.0f);
  EnergyChange();
}

void ViewStagePreview::UserPveChange(int levelId) {
  // A push for another stage leaves this stage's record alone.
  if (levelId != m_stageID) return;
  const auto* record = CPVEManage::GetUserPve(levelId);
  m_userPve = record ? std::make_shared<response::UserPve>(*record) : nullptr;
  // Only the counts follow the new record here; the stars are drawn in Refresh.
  EnergyChange();
}

void ViewStagePreview::Close() {
  PopupPanel::Close();
  // ShowBoss put the boss model in a view separate from this popup, so it is closed explicitly.
  ViewShowHeroModel::CloseShowModel();
}
