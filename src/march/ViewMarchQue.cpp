/*
 * Keeps the player's marches as rows in _dicMarchLst, with _rowOfMarch mapping a march id to its
 * index there. Incoming marches add or update a row and are mirrored into the general queue list
 * through ConverUserMarchToUserQue. Update advances the timers, announces arrivals and returns,
 * and drops finished rows. As the map holds indices, it has to be rebuilt whenever rows are
 * erased.
 */
#include "march/ViewMarchQue.h"

#include <algorithm>
#include <atomic>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "march/EmMarch.h"
#include "net/proto/response.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "ui/ProcessTypes.h"
#include "ui/TsTools.h"
#include "ui/ViewMessagePanel.h"

namespace {

// Compares first, so the call made on every Update touches the object only when its visibility
// changes.
template <class W>
void SetShown(const engine::Ref<W>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void ViewMarchQue::Awake() {
  Instance() = engine::Ref<ViewMarchQue>(this);
  const engine::Transform* root = &transform();
  _seedQueInfo = transform().Find("MarchInfoItem");
  _tabMarchInfo = transform().Find("MarchQue/Que/PanelMarchQue/Tab_MarchQue");
  _togMarch = TsTools::FindChildCom<widgets::UIToggle>(root, "MarchQue/Tog_March");
  _labQueNum = TsTools::FindChildCom<widgets::UILabel>(root, "MarchQue/Lab_QueNum");
  _btnClose = TsTools::FindChildCom<widgets::UIButton>(root, "MarchQue/Que/Btn_Close");
  if (auto group = transform().Find("MarchQue")) {
    _tsMarchQue = engine::Ref<engine::GameObject>(&group->gameObject());
    // The queue group stays hidden until a march is added; from then on Update shows or hides it
    // by the count.
    _tsMarchQue->SetActive(false);
  }
  if (_seedQueInfo) _seedQueInfo->gameObject().SetActive(false);
  if (_btnClose) _btnClose->onClick.Add(this, &ViewMarchQue::FlipList);
}

void ViewMarchQue::FlipList() {
  if (_togMarch) _togMarch->SetValue(!_togMarch->value());
}

void ViewMarchQue::SetQueNum(int value) {
  _queNum = value;
  if (_labQueNum) _labQueNum->SetText(value < 1 ? std::string() : std::to_string(value));
}

// The pointer leads into the vector, so it holds only until a row is added or erased.
const ViewMarchQue::Entry* ViewMarchQue::Find(int64_t marchId) const {
  const auto found = _rowOfMarch.find(marchId);
  return found == _rowOfMarch.end() ? nullptr : &_dicMarchLst[found->second];
}

// Answers only for the player's own id, with the first march that starts or ends at the place. A
// march from (10, 20) to (30, 40) is found by either point. The result points into the row's data
// and must not be kept past its next update or removal.
const world::UserMarchInfo* ViewMarchQue::GetMarchInfo(int64_t userId, int x, int y) const {
  const auto& user = GlobalData::m_userInfo();
  if (!user || userId != user->userID()) return nullptr;
  const auto at = [x, y](const common::Position* p) { return p && p->x() == x && p->y() == y; };
  for (const Entry& entry : _dicMarchLst) {
    if (!entry.item || !entry.item->HasMarch()) continue;
    const world::UserMarchInfo& march = entry.item->MarchData;
    if (at(world::StartPosition(march)) || at(world::EndPosition(march))) return &march;
  }
  return nullptr;
}

void ViewMarchQue::UpdateMarchQue(const world::UserMarchInfo& march) {
  const int64_t marchId = march.marchinfo().marchid();
  const auto found = _rowOfMarch.find(marchId);
  if (found == _rowOfMarch.end()) {
    AddMarchQue(march);
    ConverUserMarchToUserQue(march, kNewQueue);
    return;
  }
  Entry& entry = _dicMarchLst[found->second];
  // The record is updated before CountActive, which judges activity by the record and not by the
  // row.
  entry.key->Update(march.marchinfo());
  if (entry.item) entry.item->Init(march);
  CountActive();
  ConverUserMarchToUserQue(march, kUpdate);
}

void ViewMarchQue::UpdateMatchQue(const world::MarchInfo& march) {
  const auto found = _rowOfMarch.find(march.marchid());
  // Unlike UpdateMarchQue, an unknown march is ignored here and not added.
  if (found == _rowOfMarch.end()) return;
  if (auto& item = _dicMarchLst[found->second].item) item->Init(march);
}

engine::Ref<MarchInfoItem> ViewMarchQue::MakeRow() {
  engine::Ref<engine::Transform> row;
  if (_seedQueInfo && _tabMarchInfo) row = GlobalData::CloneItem(_tabMarchInfo.Get(), _seedQueInfo.Get());
  // Without the template or the table a bare object stands in, so the march still has an item to
  // hold its data and be timed by Update.
  if (!row) {
    auto bare = engine::GameObject::Create("MarchInfoItem");
    bare->transform().SetParent(&transform(), false);
    row = engine::Ref<engine::Transform>(&bare->transform());
  }
  row->gameObject().SetActive(true);
  auto item = row->gameObject().GetComponent<MarchInfoItem>();
  return item ? item : row->gameObject().AddComponent<MarchInfoItem>();
}

void ViewMarchQue::AddMarchQue(const world::UserMarchInfo& march) {
  Entry entry{std::make_shared<world::ClientMarchInfo>(), MakeRow()};
  entry.key->record = march.marchinfo();
  entry.item->Init(march);
  engine::Ref<ViewMarchQue> self(this);
  entry.item->onClickGoto = [self] {
    if (self) self->FlipList();
  };
  // The size before the push is the index the new row will get: with 2 rows present the march maps
  // to 2.
  _rowOfMarch[march.marchinfo().marchid()] = _dicMarchLst.size();
  _dicMarchLst.push_back(std::move(entry));
  CountActive();
  SetShown(_tsMarchQue, true);
  ConverUserMarchToUserQue(march, kNewQueue);
}

void ViewMarchQue::CountActive() {
  SetQueNum(static_cast<int>(std::count_if(_dicMarchLst.begin(), _dicMarchLst.end(), [](const Entry& e) {
    return e.item && world::IsActive(e.key->record);
  })));
}

// The reset item marks the entry as dropped and makes a second call harmless. The entry itself
// stays in the vector until Update erases it, so indices hold during the loops.
void ViewMarchQue::DropRow(Entry& entry) {
  if (!entry.item) return;
  engine::Object::Destroy(engine::Ref<engine::GameObject>(&entry.item->gameObject()));
  entry.item.Reset();
}

void ViewMarchQue::Update() {
  removeKeys.clear();
  for (std::size_t i = 0; i < _dicMarchLst.size(); ++i) {
    Entry& entry = _dicMarchLst[i];
    if (!entry.item || !entry.item->HasMarch()) continue;
    world::ClientMarchInfo& march = *entry.key;
    const text::TimeSpan left = world::LeftTime(entry.item->MarchData);
    // A row with time left only has its timer redrawn; the steps below are for marches whose time
    // has run out.
    if (left.TotalSeconds() > 0) {
      entry.item->UpdateTime(left);
      continue;
    }
    const auto state = static_cast<EmMarchState>(march.record.state());
    // The row's time comes from the full march data, this one from the bare record. A return is
    // finished only when both have run out.
    const bool home = world::LeftTime(march.record).TotalSeconds() <= 0;
    if ((state == EmMarchState::RETURNING || state == EmMarchState::ARRIVED_HOME) && home) {
      if (state == EmMarchState::RETURNING) AnalysicMarchTips(march, true);
      if (!world::IsActive(march.record)) {
        removeKeys.push_back(i);
        DropRow(entry);
        // DropRow released only the item; the record belongs to the key, so its kind and state can
        // still be read.
        onFinishMarch.Invoke(march.record.marchtype(), march.record.state());
      }
    } else if (state == EmMarchState::MARCHING) {
      AnalysicMarchTips(march, false);
    }
  }
  // A second pass collects rows that became inactive in other ways. It also meets the rows dropped
  // above, whose item is now empty.
  for (std::size_t i = 0; i < _dicMarchLst.size(); ++i) {
    Entry& entry = _dicMarchLst[i];
    if (entry.item && world::IsActive(entry.key->record)) continue;
    removeKeys.push_back(i);
    DropRow(entry);
  }
  if (!removeKeys.empty()) {
    // The two passes can list a row twice and out of order: 2 from the first, then 0 and 2 from
    // the second, gives {2, 0, 2}. Sorting and removing repeats leaves {0, 2}.
    std::sort(removeKeys.begin(), removeKeys.end());
    removeKeys.erase(std::unique(removeKeys.begin(), removeKeys.end()), removeKeys.end());
    // Erases from the back, since removing row 0 first would shift row 2 to index 1.
    for (auto it = removeKeys.rbegin(); it != removeKeys.rend(); ++it)
      _dicMarchLst.erase(_dicMarchLst.begin() + static_cast<std::ptrdiff_t>(*it));
    _rowOfMarch.clear();
    for (std::size_t i = 0; i < _dicMarchLst.size(); ++i)
      _rowOfMarch[_dicMarchLst[i].key->record.marchid()] = i;
  }
  CountActive();
  // Reads _queNum, so it has to follow CountActive; the group disappears with the last active
  // march.
  SetShown(_tsMarchQue, _queNum > 0);
}

std::string ViewMarchQue::AnalysicMarchTips(world::ClientMarchInfo& march, bool returning) {
  // Update comes here on every pass once the time is up; the flag stops the same message from
  // being shown again and again.
  if (march.IsHasTips) return {};
  const std::string suffix = LanguageString::GetLang(returning ? "ZJMdl_013" : "ZJMdl_014");
  const auto kindText = [&](const char* key) {
    return StringUtils::Format("{0}{1}", LanguageString::GetLang(key), suffix);
  };
  std::string message;
  switch (static_cast<EmMarchType>(march.record.marchtype())) {
    case EmMarchType::Scout: message = LanguageString::GetLang(returning ? "scout_007" : "scout_008"); break;
    case EmMarchType::Battle:
    case EmMarchType::Attack_Npc_City: message = kindText("XJGL_type_004"); break;
    case EmMarchType::Gather_Resource: message = kindText("XJGL_type_001"); break;
    case EmMarchType::Encampment:
    case EmMarchType::Alliance_Garrison: message = kindText("XJGL_type_006"); break;
    case EmMarchType::Attack_Monster: message = kindText("魔物猎杀"); break;
    case EmMarchType::Alliance_Trade: message = kindText("alliance_transport_013"); break;
    case EmMarchType::None:
    case EmMarchType::Alliance_Reinforce:
    case EmMarchType::Alliance_Rally_Battle:
    case EmMarchType::Alliance_Rally_Assembly:
    case EmMarchType::BattleConflic: break;
    default: {
      // A kind without a message: said once, and the queue goes on.
      static std::atomic<bool> logged = false;
      // exchange returns the previous value, so only the first caller logs, even with several
      // threads.
      if (!logged.exchange(true))
        engine::Debug::LogWarning("AnalysicMarchTips: no message for march kind " +
                                  std::to_string(march.record.marchtype()));
      return {};
    }
  }
  if (auto panel = ViewMessagePanel::Instance()) {
    // The flag is set only when a panel can show the message; without one the next Update tries
    // again.
    march.IsHasTips = true;
    panel->ShowMessage(message);
  }
  return message;
}

void ViewMarchQue::OnDestroy() {
  if (Instance().Get() == this) Instance() = {};
}

// Builds the general queue entry for a march, starting from the entry already kept for it, so
// fields not set below survive. pushState is used only for a new entry; a kept one retains its
// own.
void ViewMarchQue::ConverUserMarchToUserQue(const world::UserMarchInfo& march, int pushState) {
  const world::MarchInfo& m = march.marchinfo();
  const int64_t marchId = m.marchid();
  response::UserQueue queue;
  const auto kept = QueueListManage::SearchQueueByMarchId(marchId);
  if (kept && kept->UserQueue()) {
    queue = *kept->UserQueue();
  } else {
    // The queue id is the low 32 bits of the march id: 4294967301 becomes 5. Values from
    // 2147483648 up turn negative.
    queue.set_qid(static_cast<int32_t>(static_cast<uint32_t>(marchId)));
    queue.set_pushstate(pushState);
  }
  const auto& role = GlobalData::RoleData();
  const int homeX = role ? role->X : 0;
  const int homeY = role ? role->Y : 0;
  const auto set = [&queue](PROCESS_TYPE type, int start, int finish, int x, int y) {
    queue.set_type(static_cast<int>(type));
    queue.set_starttime(start);
    queue.set_finishtime(finish);
    queue.set_endtime(finish);
    // Level and amount carry the x and y of the place: the target on the way out, the home city
    // while returning or assembling. Without role data home is 0, 0.
    queue.set_level(x);
    queue.set_amount(y);
  };
  switch (static_cast<EmMarchState>(m.state())) {
    case EmMarchState::MARCHING:
      set(PROCESS_TYPE::PROCESS_TYPE_World_Go, m.marchstarttime(), m.marcharrive(), m.target().x(),
          m.target().y());
      break;
    case EmMarchState::RETURNING:
      set(PROCESS_TYPE::PROCESS_TYPE_World_Back, m.returnstarttime(), m.returnarrivetime(), homeX, homeY);
      break;
    case EmMarchState::RALLY_ASSEMBLED:
      set(PROCESS_TYPE::PROCESS_TYPE_Rally_Wait, m.marchstarttime(), m.marcharrive(), homeX, homeY);
      break;
    // Other states leave type, times and place as they were in the entry.
    default: break;
  }
  // Seconds left by server time: a finish at 1000 seen at 940 gives 60, and a finish already past
  // gives a negative number.
  queue.set_lasttime(static_cast<int32_t>(queue.finishtime() - GlobalData::GetServerTimeSecond()));
  QueueListManage::UpdateUserQue(queue, marchId);
}
