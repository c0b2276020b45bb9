/*
 * Keeps the table of reported marches and draws the warning badge from it. A pushed report is
 * decoded and handed to UpdateWaringQue, which adds, replaces or removes its entry, while Update
 * drops entries that have run out. Both raise the change event and then redraw the badge through
 * UpdateWaringEffect. Removals are announced while the entry is still in the table, additions and
 * replacements once it is there, so a listener can look the march up in either case. The table
 * lives in the client state, not in the HUD object.
 */
#include "march/ViewWaringMarch.h"

#include <string>

#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "march/DecodeBody.h"
#include "march/ViewMarchQue.h"
#include "march/ViewWatchTower.h"
#include "march/WorldMarchExt.h"
#include "net/PlayerNetwork.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// A march counts as finished when it is on its way back or has no time left; exactly 0 seconds is
// already finished.
bool Finished(const world::WatchtowerInfo& info) {
  return info.state() == static_cast<int>(EmMarchState::RETURNING) ||
         world::LeftTime(info).TotalSeconds() <= 0;
}

}  // namespace

// ---- the table ----

world::WatchtowerInfo* WarningMarchTable::Find(int64_t marchId) {
  auto found = m_index.find(marchId);
  return found == m_index.end() ? nullptr : &m_entries[found->second].second;
}

const world::WatchtowerInfo* WarningMarchTable::Find(int64_t marchId) const {
  auto found = m_index.find(marchId);
  return found == m_index.end() ? nullptr : &m_entries[found->second].second;
}

void WarningMarchTable::Add(const world::WatchtowerInfo& info) {
  // A known id is overwritten in place, so it keeps its position in the walking order and the
  // index needs no change.
  if (auto* kept = Find(info.marchid())) {
    *kept = info;
    return;
  }
  // The size before the append is the new entry's index: with 3 entries stored, the fourth gets 3.
  // Appending first would make the index one too high.
  m_index.emplace(info.marchid(), m_entries.size());
  m_entries.emplace_back(info.marchid(), info);
}

void WarningMarchTable::Remove(int64_t marchId) {
  auto found = m_index.find(marchId);
  if (found == m_index.end()) return;
  const std::size_t at = found->second;
  m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
  m_index.erase(found);
  // Erasing shifts every later entry down by one, so their indices must follow. With ids 7, 8, 9
  // at 0, 1, 2, removing 7 leaves 8 at 0 and 9 at 1.
  for (auto& [id, index] : m_index)
    if (index > at) --index;
}

void WarningMarchTable::Clear() {
  m_entries.clear();
  m_index.clear();
}

// ---- the HUD ----

void ViewWaringMarch::ShowViewWaringMarch() {
  if (Instance()) return;
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewWaringMarch>(UIMANAGE_MUTEX::UIMANAGE_ViewWaringMarch,
                                         ui ? ui->CenterAnchor() : nullptr, kRemoveTime, 0.0f, 0.0f);
}

void ViewWaringMarch::Awake() {
  Instance() = engine::Ref<ViewWaringMarch>(this);
  Table().Clear();  // a new HUD starts empty
  _dicConflicMarchId.clear();
  _lstFinishIds.clear();
  const engine::Transform* root = &transform();
  BtnTower = TsTools::FindChildCom<widgets::UIButton>(root, "BtnTower");
  _tsWarning = transform().Find("_tsWarning");
  LabWarningNum = TsTools::FindChildCom<widgets::UILabel>(root, "_tsWarning/LabWarningNum");
  SprType = TsTools::FindChildCom<widgets::UISprite>(root, "_tsWarning/SprType");
  if (_tsWarning) _tsWarning->gameObject().SetActive(false);
}

void ViewWaringMarch::Start() {
  PopupPanel::Start();
  if (BtnTower) BtnTower->onClick.Add(static_cast<void (*)()>(&ViewWatchTower::ShowWatchTower));
}

void ViewWaringMarch::OnDestroy() {
  // Only the registered HUD clears the reference; an older one destroyed late must not unregister
  // its successor.
  if (Instance().Get() == this) Instance() = {};
}

void ViewWaringMarch::Raise(int change, const world::WatchtowerInfo& info) {
  if (onChangeWaringMarch()) onChangeWaringMarch().Invoke(change, info);
}

// The report is taken by value because a conflict rewrites its target, times and kind before it is
// stored.
void ViewWaringMarch::UpdateWaringQue(world::WatchtowerInfo info) {
  WarningMarchTable& table = Table();
  int change = kAdded;
  if (table.ContainsKey(info.marchid())) {
    table.Add(info);  // replaced as sent: a conflict warning shows the report's own kind again
    if (Finished(info)) {
      // Raised before the removal, so listeners still find the entry, already holding the final
      // report.
      Raise(kRemoved, info);
      table.Remove(info.marchid());
      UpdateWaringEffect();
      return;
    }
    change = kReplaced;
  } else {
    // A march that is unknown and already finished was not announced as added, so it is logged and
    // raises no removal.
    if (Finished(info)) {
      engine::Debug::LogError("march " + std::to_string(info.marchid()) + "type" +
                              std::to_string(info.marchtype()));
      return;
    }
    // An enemy rally still gathering gives no warning; a later report in the marching state is
    // added as new.
    if (info.marchtype() == static_cast<int>(EmMarchType::Alliance_Rally_Battle) &&
        info.state() != static_cast<int>(EmMarchState::MARCHING)) {
      engine::Debug::LogError("被集结但是敌方军团没有出发！");
      return;
    }
    world::MarchInfo own;
    if (IsConflictWithUserMarch(info, own)) {
      *info.mutable_target() = own.target();
      // The entry takes over the start and arrival times of the player's own march, so it carries
      // that march's schedule instead of the hostile one's.
      info.set_marchstarttime(own.marchstarttime());
      info.set_marcharrive(own.marcharrive());
      info.set_marchtype(static_cast<int>(EmMarchType::BattleConflic));
    }
    table.Add(info);
  }
  Raise(change, info);
  UpdateWaringEffect();
}

