/*
 * Shows one rally in detail and keeps it current while the window is enabled. Fill stores a copy
 * of the team, sets the labels and queues the member rows; Update then makes queued rows as they
 * fall due and calls Tick about twice a second for the countdown and the buttons. Rally and march
 * events edit that same stored copy, and the rows are kept by player uid in _dicRallyMember. March
 * ids in _removed keep a kicked member's row from coming back until the next Fill. Fill writes to
 * widgets that Awake finds, so Awake has to run first.
 */
#include "march/ViewRallBattleTeamDetail.h"

#include <algorithm>
#include <string>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "march/AllianceWindows.h"
#include "march/CMarchManage.h"
#include "march/EmCropsType.h"
#include "march/MapManager.h"
#include "march/ViewMarchTroops.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"
#include "player/UpgradeProcessManageView.h"
#include "player/UserInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr float kRemoveTime = 5.0f;

// Both widget helpers skip an empty reference, so callers can pass a widget that was not found in
// the prefab.
void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

// Gives 0 while no user info is loaded; IsLeader and InRally then compare the record's uids with
// 0.
int64_t UserId() {
  const auto& user = GlobalData::m_userInfo();
  return user ? user->userID() : 0;
}

// The soldiers of the armies whose kind the client knows.
int64_t KnownSoldiers(const google::protobuf::RepeatedPtrField<common::ArmyInfo>& armies) {
  // An army id without a table row adds nothing, so a sum of 0 can also mean that there are armies
  // but none of a known kind.
  int64_t sum = 0;
  for (const common::ArmyInfo& army : armies)
    if (TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army.armyid()))
      sum += army.armynum();
  return sum;
}

// The second "|" field of the embassy's parameter: the room for reinforcements (0 without one).
int64_t EmbassyRoom(const std::string& para1) {
  const auto bar = para1.find('|');
  if (bar == std::string::npos) {
    engine::Debug::LogError("embassy para1 has no reinforcement room: " + para1);
    return 0;
  }
  // For "3|500|x" the first bar is at 1 and the next at 5, so three characters are taken: "500".
  // Without a second bar the length comes out huge and substr stops at the end of the string.
  const std::string field = para1.substr(bar + 1, para1.find('|', bar + 1) - bar - 1);
  try {
    // stoll throws on an empty or non-numeric field and on a number out of range; each of these is
    // logged and counts as no room. Text after the digits is ignored.
    return std::stoll(field);
  } catch (const std::exception&) {
    engine::Debug::LogError("embassy para1 has no reinforcement room: " + para1);
    return 0;
  }
}

}  // namespace

engine::Ref<ViewRallBattleTeamDetail> ViewRallBattleTeamDetail::ShowRallyTeamDetail(
    EmBattleType type, const world::RallyTeamInfo& team) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewRallBattleTeamDetail>(
      UIMANAGE_MUTEX::UIMANAGE_ViewRallBattleTeamDetail, ui ? ui->CenterAnchor() : nullptr, 0.0f);
  // A window that is already showing another team can be filled again, because Fill first drops
  // everything that belongs to the earlier one.
  if (window) window->Fill(type, team);
  return window;
}

void ViewRallBattleTeamDetail::CloseRallyTeamDetail() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewRallBattleTeamDetail, kRemoveTime);
}

// Member 0 has no delay, member 4 waits 0.020 s and member 7 waits 0.015 + 0.010 = 0.025 s. The
// delays do not rise steadily: member 5 waits 0.015 s and so is due before member 4.
float ViewRallBattleTeamDetail::RowDelay(int index) {
  return static_cast<float>(index / 5) * 0.015f + static_cast<float>(index % 5) * 0.005f;
}

