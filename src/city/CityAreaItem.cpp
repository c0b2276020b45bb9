/*
 * Loads one item under the anchor node of each city area and lets it show marker, castle, effect
 * and cloud to match the area's state. StartNew finds the nodes and enters the item in the index,
 * UpdateState redraws the area for a state, and a tap on an area that can be unlocked turns it to
 * battle and opens the campaign. Markers, models and items arrive through load callbacks, so code
 * after a load call must not count on the object being there.
 */
#include "city/CityAreaItem.h"

#include "city/PatrolSoldier.h"
#include "citybattle/ViewCampaign.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/LightmapGlobal.h"
#include "core/MainGame.h"
#include "core/SoundDefine.h"
#include "core/SoundManager.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/SettingsStore.h"
#include "quest/TutorialManage.h"
#include "quest/ViewGuideTalk.h"
#include "ui/UIManager.h"

namespace {

struct CityAreaItems {
  // OnDestroy takes no entry out of this map, so a reader has to test the Ref it finds, as
  // GetCityAreaById does.
  std::map<int, engine::Ref<CityAreaItem>> items;
  engine::Ref<CBaseCityAreaManager> manager;
};

CityAreaItems& Items() {
  return ClientState<CityAreaItems>();
}

// Searches one level deep and returns the first child of that name. A null parent gives an empty
// Ref, so callers can pass a node that was not found.
engine::Ref<engine::Transform> DirectChild(const engine::Transform* parent, const std::string& name) {
  if (!parent) return {};
  for (int i = 0; i < parent->childCount(); ++i) {
    auto child = parent->GetChild(i);
    if (child && child->gameObject().name() == name) return child;
  }
  return {};
}

// Empties the holder too, because EnsureCastleAndEffect takes a filled one to mean that nothing
// needs loading.
void DestroyObject(engine::Ref<engine::GameObject>& object) {
  if (object) engine::Object::Destroy(object);
  object = {};
}

void HideObject(const engine::Ref<engine::Transform>& object) {
  if (object) object->gameObject().SetActive(false);
}

}  // namespace

std::map<int, engine::Ref<CityAreaItem>>& CityAreaItem::DicCityAreaItem() {
  return Items().items;
}

std::string CityAreaItem::EffectName(int areaId, bool battle) {
  const std::string id = std::to_string(areaId);
  // Area 103 gives block_3_1, or block_3_2 in battle; an id of fewer than three digits uses its
  // last one, so 7 gives block_7_1.
  const char digit = id.size() >= 3 ? id[2] : id.back();
  return std::string("block_") + digit + (battle ? "_2" : "_1");
}

engine::Task CityAreaItem::StartNew() {
  _state = CityAreaManager::GetCityAreaState(CityAreaId);
  _cityAreaData = TableTool<CityAreaData>::GetTableDataRow(TableType::CityArea, CityAreaId);
  // The item hangs under the area's anchor, and the four nodes looked up next are its siblings
  // there.
  _root = engine::Ref<engine::Transform>(transform().parent());
  _heroRoot = DirectChild(_root.Get(), "hero");
  _castleRoot = DirectChild(_root.Get(), "castle");
  _cloud = DirectChild(_root.Get(), "cloud");
  _camLookPos = DirectChild(_root.Get(), "campos");
  co_await engine::WaitForNextFrame{};
  UpdateState(_state, false);
  co_await engine::WaitForNextFrame{};
  IsStart = true;
  DicCityAreaItem()[CityAreaId] = engine::Ref<CityAreaItem>(this);
}

void CityAreaItem::OnEnable() {
  // Until StartNew has finished, it does the drawing itself; only later activations redraw here,
  // with the state read anew.
  if (!IsStart) return;
  _state = CityAreaManager::GetCityAreaState(CityAreaId);
  UpdateState(_state, false);
}

void CityAreaItem::OnDestroy() {
  // The marker hangs under a node of the UI, not under this item, so it would otherwise stay on
  // screen.
  DestroyMarker();
}

void CityAreaItem::DestroyMarker() {
  if (m_viewCityArea) engine::Object::Destroy(engine::Ref<engine::GameObject>(&m_viewCityArea->gameObject()));
  m_viewCityArea = {};
}

std::function<void()> CityAreaItem::ClickAction() {
  // The marker may outlive this component by a frame: its tap then does nothing.
  return [self = engine::Ref<CityAreaItem>(this)] {
    if (self) self->OnClickItem();
  };
}

void CityAreaItem::LoadMarker() {
  ViewCityArea::ShowCityArea([this](const engine::Ref<ViewCityArea>& marker) {
    if (!marker) return;
    m_viewCityArea = marker;
    // _state is read when the marker arrives, so a change made during the load is already in it.
    marker->SetTarget(_cityAreaData, _state, ClickAction(), _root.Get());
    auto ui = UIManager::Instance();
    GlobalData::AddChild(ui ? ui->m_buildHead.Get() : nullptr, &marker->transform(), false, -1);
  });
}

