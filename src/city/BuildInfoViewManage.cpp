#include "city/BuildInfoViewManage.h"

#include <vector>

#include "city/BuildInfoView.h"
#include "city/CBuilding.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "net/proto/response.pb.h"
#include "player/QueueListManage.h"
#include "ui/UIManager.h"

namespace {

struct ViewState {
  ViewState()
      : queueChanged(QueueListManage::QueueChangeCallBack().Add([] { BuildInfoViewManage::QueueChange(); })) {
  }

  using ViewDic = std::map<CBuilding*, engine::Ref<BuildInfoView>>;
  ViewDic objectDic;
  // Entries taken out of objectDic (emptied), for the next views listed: a city drawn after
  // another lists as many views as that one took down, and an entry kept is a block of the
  // heap not taken again. At most kSpareEntries are kept.
  static constexpr std::size_t kSpareEntries = 256;
  std::vector<ViewDic::node_type> spareEntries;
  ObjectPool objectPool{BuildInfoViewManage::kPoolCapacity};
  bool isShowBuildName = false;
  engine::Subscription queueChanged;  // QueueChange on every queue change, for the run
};

ViewState& State() {
  return ClientState<ViewState>();
}

// Lists the building's view at `at`, the first entry not before the building (its own entry
// when `listed`): into its entry, else into a kept entry, else into a new one, each placed by
// `at` without a second look-up.
void List(ViewState& state, ViewState::ViewDic::iterator at, bool listed, CBuilding* building,
          engine::Ref<BuildInfoView> view) {
  auto& dic = state.objectDic;
  if (listed) {
    at->second = std::move(view);  // listed already, without a view
    return;
  }
  if (state.spareEntries.empty()) {
    dic.emplace_hint(at, building, std::move(view));
    return;
  }
  auto entry = std::move(state.spareEntries.back());
  state.spareEntries.pop_back();
  entry.key() = building;
  entry.mapped() = std::move(view);
  dic.insert(at, std::move(entry));
}

// Takes the entry out of the list, and keeps it emptied while there is room.
void Unlist(ViewState& state, ViewState::ViewDic::iterator at) {
  auto entry = state.objectDic.extract(at);
  if (state.spareEntries.size() >= ViewState::kSpareEntries) return;
  entry.mapped().Reset();
  state.spareEntries.push_back(std::move(entry));
}

int64_t Wounded() {
  int64_t wounded = 0;
  for (const auto& army : GlobalData::LstArmy()) wounded += army.wounded();
  return wounded;
}

}  // namespace

std::map<CBuilding*, engine::Ref<BuildInfoView>>& BuildInfoViewManage::objectDic() {
  return State().objectDic;
}

ObjectPool& BuildInfoViewManage::objectPool() {
  return State().objectPool;
}

bool& BuildInfoViewManage::isShowBuildName() {
  return State().isShowBuildName;
}

void BuildInfoViewManage::SetBuilding(CBuilding* building) {
  // One look-up: the entry found (or the place for one) stays valid until the view is listed,
  // since nothing that makes or shows a view lists or unlists one.
  auto& state = State();
  const auto at = state.objectDic.lower_bound(building);
  const bool listed = at != state.objectDic.end() && at->first == building;
  if (listed && at->second) {
    at->second->SetBuilding(building);
    return;
  }
  engine::Ref<BuildInfoView> view;
  if (auto pooled = state.objectPool.Spawn()) view = pooled->GetComponent<BuildInfoView>();
  if (!view) {
    const auto& ui = UIManager::Instance();  // read in place: a copy would count its owners
    engine::Transform* layer = ui && ui->m_buildHead ? ui->m_buildHead.Get() : nullptr;
    view = GlobalData::NEWUI<BuildInfoView>(layer, true);
  }
  if (!view) return;
  view->SetBuilding(building);
  List(state, at, listed, building, std::move(view));
}

void BuildInfoViewManage::RecycleBuilding(CBuilding* building) {
  auto& dic = objectDic();
  const auto it = dic.find(building);
  if (it == dic.end()) return;
  if (auto view = it->second) {
    view->Show(false);
    objectPool().UnSpawn(engine::Ref<engine::GameObject>(&view->gameObject()));
  }
  Unlist(State(), it);
}

void BuildInfoViewManage::ShowBuildName(bool value) {
  if (value == isShowBuildName()) return;
  isShowBuildName() = value;
  for (const auto& [building, view] : objectDic())
    if (view) view->ShowName(value);
}

void BuildInfoViewManage::QueueChange() {
  const RunningKinds running;
  for (const auto& [building, view] : objectDic())
    if (view) view->ReSetIcon(running);
}

void BuildInfoViewManage::Clear() {
  auto& state = State();
  auto& dic = state.objectDic;
  for (const auto& [building, view] : dic)
    if (view) engine::Object::Destroy(engine::Ref<engine::GameObject>(&view->gameObject()));
  while (!dic.empty()) Unlist(state, dic.begin());
  objectPool().Clear();
}

bool BuildInfoViewManage::RunningKinds::Has(PROCESS_TYPE kind) const {
  const auto at = static_cast<std::size_t>(kind);
  if (at >= kKinds) return QueueListManage::AnyRunning(kind);
  if (!m_asked.test(at)) {
    m_asked.set(at);
    m_running.set(at, QueueListManage::AnyRunning(kind));
  }
  return m_running.test(at);
}

bool BuildInfoViewManage::BuildTypeIcon(const CBuilding& building, int& icon, const RunningKinds& running) {
  const auto NoQueue = [&running](PROCESS_TYPE kind) { return !running.Has(kind); };
  icon = 0;
  if (!building.HasRecord()) return false;
  switch (BuildingId::TypeOf(building.m_userBuilding.itemid())) {
    case CObjectType_CityWall:
      icon = 2;
      return NoQueue(PROCESS_TYPE::PROCESS_TYPE_Trap_Repair) ||
             NoQueue(PROCESS_TYPE::PROCESS_TYPE_Wall_Repair);
    case CObjectType_Barracks: return NoQueue(PROCESS_TYPE::PROCESS_TYPE_Army_Training);
    case CObjectType_Hospital: icon = 2; return NoQueue(PROCESS_TYPE::PROCESS_TYPE_Hospital) && Wounded() > 0;
    case CObjectType_College: return NoQueue(PROCESS_TYPE::PROCESS_TYPE_Science);
    case CObjectType_SoldiersCave: return NoQueue(PROCESS_TYPE::PROCESS_TYPE_Shelter);
    default: return false;
  }
}