void ViewRallBattleTeamDetail::Awake() {
  const engine::Transform* root = &transform();
  m_rowTemplate = TsTools::FindChildCom<ViewRallMemberInfoItem>(root, "ViewRallMemberInfoItem");
  // The template stays hidden and is used just for copying; MakeRow switches each copy on.
  if (m_rowTemplate) m_rowTemplate->gameObject().SetActive(false);
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(root, "ScrollView/Grid");
  m_labTarget = TsTools::FindChildCom<widgets::UILabel>(root, "lab_target");
  m_labOrigin = TsTools::FindChildCom<widgets::UILabel>(root, "lab_origin");
  m_labOriginName = TsTools::FindChildCom<widgets::UILabel>(root, "lab_origin_name");
  m_labTargetName = TsTools::FindChildCom<widgets::UILabel>(root, "lab_target_name");
  m_labType = TsTools::FindChildCom<widgets::UILabel>(root, "Top/Lab_Type");
  m_sprTargetHero = TsTools::FindChildCom<widgets::UISprite>(root, "spr_target_hero");
  m_sprOriginHero = TsTools::FindChildCom<widgets::UISprite>(root, "spr_origin_hero");
  m_labRallSize = TsTools::FindChildCom<widgets::UILabel>(root, "lab_rall_size");
  m_btnDisband = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Disband");
  m_btnEnterRally = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_EnterRally");
  m_labEnterRally = TsTools::FindChildCom<widgets::UILabel>(root, "Btn_EnterRally/Label");
  m_btnReinforce = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Reinforce");
  m_labReinforce = TsTools::FindChildCom<widgets::UILabel>(root, "Btn_Reinforce/Label");
  m_processSlider = TsTools::FindChildCom<widgets::UIProgressBar>(root, "ProgressCommon/ProcessSlider");
  m_btnSpeedUp = TsTools::FindChildCom<widgets::UIButton>(root, "ProgressCommon/SpeedUp_Btn");
  m_timeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "ProgressCommon/Time_Label");
  m_contentLabel = TsTools::FindChildCom<widgets::UILabel>(root, "ProgressCommon/Content_Label");
  // A button missing from the prefab is skipped, and the others are still bound.
  auto bind = [this, root](const char* path, void (ViewRallBattleTeamDetail::*method)()) {
    if (auto button = TsTools::FindChildCom<widgets::UIButton>(root, path)) button->onClick.Add(this, method);
  };
  bind("Btn_Disband", &ViewRallBattleTeamDetail::DisbandOnClick);
  bind("Btn_EnterRally", &ViewRallBattleTeamDetail::EnterRallyOnClick);
  bind("Btn_Reinforce", &ViewRallBattleTeamDetail::ReinforceOnClick);
  bind("Btn_CheckTar", &ViewRallBattleTeamDetail::CheckTarOnClick);
  bind("Btn_CheckLeader", &ViewRallBattleTeamDetail::CheckLeaderOnClick);
}

void ViewRallBattleTeamDetail::OnEnable() {
  // The handlers capture the bare this pointer, so the subscriptions must not outlive the window.
  // OnDisable resets both, which also means that events sent while the window is disabled are not
  // seen.
  m_rallySub = UserRallyManager::onChangeRally().Add(
      [this](EmRallyChange change, const world::RallyTeamInfo& team) { OnChangeRally(change, team); });
  m_marchSub = UserRallyManager::OnChgRallyMarchInfo().Add(
      [this](EmRallyMarchChange change, const world::MarchInfo& march) { OnChangeMarch(change, march); });
}

void ViewRallBattleTeamDetail::OnDisable() {
  m_rallySub.Reset();
  m_marchSub.Reset();
}

void ViewRallBattleTeamDetail::ClearRows() {
  // The map holds the row components, so the whole game object behind each one has to be
  // destroyed; clearing the map alone would leave the old rows in the grid.
  for (auto& [uid, row] : _dicRallyMember)
    if (row) engine::Object::Destroy(engine::Ref<engine::GameObject>(&row->gameObject()));
  _dicRallyMember.clear();
  m_pending.clear();
  // Raising the count here makes a reinforcement answer still on its way for the earlier team fail
  // its comparison in Fill.
  ++m_fill;
}