void CityAreaItem::UpdateState(EmCityAreaState state, bool isNullRoot) {
  if (m_viewCityArea) {
    m_viewCityArea->gameObject().SetActive(true);
    m_viewCityArea->UpdateSate(state);
  }
  switch (state) {
    // The one state that leaves the cloud in place and loads no castle. The first call only starts
    // the marker load, whose callback sets the target; later calls set it here.
    case EmCityAreaState::Lock:
      if (!m_viewCityArea) {
        LoadMarker();
        return;
      }
      m_viewCityArea->gameObject().SetActive(true);
      m_viewCityArea->SetTarget(_cityAreaData, _state, ClickAction(), _root.Get());
      return;
    case EmCityAreaState::CanUnLock:
      // LoadMarker overwrites m_viewCityArea, so the old marker has to be destroyed first or
      // nothing would point to it any more.
      DestroyMarker();
      LoadMarker();
      HideObject(_cloud);
      EnsureCastleAndEffect(isNullRoot);
      return;
    case EmCityAreaState::Battle:
      EnsureCastleAndEffect(isNullRoot);
      HideObject(_cloud);
      return;
    case EmCityAreaState::Unlock:
      DestroyObject(_hero);
      DestroyObject(_castle);
      // Also catches a castle node that _castle does not hold.
      if (auto castle = DirectChild(_castleRoot.Get(), "castle")) {
        engine::Object::Destroy(engine::Ref<engine::GameObject>(&castle->gameObject()));
        _castle = {};
      }
      HideObject(_cloud);
      // Removes the whole item, this component included, so it comes after all other steps;
      // OnDestroy then takes the marker along.
      engine::Object::Destroy(engine::Ref<engine::GameObject>(&gameObject()));
      return;
  }
}

void CityAreaItem::EnsureCastleAndEffect(bool isNullRoot) {
  // Clears the castle under the root so that repeated calls do not stack models. While
  // LoadCampaign has the castle detached, this search does not find it, _castle stays set and no
  // second model is loaded.
  if (auto castle = DirectChild(_castleRoot.Get(), "castle")) {
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&castle->gameObject()));
    _castle = {};
  }
  if (!_castle && _cityAreaData) {
    const int campaign = _cityAreaData->campaign_id;
    GlobalData::NEWBUILDING(_cityAreaData->castle,
                            [this, campaign, isNullRoot](const engine::Ref<engine::GameObject>& model) {
                              if (!model) return;
                              _castle = model;
                              // Later searches go by this fixed name; a model left with its own
                              // name would not be found and replaced.
                              model->SetName("castle");
                              GlobalData::AddChild(_castleRoot.Get(), &model->transform());
                              if (campaign == 101 || campaign == 102)
                                if (auto renderer = model->GetComponent<engine::MeshRenderer>())
                                  renderer->SetEnabled(false);
                              // A castle that arrives for the campaign view is left without a
                              // parent, like one LoadCampaign detached itself; the view's callback
                              // puts it back under _castleRoot.
                              if (isNullRoot) model->transform().SetParent(nullptr);
                            });
  }
  if (auto effect = DirectChild(_castleRoot.Get(), "effect")) {
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&effect->gameObject()));
    _effect1 = {};
  }
  // Loads the plain effect, in the Battle state too; the battle one comes through ChangeEffect.
  if (!_effect1) LoadEffect(false);
}

void CityAreaItem::LoadEffect(bool battle) {
  GlobalData::NEWBUILDING(EffectName(CityAreaId, battle),
                          [this](const engine::Ref<engine::GameObject>& effect) {
                            if (!effect) return;
                            _effect1 = effect;
                            effect->transform().SetParent(_castleRoot.Get(), false);
                            effect->SetName("effect");
                          });
}

void CityAreaItem::OnClickItem() {
  if (_state != EmCityAreaState::CanUnLock || !_cityAreaData) return;
  const int dialogue = CityAreaManager::DialogueId(_cityAreaData->start_dialogue_id);
  if (dialogue > 0 && !TutorialManage::InTutorialPhase()) ViewGuideTalk::ShowView(dialogue, [] {});
  HideObject(_cloud);
  // Set before the campaign opens, so a second tap fails the test at the top and LoadCampaign
  // draws the area as Battle.
  _state = EmCityAreaState::Battle;
  ShowCampaign();
  engine::SettingsStore::SetInt(CityAreaManager::UnlockKey(_cityAreaData->campaign_id), 1);
}

engine::Task CityAreaItem::LoadCampaign() {
  co_await engine::WaitForEndOfFrame{};
  // Hero and castle leave the area's tree before the view opens, and the callback below hangs them
  // back under their own roots.
  if (_hero) _hero->transform().SetParent(nullptr);
  if (_castle) _castle->transform().SetParent(nullptr);
  // The callback may run after this component is gone, so it holds a Ref and tests it.
  engine::Ref<CityAreaItem> self(this);
  ViewCampaign::ShowView(_cityAreaData, _state, [self] {
    if (!self) return;
    if (self->_hero) self->_hero->transform().SetParent(self->_heroRoot.Get(), false);
    if (self->_castle) self->_castle->transform().SetParent(self->_castleRoot.Get(), false);
  });
  const engine::Transform* look = _camLookPos ? _camLookPos.Get() : _root.Get();
  if (auto city = MainGame::Instance(); city && look)
    city->MoveScreenToPointXYZ(look->position(), -1.0f, 1.0f, [] {});
  UpdateState(_state, true);
}

