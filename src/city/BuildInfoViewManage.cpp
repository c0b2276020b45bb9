#include "city/BuildInfoViewManage.h"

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

  std::map<CBuilding*, engine::Ref<BuildInfoView>> objectDic;
  ObjectPool objectPool{BuildInfoViewManage::kPoolCapacity};
  bool isShowBuildName = false;
  engine::Subscription queueChanged;  // QueueChange on every queue change, for the run
};

ViewState& State() {
  return ClientState<ViewState>();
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
  auto& dic = objectDic();
  if (const auto it = dic.find(building); it != dic.end() && it->second) {
    it->second->SetBuilding(building);
    return;
  }
  engine::Ref<BuildInfoView> view;
  if (auto pooled = objectPool().Spawn()) view = pooled->GetComponent<BuildInfoView>();
  if (!view) {
    auto ui = UIManager::Instance();
    engine::Transform* layer = ui && ui->m_buildHead ? ui->m_buildHead.Get() : nullptr;
    view = GlobalData::NEWUI<BuildInfoView>(layer, true);
  }
  if (!view) return;
  view->SetBuilding(building);
  dic[building] = view;
}

void BuildInfoViewManage::RecycleBuilding(CBuilding* building) {
  auto& dic = objectDic();
  const auto it = dic.find(building);
  if (it == dic.end()) return;
  if (auto view = it->second) {
    view->Show(false);
    objectPool().UnSpawn(engine::Ref<engine::GameObject>(&view->gameObject()));
  }
  dic.erase(it);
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
  auto& dic = objectDic();
  for (const auto& [building, view] : dic)
    if (view) engine::Object::Destroy(engine::Ref<engine::GameObject>(&view->gameObject()));
  dic.clear();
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