void ViewRallBattleTeamDetail::Fill(EmBattleType type, const world::RallyTeamInfo& team) {
  // This has to come before the new team is stored: the waiting rows are indexes into the old
  // member list and would otherwise pick members of the new one.
  ClearRows();
  _teamType = type;
  _rallyTeamInfo = world::ClientRallyTeamInfo{team, {}, false};
  // Kick marks belong to one filling of the window, so a team opened again shows each member it
  // lists.
  _removed.clear();
  curSize = 0;
  totalSize = 0;
  const bool attack = type == EmBattleType::Attack;
  if (attack) {
    SetText(m_labType, LanguageString::GetLang("combat_rally_043"));
    SetText(m_labTarget, LanguageString::GetLang("combat_rally_011"));
    SetText(m_labOrigin, LanguageString::GetLang("combat_rally_017"));
    SetText(m_labRallSize, LanguageString::GetLang("JZdetail101500_3") + ":" +
                               StringUtils::FormatNum(team.rallysize()) + "/" +
                               StringUtils::FormatNum(team.rallycapacity()));
    SetText(m_labTargetName, TaggedName(team.targettag(), team.targetname()));
    SetText(m_labOriginName, team.leadername());
    SetHeroSprite(m_sprTargetHero, team.targetheroid());
    SetHeroSprite(m_sprOriginHero, team.leaderheroid());
  } else if (type == EmBattleType::Defense) {
    // For a defense the sides swap: the origin labels and picture show the attacked player and the
    // target ones show the leader of the attacking rally. CheckTarOnClick and CheckLeaderOnClick
    // swap their positions to match.
    SetText(m_labType, LanguageString::GetLang("combat_rally_044"));
    SetText(m_labTarget, LanguageString::GetLang("alliance_reinforce_002"));
    SetText(m_labOrigin, LanguageString::GetLang("alliance_reinforce_004"));
    SetText(m_labOriginName, TaggedName(team.targettag(), team.targetname()));
    SetText(m_labTargetName, TaggedName(team.leadertag(), team.leadername()));
    SetHeroSprite(m_sprOriginHero, team.targetheroid());
    SetHeroSprite(m_sprTargetHero, team.leaderheroid());
  }
  // A first choice by type alone. If the rally has time left, the Tick at the end of this method
  // narrows it by leader, membership and state.
  SetShown(m_btnDisband, attack);
  SetShown(m_btnEnterRally, attack);
  SetShown(m_btnReinforce, !attack);
  m_fillClock = 0.0f;
  for (int i = 0; i < team.member_size(); ++i)
    m_pending.push_back({RowDelay(i), static_cast<std::size_t>(i)});
  // The clock stands at 0 here, so member 0 appears at once and the others follow from Update.
  MakeDueRows();
  if (type == EmBattleType::Defense) {
    engine::Ref<ViewRallBattleTeamDetail> self(this);
    // The answer arrives later, when the window may be gone or show another team, so both the
    // window and the fill number are checked before the size line is written.
    const uint64_t fill = m_fill;
    UserRallyManager::ReqGetReinforceArmy([self, fill](const world::ReinforceArmyInfo& info) {
      if (self && self->m_fill == fill) self->ShowReinforceLine(info);
    });
  }
  m_tick = 0.0f;
  Tick();
}

void ViewRallBattleTeamDetail::MakeDueRows() {
  // Waiting rows go to the front and due rows to the back, each group in its old order. With the
  // clock at 0.016 s and seven members, 0, 1, 2, 3 and 5 are due, while 4 and 6 wait for 0.020 s.
  auto due = std::stable_partition(m_pending.begin(), m_pending.end(),
                                   [this](const PendingRow& row) { return row.due > m_fillClock; });
  // The due rows are taken out of m_pending before any is made, so the list already holds just the
  // waiting ones while MakeRow runs.
  std::vector<PendingRow> now(due, m_pending.end());
  m_pending.erase(due, m_pending.end());
  for (const PendingRow& row : now)
    if (_rallyTeamInfo && static_cast<int>(row.member) < _rallyTeamInfo->record.member_size())
      MakeRow(_rallyTeamInfo->record.member(static_cast<int>(row.member)));
}