void CityAreaItem::ChangeEffect(int type) {
  // The old effect goes for any type, but only 1 and 2 load a new one; another value leaves the
  // area without an effect.
  DestroyObject(_effect1);
  auto ui = UIManager::Instance();
  if (type == 2) {
    if (ui) ui->PopBlankBackground();
    LoadEffect(true);
    if (auto sound = SoundManager::Instance()) sound->PlaySound(SoundDefine::UIMassifBattle);
  } else if (type == 1) {
    if (ui) ui->HideBlankBackground();
    LoadEffect(false);
  }
}

// ---- CBaseCityAreaManager --------------------------------------------------------------------

engine::Ref<CBaseCityAreaManager>& CBaseCityAreaManager::Instance() {
  return Items().manager;
}

void CBaseCityAreaManager::Awake() {
  Instance() = engine::Ref<CBaseCityAreaManager>(this);
}

void CBaseCityAreaManager::OnDestroy() {
  // Clears the slot only if it still holds this manager, so one that registered later keeps its
  // place.
  if (Instance().Get() == this) Instance() = {};
}

engine::Task CBaseCityAreaManager::Init(std::vector<int> /*lstBuilding*/) {
  // Nothing is built until the main panel is active; the test repeats once a frame.
  while (true) {
    auto ui = UIManager::Instance();
    if (ui && ui->MainPanelActive) break;
    co_await engine::WaitForEndOfFrame{};
  }
  const int last = transform().childCount() - 1;
  const auto rows = TableTool<CityAreaData>::GetTableData(TableType::CityArea);
  PatrolSoldierManage::Instance().CreatePatrolSoldier(rows);
  // The number of child nodes also limits the rows: with 6 children and 8 rows, only the first 6
  // rows are looked at.
  for (int i = 0; i < static_cast<int>(rows.size()) && i <= last; ++i) {
    const auto& row = rows[static_cast<size_t>(i)];
    if (!row) continue;
    // Anchors are found by name, so row 103 needs a child called "103".
    auto anchor = DirectChild(&transform(), std::to_string(row->id));
    if (!anchor) continue;
    if (auto old = DirectChild(anchor.Get(), "CityAreaItem"))
      engine::Object::Destroy(engine::Ref<engine::GameObject>(&old->gameObject()));
    co_await engine::WaitForEndOfFrame{};
    // The anchor may have been destroyed during the wait, so its Ref is tested again.
    if (!anchor) continue;
    GlobalData::NEWUI<CityAreaItem>(AreaArrival(engine::Ref<CBaseCityAreaManager>(this), anchor, row->id));
  }
}

std::function<void(const engine::Ref<CityAreaItem>&)> CBaseCityAreaManager::AreaArrival(
    engine::Ref<CBaseCityAreaManager> manager, engine::Ref<engine::Transform> anchor, int areaId) {
  // All by value: the load may call back after the build's loop has gone on to another area.
  return [manager, anchor, areaId](const engine::Ref<CityAreaItem>& item) {
    if (!item) return;
    item->gameObject().SetName("CityAreaItem");
    item->transform().SetParent(anchor.Get(), false);
    item->transform().SetLocalScale(glm::vec3(1.0f));
    item->transform().SetLocalPosition(glm::vec3(0.0f));
    // This cloud is a child of the item itself, not the sibling node that StartNew keeps as
    // _cloud.
    if (auto cloud = DirectChild(&item->transform(), "cloud"))
      if (auto renderer = cloud->gameObject().GetComponent<engine::MeshRenderer>()) {
        const bool night = LightmapGlobal::getCurrentDayNight() == WeatherType::Night;
        renderer->material()->SetColor("Tint Color", night ? glm::vec4(0.306f, 0.298f, 0.325f, 1.0f)
                                                           : glm::vec4(0.463f, 0.447f, 0.427f, 1.0f));
      }
    // StartNew takes both the state and the table row from this id.
    item->CityAreaId = areaId;
    if (manager) manager->DicCityAreas[areaId] = item;
  };
}

glm::vec3 CBaseCityAreaManager::GetCityAreaById(int id) const {
  // StartNew fills the index as its last step, so an area still loading gives the origin, just as
  // an unknown or destroyed one does.
  const auto found = CityAreaItem::DicCityAreaItem().find(id);
  if (found == CityAreaItem::DicCityAreaItem().end() || !found->second) return glm::vec3(0.0f);
  const auto& item = found->second->transform();
  // The anchor carries the area's place in the city, as AreaArrival puts the item at zero inside
  // it.
  return item.parent() ? item.parent()->position() : item.position();
}
