/*
 * Lets the player pick a hero team and sends it off in one of two modes. OnEnable loads the owned
 * heroes, listens to the picker and selects the stored team again; RefreshSelect keeps the power
 * total in step with the picker. The go button leads through GoBattleOnClick, which may warn
 * first, to GoBattle, which branches on Type. Mode 0 stores the team, asks the server to start the
 * stage and enters the battle scene when the reply comes; mode 1 passes the team and its power to
 * onGoBattle.
 */
#include "battle/ViewExpedHero.h"

#include <utility>

#include "battle/CAIFcatoryManage.h"
#include "battle/CPVEManage.h"
#include "battle/CopyData.h"
#include "battle/PVEChapter.h"
#include "battle/ViewStagePreview.h"
#include "core/AnimationHelpers.h"
#include "core/BIManager.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CampaignTables.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "hero/ViewHeroDetail.h"
#include "hero/ViewRpgHero.h"
#include "hero/ViewSelectHero.h"
#include "hero/ViewTrophieGoodTips.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/EmSceneState.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewShowHeroModel.h"
#include "ui/ViewSureOption.h"

namespace {
// Kept apart from any window, so the monster window callback can be set while no team window
// exists.
struct ExpedHeroState {
  engine::Ref<ViewExpedHero> instance;
  std::function<void()> showMonsterChallenge;
};
ExpedHeroState& State() {
  return ClientState<ExpedHeroState>();
}
}  // namespace

engine::Ref<ViewExpedHero>& ViewExpedHero::Instance() {
  return State().instance;
}

std::function<void()>& ViewExpedHero::ShowMonsterChallenge() {
  return State().showMonsterChallenge;
}

// Returns an empty reference when there is no node manager, so callers must check it before
// setting Type or onGoBattle.
engine::Ref<ViewExpedHero> ViewExpedHero::ShowExpedHero() {
  auto nodes = UINodeManager::Instance();
  if (!nodes) return {};
  auto ui = UIManager::Instance();
  return nodes->ShowUINodes<ViewExpedHero>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewExpedHero,
                                           ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

// The separator goes before every id but the first: {12, 7, 30} gives "12_7_30", and an empty team
// gives an empty text.
std::string ViewExpedHero::StoredTeamText(const std::vector<int>& heroIds) {
  std::string text;
  for (std::size_t i = 0; i < heroIds.size(); ++i) {
    if (i > 0) text += '_';
    text += std::to_string(heroIds[i]);
  }
  return text;
}

// Reverses StoredTeamText and keeps the stored order. "12_x_30" gives {12, 30}: a damaged piece
// costs one hero, not the whole team.
std::vector<int> ViewExpedHero::ParseStoredTeam(const std::string& text) {
  std::vector<int> ids;
  for (const auto piece : SplitListText(text, '_')) {
    int id = 0;
    if (ParseInvariantInt(piece, id) == NumberParse::Ok) ids.push_back(id);
  }
  return ids;
}

void ViewExpedHero::ShowMight(const std::string& value) {
  // The colour tag closes before the value, so only the caption is tinted.
  if (_labMight) _labMight->SetText("[FED200]" + LanguageString::GetLang("TYgjc_001") + "[-]" + value);
}

void ViewExpedHero::Awake() {
  Instance() = this;
  tr = &transform();
  _btnGo = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Go");
  _labMight = TsTools::FindChildCom<widgets::UILabel>(&transform(), "MightBG/Lab_Might");
  m_viewSelectHero = TsTools::FindChildCom<ViewSelectHero>(&transform(), "ViewSelectHero");
  if (_btnGo) _btnGo->onClick.Add([this] { GoBattleOnClick(); }).Release();
  ShowMight("0");
}

void ViewExpedHero::Start() {
  PopupPanel::Start();
  if (auto menu = ViewMainOptionMenu::Instance()) menu->Show(false);
}

// The order matters: the hero list and the selection limit must be set before the stored team is
// restored. Listening also starts before that, so changes reported during the restore reach
// RefreshSelect.
void ViewExpedHero::OnEnable() {
  SelectHeroClass::selectHeroType() = SelectHeroType::Campaign;
  Init();
  OnRefreshUI();
  m_selectChanged = ViewSelectHero::SelectHeroCallBack().Add([this] { RefreshSelect(); });
  StartCoroutine(SetLocalPosition());
  if (!engine::SettingsStore::HasKey(PveHeroCache) || !m_viewSelectHero) return;
  // Stored ids are matched against the heroes owned now, so an id the player no longer has selects
  // nothing.
  for (int id : ParseStoredTeam(engine::SettingsStore::GetString(PveHeroCache))) {
    for (const auto& hero : m_heroDataList)
      if (hero && hero->record.heroid() == id) m_viewSelectHero->SelectHeroChange(true, hero);
  }
}

void ViewExpedHero::OnDisable() {
  // OnEnable subscribes again at each opening; without this a hidden window would go on reacting
  // to the picker.
  m_selectChanged.Reset();
}

void ViewExpedHero::OnDestroy() {
  if (Instance().Get() == this) Instance() = {};
}

engine::Task ViewExpedHero::SetLocalPosition() {
  // Waits for the end of the frame so that this position is set after the placing done while the
  // window opens.
  co_await engine::WaitForEndOfFrame{};
  if (tr) tr->SetLocalPosition(glm::vec3(0.0f, 0.0f, 500.0f));
}

void ViewExpedHero::Init() {
  m_heroDataList = GlobalData::GetAllUserHero();
  m_selectHeroList.clear();
}

void ViewExpedHero::OnRefreshUI() {
  if (m_viewSelectHero) m_viewSelectHero->MaxSelect = kMaxHeroes;
}

// Sums the power from zero at each change instead of adjusting it, so it cannot drift from the
// selection. Without a picker the power shown is 0.
void ViewExpedHero::RefreshSelect() {
  might = 0;
  if (m_viewSelectHero && m_viewSelectHero->LstSeletHeros()) {
    for (const auto& hero : *m_viewSelectHero->LstSeletHeros())
      if (hero) might += GlobalData::GetHeroMight(*hero);
  }
  ShowMight(StringUtils::FormatNum(might));
}

// An empty team is refused with a message. A team that could still grow asks for confirmation: 3
// picked of 8 owned asks, while 3 picked of 3 owned goes straight on, as does a full team of 5.
void ViewExpedHero::GoBattleOnClick() {
  m_selectHeroList = m_viewSelectHero ? m_viewSelectHero->GetSelectHero() : std::vector<int>{};
  const auto count = m_selectHeroList.size();
  if (count == 0) {
    if (auto ui = UIManager::Instance())
      ui->AddHudText("[ff0000]" + LanguageString::String("PVEui_013") + "[-]");
    return;
  }
  // The 4 is one below kMaxHeroes; the two must change together.
  if (count <= 4 && count < m_heroDataList.size()) {
    auto dialog = ViewSureOption::ShowSureOption([this] { ImmediateAffirm(); }, [this] { Cancel(); },
                                                 LanguageString::String("PVEui_014"));
    // The overlay is opened for the dialog only when none exists yet, so one already in use is
    // left alone.
    if (dialog && !ViewShowHeroModel::Instance()) {
      _viewShowHeroModel = ViewShowHeroModel::ShowModel();
      if (_viewShowHeroModel) _viewShowHeroModel->AddUITo3DUI(dialog->transform());
    }
    return;
  }
  if (auto effect = gameObject().GetComponentInChildren<PlayUIAnimAndParticle>(true)) {
    // With an effect present, the battle start is left to its callback; otherwise it follows at
    // once.
    effect->Play([this] { GoBattle(); });
  } else {
    GoBattle();
  }
}

// Either mode ends by hiding the window with remove time 0. Mode 1 uses the list read in
// GoBattleOnClick, so that must run first.
void ViewExpedHero::GoBattle() {
  if (Type == 1) {
    GoAttackMonster();
  } else if (Type == 0) {
    GoRpg();
  }
  if (auto nodes = UINodeManager::Instance())
    nodes->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewExpedHero, 0.0f);
}