void ViewRallBattleTeamDetail::MakeRow(const world::RallyMemberInfo& member) {
  // A member whose march was kicked gets no row even if a later push still lists it. The mark is
  // the march id, not the uid, so the same player joining again with a new march does get one.
  if (_removed.count(member.marchid()) || !m_rowTemplate || !m_grid || !_rallyTeamInfo) return;
  const int64_t uid = member.uid();
  // There is one row for each uid. An earlier row of the same player is destroyed first, since
  // overwriting its map entry would leave the old object in the grid with nothing here pointing to
  // it.
  if (auto earlier = _dicRallyMember.find(uid); earlier != _dicRallyMember.end() && earlier->second)
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&earlier->second->gameObject()));
  auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&m_rowTemplate->gameObject()),
                                          &m_grid->transform());
  copy->SetActive(true);
  auto row = copy->GetComponent<ViewRallMemberInfoItem>();
  if (!row) return;
  engine::Ref<ViewRallBattleTeamDetail> self(this);
  const int64_t marchId = member.marchid();
  // The row reports just the uid, so the march id is captured here. The window forgets the row and
  // marks the march; the row destroys its own object afterwards.
  row->onKicked = [self, marchId](int64_t kicked) {
    if (!self) return;
    self->_removed.insert(marchId);
    self->_dicRallyMember.erase(kicked);
    if (self->m_grid) self->m_grid->repositionNow = true;
  };
  // Leadership is read once, when the row is made, and decides whether the row offers its kick
  // button.
  row->Init(_rallyTeamInfo->record.teamid(), member, IsLeader(), m_grid);
  m_grid->repositionNow = true;
  _dicRallyMember[uid] = row;
}

void ViewRallBattleTeamDetail::ShowReinforceLine(const world::ReinforceArmyInfo& info) {
  const int64_t sum = KnownSoldiers(info.army());
  // With no known soldiers the room comes from the embassy's own parameter instead of the answer.
  // Without an embassy or its data, the label and both sizes stay as they were.
  if (sum <= 0) {
    const CBuilding* embassy = CBuildingManage::GetUserCBuildingByType(CObjectType_Embassy);
    if (!embassy || !embassy->GetBuildingData()) return;
    curSize = 0;
    totalSize = EmbassyRoom(embassy->GetBuildingData()->para1);
    SetText(m_labRallSize, LanguageString::GetLang("可容纳援军规模:") + std::to_string(totalSize));
    return;
  }
  // Both numbers are kept because MemberArrived later adds to curSize and prints it against this
  // totalSize.
  curSize = sum;
  totalSize = info.capacity();
  SetText(m_labRallSize,
          StringUtils::Format(LanguageString::GetLang("alliance_reinforce_019"),
                              StringUtils::FormatNum(curSize), StringUtils::FormatNum(totalSize)));
}

bool ViewRallBattleTeamDetail::IsLeader() const {
  if (!_rallyTeamInfo) return false;
  const int64_t user = UserId();
  // In a defense the attacked player plays the leader's part, so that player gets the kick buttons
  // on the rows and does not see the reinforce button.
  return _teamType == EmBattleType::Attack ? _rallyTeamInfo->record.leaderuid() == user
                                           : _rallyTeamInfo->record.targetuid() == user;
}

bool ViewRallBattleTeamDetail::InRally() const {
  if (!_rallyTeamInfo) return false;
  const int64_t user = UserId();
  // Reads the stored record and not the rows, so a member counts even while the row still waits
  // for its delay.
  const auto& members = _rallyTeamInfo->record.member();
  return std::any_of(members.begin(), members.end(),
                     [user](const world::RallyMemberInfo& m) { return m.uid() == user; });
}