bool ViewWaringMarch::IsConflictWithUserMarch(const world::WatchtowerInfo& temp, world::MarchInfo& own) {
  // Cleared first, so a result of false leaves own empty and not with data from an earlier call.
  own.Clear();
  auto queue = ViewMarchQue::Instance();
  if (!queue) return false;
  for (const ViewMarchQue::Entry& entry : queue->UserMarchesDictionary()) {
    if (!entry.key) continue;
    const world::MarchInfo& march = entry.key->record;
    // Own marches that are returning or out of time no longer head for their target and cannot
    // conflict.
    if (march.state() == static_cast<int>(EmMarchState::RETURNING) ||
        world::LeftTime(march).TotalSeconds() <= 0)
      continue;
    // Both coordinates must match and the reported march must be hostile; the first such march in
    // queue order is taken.
    if (march.target().x() == temp.target().x() && march.target().y() == temp.target().y() &&
        GlobalData::IsEnemyMarch(temp.tag())) {
      own = march;
      return true;
    }
  }
  return false;
}

void ViewWaringMarch::Update() {
  // Finished ids are only collected here, because removing from the table during the walk would
  // invalidate its iterators. The same holds for handlers of the event: they must not change the
  // table. The second loop removes the ids.
  for (const auto& [id, info] : Table()) {
    if (!Finished(info)) continue;
    Raise(kRemoved, info);
    _lstFinishIds.push_back(id);
  }
  for (int64_t id : _lstFinishIds) Table().Remove(id);
  _lstFinishIds.clear();
  UpdateWaringEffect();
}

void ViewWaringMarch::UpdateWaringEffect() {
  int hostile = 0;
  int friendly = 0;
  // Both pointers lead into the table's entries and hold only because nothing in this method adds
  // or removes one.
  const world::WatchtowerInfo* lastHostile = nullptr;
  const world::WatchtowerInfo* nearestFriendly = nullptr;
  for (const auto& [id, info] : Table()) {
    if (GlobalData::IsEnemyMarch(info.tag())) {
      ++hostile;
      lastHostile = &info;
    } else {
      ++friendly;
      // The strict comparison keeps the earlier entry on a tie. Friendly marches with 40 and 25
      // seconds left give the one with 25.
      if (!nearestFriendly || world::LeftTime(info) < world::LeftTime(*nearestFriendly))
        nearestFriendly = &info;
    }
  }
  const int count = hostile + friendly;
  if (count == 0) {
    if (LabWarningNum) LabWarningNum->SetText("0");
    if (_tsWarning) _tsWarning->gameObject().SetActive(false);
    return;
  }
  // Outside these two scenes a hidden badge stays hidden. Update comes back here repeatedly, so it
  // appears once the scene fits.
  if (_tsWarning && !_tsWarning->gameObject().activeInHierarchy()) {
    const EmSceneState scene = ManagerScene::CurrentSceneState();
    if (scene == EmSceneState::Kindom || scene == EmSceneState::Castle)
      _tsWarning->gameObject().SetActive(true);
  }
  if (LabWarningNum) LabWarningNum->SetText(std::to_string(count));
  // Any hostile march outranks the friendly ones, however near they are, and among hostile ones
  // the last in table order decides. Two friendly and one hostile show the number 3 with the
  // hostile one's icon.
  if (lastHostile)
    SetSprType(static_cast<EmMarchType>(lastHostile->marchtype()));
  else if (nearestFriendly)
    SetSprType(static_cast<EmMarchType>(nearestFriendly->marchtype()));
}

void ViewWaringMarch::SetSprType(EmMarchType type) {
  const char* sprite = nullptr;
  switch (type) {
    case EmMarchType::None: sprite = "none"; break;
    case EmMarchType::Scout: sprite = "Spr_zhencha"; break;
    case EmMarchType::Battle: sprite = "Spr_xiji"; break;
    case EmMarchType::Attack_Monster: sprite = "Spr_liesha"; break;
    case EmMarchType::Alliance_Reinforce: sprite = "Spr_zhiyuan"; break;
    case EmMarchType::Alliance_Trade: sprite = "Spr_yunshu"; break;
    default: return;
  }
  if (SprType) SprType->SetSpriteName(sprite);
}

// ---- the push ----

void Network::PlayerNetwork::OnReceiveWatchMarchInfo(SocketConnectEventArgs* e) {
  const auto info = marchbody::DecodeBody<world::WatchtowerInfo>(e);
  // A body that does not decode is dropped, and so is a report that arrives while no HUD exists;
  // neither is kept for later.
  if (!info) return;
  if (auto hud = ViewWaringMarch::Instance()) hud->UpdateWaringQue(*info);
}