void ViewExpedHero::GoRpg() {
  ViewHeroDetail::ClosHeroDetail();
  ViewTrophieGoodTips::CloseTrophieTips();
  ViewRpgHero::CloseRpgHeroBag();
  ViewShowHeroModel::CloseShowModel();
  // Read again because the picker may have changed since the click; the same list is stored, sent
  // and kept for the reply.
  m_selectHeroList = m_viewSelectHero ? m_viewSelectHero->GetSelectHero() : std::vector<int>{};
  // Saved before the request goes out, so the team is remembered even if the stage does not start.
  engine::SettingsStore::SetString(PveHeroCache, StoredTeamText(m_selectHeroList));
  const auto& stage = Global::CurLevelData();
  request::PveReq req;
  req.set_levelid(stage.lv_id);
  req.set_mapid(stage.map_id);
  for (int id : m_selectHeroList) req.add_heroids(id);
  // The ids are captured by value and the handler does not touch the window, which GoBattle hides
  // right after sending.
  Global::SendData(req, Network::TCPGameServerCmds::PVE_START,
                   [heroIds = m_selectHeroList](Network::SocketConnectEventArgs* e) {
                     auto reply = Network::DataHelper::BytesToObject<response::PvePanelInfo>(
                         e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
                     // A reply that cannot be decoded is logged, and the scene does not change.
                     if (!reply) {
                       engine::Debug::LogError("奖励为空");
                       return;
                     }
                     OnStartReply(*reply, heroIds);
                   });
}

void ViewExpedHero::OnStartReply(const response::PvePanelInfo&, std::vector<int> heroIds) {
  Global::UpdateMapData();
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Battle", EmSceneState::Battle, true);
  auto& team = Global::TeamCopyData();
  team.LstUserHero.clear();
  // One entry is added per id, even for a hero that is not found, which gets default values.
  // LstUserHero and LstHeroId therefore stay matched by index.
  for (int id : heroIds) {
    common::UserHero copy;
    if (const auto owned = GlobalData::GetUserHeroByID(id)) {
      copy.set_heroid(owned->record.heroid());
      copy.set_heroexp(owned->record.heroexp());
      copy.set_level(owned->record.level());
      copy.set_rank(owned->record.rank());
      copy.set_quality(owned->record.quality());
    }
    team.LstUserHero.push_back(copy);
  }
  // Moved only after the loop above, which still reads the ids.
  team.LstHeroId = std::move(heroIds);
  CAIFcatoryManage::SetAutoSkill(false);
  const auto& stage = Global::CurLevelData();
  PVEChapter::SetCurrentBattleLevel(stage.lv_id);
  BIManager::GetInstance().DoAction(RPGMAP(1, stage.map_id, stage.lv_id));
}

void ViewExpedHero::GoAttackMonster() {
  if (onGoBattle) onGoBattle(m_selectHeroList, might);
}

// Leads back to where the team choice came from: the monster window in mode 1, if a callback is
// set, or the preview of the current stage in mode 0.
void ViewExpedHero::Close() {
  PopupPanel::Close();
  if (Type == 1) {
    if (const auto& show = ShowMonsterChallenge()) show();
  } else if (Type == 0) {
    const int level = Global::CurLevelData().lv_id;
    ViewStagePreview::ShowStagePreview(level, CPVEManage::GetUserPve(level), 5.0f);
  }
}