void ViewRallBattleTeamDetail::Update() {
  if (!_rallyTeamInfo) return;
  const float dt = engine::Time::deltaTime();
  // The fill clock runs only while rows are waiting; Fill sets it back to 0 for the next team.
  if (!m_pending.empty()) {
    m_fillClock += dt;
    MakeDueRows();
  }
  m_tick += dt;
  if (m_tick < kTickSeconds) return;
  // The surplus is dropped, so a step can take longer than half a second: with frames of 0.2 s it
  // comes every 0.6 s.
  m_tick = 0.0f;
  Tick();
}

void ViewRallBattleTeamDetail::Tick() {
  if (!_rallyTeamInfo) return;
  world::ClientRallyTeamInfo& team = *_rallyTeamInfo;
  const int32_t left = world::LeftSecond(team);
  const world::EmRallyState state = world::StateRally(team);
  if (left < 1) {
    // With no time left, only a marching rally that has not been announced goes on. In the other
    // cases the labels and buttons stay as they were last drawn.
    if (team.IsFinish || state != world::EmRallyState::Marching) return;
    // The rally has reached its target: told once, then the window closes.
    const bool attack = _teamType == EmBattleType::Attack;
    // The name is taken from the label, so the notice shows it exactly as the window does, with
    // the alliance tag if there is one.
    const std::string target = m_labTargetName ? m_labTargetName->text() : std::string();
    ViewSureOption::ShowSureOption(
        [] { CloseRallyTeamDetail(); },
        LanguageString::GetLang((attack ? "集结军已对目标" : "援助军团完成对目标") + target +
                                (attack ? "发动攻击" : "援助")));
    // Without this mark a later Tick would open the notice again.
    team.IsFinish = true;
    CloseRallyTeamDetail();
    return;
  }
  SetText(m_timeLabel, TimeTransition::GetTime(left));
  const int32_t total = world::TotalSecond(team);
  // The bar fills as time passes: 30 s left of 120 s gives 1 - 30/120 = 0.75. A total of 0 or less
  // shows a full bar instead of dividing by it.
  if (m_processSlider)
    m_processSlider->Set(total > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(total) : 1.0f,
                         false);
  SetText(m_contentLabel, team.StateDesc.value_or(""));
  const bool leader = IsLeader();
  const bool inRally = InRally();
  const bool attack = _teamType == EmBattleType::Attack;
  // Shared by the join and reinforce buttons. The leader does not see the button; someone already
  // in the rally sees it disabled with the joined text; others can press it.
  const auto joinLike = [&](const engine::Ref<widgets::UIButton>& button,
                            const engine::Ref<widgets::UILabel>& label, const char* joined) {
    SetText(label, LanguageString::GetLang(inRally ? joined : "combat_rally_015"));
    if (button) button->SetIsEnabled(!inRally);
    SetShown(button, !leader);
  };
  switch (state) {
    case world::EmRallyState::Rallying:
      SetShown(m_btnDisband, attack && leader);
      if (attack)
        joinLike(m_btnEnterRally, m_labEnterRally, "已参与集结");
      else
        joinLike(m_btnReinforce, m_labReinforce, "已参与援助");
      SetShown(m_btnSpeedUp, false);
      break;
    case world::EmRallyState::Marching:
      SetShown(m_btnDisband, attack && leader);
      SetShown(attack ? m_btnEnterRally : m_btnReinforce, false);
      SetShown(m_btnSpeedUp, leader);
      break;
    case world::EmRallyState::Waiting:
      SetShown(attack ? m_btnEnterRally : m_btnReinforce, false);
      SetShown(m_btnSpeedUp, false);
      break;
    case world::EmRallyState::Finish: break;
  }
}

// Finds a member who has a row and whose march id matches, so an event for an earlier march of the
// same player is ignored. The pointer leads into the stored record: changes through it last, but
// it must not be kept past the next push, which replaces the record.
world::RallyMemberInfo* ViewRallBattleTeamDetail::Member(int64_t uid, int64_t marchId) {
  if (!_rallyTeamInfo || !_dicRallyMember.count(uid)) return nullptr;
  for (auto& member : *_rallyTeamInfo->record.mutable_member())
    if (member.marchid() == marchId) return &member;
  return nullptr;
}

void ViewRallBattleTeamDetail::OnChangeRally(EmRallyChange change, const world::RallyTeamInfo& team) {
  if (!_rallyTeamInfo || team.teamid() != _rallyTeamInfo->record.teamid()) return;
  if (change == EmRallyChange::Cancel) {
    CloseRallyTeamDetail();
    return;
  }
  if (change != EmRallyChange::Change) return;
  // Only the record is replaced. IsFinish stays, so a rally that was already announced is not
  // announced again.
  _rallyTeamInfo->record = team;
  // Rows still waiting belong to the list before this push: the pushed list is made below.
  m_pending.clear();
  std::vector<int64_t> pushed;
  pushed.reserve(static_cast<std::size_t>(team.member_size()));
  for (const world::RallyMemberInfo& member : _rallyTeamInfo->record.member()) {
    pushed.push_back(member.uid());
    const auto row = _dicRallyMember.find(member.uid());
    if (row != _dicRallyMember.end() && row->second) {
      // Updating the existing row instead of making a new one lets an open army detail stay open
      // when only the times moved.
      row->second->UpdateData(member);
    } else {
      engine::Debug::Log("[ViewRallBattleTeamDetail] > memer.arriveTime: " +
                         std::to_string(member.arrivetime()));
      MakeRow(member);
    }
  }
  // binary_search below needs the uids in order. With rows for 3, 5 and 9 and a push of 5, 9 and
  // 12, the loop above updates 5 and 9 and makes 12, and the loop below destroys 3.
  std::sort(pushed.begin(), pushed.end());
  for (auto it = _dicRallyMember.begin(); it != _dicRallyMember.end();) {
    if (std::binary_search(pushed.begin(), pushed.end(), it->first)) {
      ++it;
      continue;
    }
    if (it->second) engine::Object::Destroy(engine::Ref<engine::GameObject>(&it->second->gameObject()));
    // erase returns the next entry; stepping on from the erased iterator would be invalid.
    it = _dicRallyMember.erase(it);
  }
  if (m_grid) m_grid->repositionNow = true;
}

void ViewRallBattleTeamDetail::OnChangeMarch(EmRallyMarchChange change, const world::MarchInfo& march) {
  if (change == EmRallyMarchChange::None) return;
  world::RallyMemberInfo* member = Member(march.uid(), march.marchid());
  if (!member) return;
  // Member has already checked that this uid has an entry, so the iterator can be used below
  // without comparing it with end().
  const auto row = _dicRallyMember.find(march.uid());
  switch (change) {
    case EmRallyMarchChange::KickMember:
      // The mark is set because the member stays in the stored record, and a push that still lists
      // the march must not make the row again.
      _removed.insert(member->marchid());
      if (row->second) engine::Object::Destroy(engine::Ref<engine::GameObject>(&row->second->gameObject()));
      _dicRallyMember.erase(row);
      if (m_grid) m_grid->repositionNow = true;
      break;
    case EmRallyMarchChange::SpeedUpMember:
      // The times go into the stored record first and the row is then updated from it, so both
      // count down to the same arrival.
      member->set_marchstarttime(march.marchstarttime());
      member->set_arrivetime(march.marcharrive());
      if (row->second) row->second->UpdateData(*member);
      break;
    case EmRallyMarchChange::MemberArrived:
      // Only the defense line counts arrivals. With 1200 soldiers shown and 300 of known kinds
      // arriving, curSize becomes 1500 and totalSize stays.
      if (_teamType != EmBattleType::Defense) break;
      curSize += KnownSoldiers(member->army());
      SetText(m_labRallSize,
              StringUtils::Format(LanguageString::GetLang("alliance_reinforce_003"),
                                  StringUtils::FormatNum(curSize), StringUtils::FormatNum(totalSize)));
      break;
    case EmRallyMarchChange::None: break;
  }
}

void ViewRallBattleTeamDetail::DisbandOnClick() {
  engine::Ref<ViewRallBattleTeamDetail> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (!self || !self->_rallyTeamInfo) return;
        // Checked when the player confirms, not when the dialog opens, because the team in the
        // window can change in between.
        if (!self->IsLeader()) {
          HudText("只有集结发起者才能解散集结!");
          return;
        }
        const int64_t teamId = self->_rallyTeamInfo->record.teamid();
        UserRallyManager::ReqDisbandTeamInfo(teamId, [teamId](const world::RallyTeamInfo*) {
          const world::UserMarchInfo* own = CMarchManage::GetMarchInfoByTeamId(teamId);
          if (!own) return;
          // Queue ids are the low 32 bits of the march id: march 4294967301 (2^32 + 5) has queue
          // id 5.
          const auto qid = static_cast<int>(static_cast<uint32_t>(own->marchinfo().marchid() & 0xffffffff));
          if (QueueListManage::SearchQueueByID(qid)) UpgradeProcessManageView::RemoveUpgradeProcess(qid);
        });
      },
      [] {}, LanguageString::GetLang("combat_rally_036"), LanguageString::GetLang("combat_rally_034"));
}

void ViewRallBattleTeamDetail::EnterRallyOnClick() {
  if (!_rallyTeamInfo) return;
  if (GlobalData::IsNotInAlliance()) {
    HudText("必须在联盟中，才能参与集结");
    return;
  }
  if (IsLeader()) {
    HudText("集结发起者不能参与集结!");
    return;
  }
  if (InRally()) {
    HudText("已经在集结队伍中！");
    return;
  }
  // The team id and position are copied, so the two later steps, confirming and choosing troops,
  // do not depend on the window or on a record that a push may replace.
  const int64_t teamId = _rallyTeamInfo->record.teamid();
  const common::Position leader = _rallyTeamInfo->record.leaderpostion();
  ViewSureOption::ShowSureOption(
      [teamId, leader] {
        auto window = ViewMarchTroops::ShowMarchTroops(EmCropsType::RALLY_JOIN, leader.x(), leader.y());
        if (!window) return;
        window->onClickMarch = [teamId, leader](const std::vector<common::ArmyInfo>& armys,
                                                const std::vector<int>&, float) {
          UserRallyManager::ReqJoinRally(teamId, leader, armys, nullptr);
        };
      },
      [] {}, LanguageString::GetLang("combat_rally_020"), LanguageString::GetLang("集结"));
}

void ViewRallBattleTeamDetail::ReinforceOnClick() {
  if (!_rallyTeamInfo) return;
  if (InRally()) {
    HudText("已经在援助队伍中！");
    return;
  }
  if (_rallyTeamInfo->record.targetuid() == UserId()) {
    HudText("只能增援盟友!");
    return;
  }
  // The request goes by the attacked player's uid, not by the team id.
  UserRallyManager::ReqStartReinfoce(_rallyTeamInfo->record.targetuid(), nullptr);
}

void ViewRallBattleTeamDetail::CheckTarOnClick() {
  if (!_rallyTeamInfo) return;
  const auto& team = _rallyTeamInfo->record;
  // In a defense the target side of the window shows the attacking leader, so the map goes to the
  // leader's position.
  const common::Position& at = _teamType == EmBattleType::Defense ? team.leaderpostion() : team.target();
  MapManager::LookAtMarch(at.x(), at.y());
  if (const auto& close = AllianceWindows::Current().CloseLeague) close();
  Close();
}

void ViewRallBattleTeamDetail::CheckLeaderOnClick() {
  if (!_rallyTeamInfo) return;
  const auto& team = _rallyTeamInfo->record;
  const common::Position& at = _teamType == EmBattleType::Defense ? team.target() : team.leaderpostion();
  MapManager::LookAtMarch(at.x(), at.y());
  if (const auto& close = AllianceWindows::Current().CloseLeague) close();
  Close();
}
