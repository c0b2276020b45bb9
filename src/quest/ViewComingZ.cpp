/*
 * Runs a timed scene event: a zombie model appears with a marker over it, and a click on the
 * marker either opens a hint window or sends a truck through the scene and claims the reward.
 * OnEnable starts it while time is left, and Update ends it when the time runs out. Models, marker
 * and server reply arrive through callbacks, so each of these carries the m_ticket value of its
 * start, which OnEnable and OnDisable raise to make older answers stale. Walks and drives share
 * the single m_move, which Update advances and whose callback starts the next step.
 */
#include "quest/ViewComingZ.h"

#include <string>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/BuildingId.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/VectorMath.h"
#include "player/CUserProfile.h"
#include "player/UserInfo.h"
#include "quest/CMissionManage.h"
#include "quest/ViewComingZInfo.h"
#include "quest/ViewGeneralTalk.h"
#include "quest/ViewZombieTouch.h"
#include "ui/UIManager.h"

namespace {

// Plays a clip of the model's animation, when it has one of that name.
void PlayClip(engine::GameObject& model, const std::string& clip, engine::WrapMode wrap) {
  auto animation = model.GetComponentInChildren<engine::Animation>(true);
  // A model without the clip keeps whatever it is playing.
  if (!animation || !animation->GetClip(clip)) return;
  animation->SetWrapMode(clip, wrap);
  animation->Play(clip);
}

void LookFromTo(engine::Transform& self, const glm::vec3& to) {
  const glm::vec3 forward = to - self.position();
  // A zero vector has no direction to look along, so an object already at the target keeps its
  // rotation.
  if (forward != glm::vec3(0.0f)) self.SetRotation(engine::LookRotation(forward));
}

void DestroyObject(engine::Ref<engine::GameObject>& object) {
  if (object) engine::Object::Destroy(engine::Ref<engine::Object>(object.Get()));
  object = {};
}

}  // namespace

int64_t ViewComingZ::EndTime() {
  return CUserProfile::m_userProfile().zombieatkendtime();
}

int64_t ViewComingZ::LeftSeconds() {
  // Negative once the end has passed: end 1000 at server time 1010 gives -10.
  return EndTime() - GlobalData::GetServerTimeSecond();
}

int ViewComingZ::TowerLevel() {
  const CBuilding* tower = CBuildingManage::GetUserCBuildingByType(CObjectType_ObservationTower);
  // No observation tower counts as level 0.
  return tower ? BuildingId::LevelOf(tower->m_buildID) : 0;
}

bool ViewComingZ::CanClaim() {
  return EndTime() >= 1 && CBuildingManage::GetUserCBuildingByType(CObjectType_ObservationTower) &&
         TowerLevel() >= TargetLevel && LeftSeconds() > 0;
}

void ViewComingZ::FindScenePoints() {
  // Fills only what is still empty, so repeated enabling does not search again. From, To and Back
  // may be missing; the code that places the models falls back to this object's own position or
  // leaves the model where it is.
  if (!_collider) _collider = gameObject().GetComponent<engine::Collider>();
  if (!_from) _from = transform().Find("From");
  if (!_to) _to = transform().Find("To");
  if (!_back) _back = transform().Find("Back");
}

void ViewComingZ::OnEnable() {
  // Makes loads and replies of an earlier enabling stale before new ones are started.
  ++m_ticket;
  _claiming = false;
  m_move.reset();
  FindScenePoints();
  // With no time left the object only stops taking hits here; the next Update switches it off.
  if (EndTime() < 0 || LeftSeconds() <= 0) {
    if (_collider) _collider->SetEnabled(false);
    return;
  }
  if (_collider) _collider->SetEnabled(true);
  ShowZombie();
}

void ViewComingZ::ShowZombie() {
  _modelShow = true;
  const uint64_t ticket = m_ticket;
  GlobalData::NEWHERO("Hero_Z", [this, ticket](const engine::Ref<engine::GameObject>& zombie) {
    if (!zombie) return;
    if (!Current(ticket) || _comingZ) {  // disabled meanwhile, or one already stands
      engine::Object::Destroy(engine::Ref<engine::Object>(zombie.Get()));
      return;
    }
    _comingZ = zombie;
    engine::Transform& body = zombie->transform();
    const glm::vec3 to = _to ? _to->position() : transform().position();
    // The walk from From to To plays once, on the first appearance recorded in the settings store.
    // The mark is set before the walk starts, so an interrupted walk is not repeated.
    if (engine::SettingsStore::GetInt(WorkedKey) <= 0) {
      engine::SettingsStore::SetInt(WorkedKey, 1);
      // As a child of From at local zero, the model starts exactly on that point; StartMove then
      // reads this position as its start.
      body.SetParent(_from ? _from.Get() : &transform(), false);
      body.SetLocalPosition(glm::vec3(0.0f));
      LookFromTo(body, to);
      PlayClip(*zombie, "run", engine::WrapMode::Loop);
      StartMove(zombie, to, kWalkSeconds, [this] {
        if (_comingZ) PlayClip(*_comingZ, "zamen", engine::WrapMode::Loop);
        // The marker, and with it the click that claims, appears only after the walk is over, so
        // the truck's move does not cut it off.
        ShowTips();
      });
      return;
    }
    body.SetParent(&transform(), false);
    // Placed at From just so that LookFromTo gets the direction of the walk; the model is then
    // moved to its standing place without walking.
    if (_from) body.SetPosition(_from->position());
    LookFromTo(body, to);
    body.SetPosition(to);
    body.SetLocalPosition(glm::vec3(0.0f));
    PlayClip(*zombie, "zamen", engine::WrapMode::Loop);
    ShowTips();
  });
}

void ViewComingZ::ShowTips() {
  _tipsShow = true;
  const uint64_t ticket = m_ticket;
  ViewComingZInfo::ShowComingZUI([this, ticket](const engine::Ref<ViewComingZInfo>& marker) {
    // A marker that comes too late, or a second one beside the existing one, is destroyed at once.
    if (!Current(ticket) || _comingZInfo) {
      engine::Object::Destroy(engine::Ref<engine::Object>(&marker->gameObject()));
      return;
    }
    _comingZInfo = marker;
    marker->SetTarget(engine::Ref<engine::Transform>(&transform()));
    marker->Onclick = [this] { OnClick(); };
    if (auto ui = UIManager::Instance(); ui && ui->m_buildHead)
      GlobalData::AddChild(ui->m_buildHead.Get(), &marker->transform());
  });
}

void ViewComingZ::Update() {
  // Checked ahead of the movement, so a walk or drive still under way is dropped when the time
  // runs out, and its callback does not run.
  if (EndTime() < 0 || LeftSeconds() < 1) {
    DestroyAll();
    gameObject().SetActive(false);
    return;
  }
  if (!m_move) return;
  Move& move = *m_move;
  // The moved model may be gone by now; the move then ends without calling its follow-up.
  if (!move.object) {
    m_move.reset();
    return;
  }
  move.elapsed += engine::Time::deltaTime();
  // The share of the way covered, capped at 1 so that a long frame does not overshoot: 0.5 of 2
  // seconds gives 0.25. A duration of 0 jumps straight to the target instead of dividing by zero.
  const float factor = move.seconds > 0.0f ? std::min(move.elapsed / move.seconds, 1.0f) : 1.0f;
  move.object->transform().SetPosition(move.from + (move.to - move.from) * factor);
  if (factor < 1.0f) return;
  // The callback is taken out and m_move cleared before the call, because the callback may start
  // the next move, as the truck's arrival does. Clearing afterwards would wipe out that new move.
  auto then = std::move(move.then);
  m_move.reset();
  if (then) then();
}

void ViewComingZ::StartMove(const engine::Ref<engine::GameObject>& object, const glm::vec3& to, float seconds,
                            std::function<void()> then) {
  // Replaces a running move, whose callback is then lost. The start is the object's present world
  // position, so it has to be placed before this call.
  m_move = Move{object, object->transform().position(), to, seconds, 0.0f, std::move(then)};
}

void ViewComingZ::OnClick() {
  // Below the target level the click only leads to the hint window and leaves _claiming untouched,
  // so a later click can still claim.
  if (TowerLevel() < TargetLevel) {
    ViewZombieTouch::ShowView();
    return;
  }
  engine::Debug::Log("[ViewComingZ] > The car coming...");
  // Further clicks are ignored while a claim is under way; OnEnable clears the flag.
  if (_claiming) return;
  _claiming = true;
  TruckComing();
}

void ViewComingZ::TruckComing() {
  const uint64_t ticket = m_ticket;
  GlobalData::NEWHERO("Hero_Truck", [this, ticket](const engine::Ref<engine::GameObject>& truck) {
    if (!Current(ticket)) {
      if (truck) engine::Object::Destroy(engine::Ref<engine::Object>(truck.Get()));
      return;
    }
    if (!truck) {  // no truck model: the reward is claimed all the same
      TruckArrived();
      return;
    }
    // A truck left from an earlier run is removed before the new one takes its place.
    DestroyObject(_comingTruck);
    _comingTruck = truck;
    engine::Transform& body = truck->transform();
    body.SetParent(&transform(), false);
    if (_from) body.SetPosition(_from->position());
    const glm::vec3 to = _to ? _to->position() : transform().position();
    LookFromTo(body, to);
    body.SetLocalScale(glm::vec3(1.5f));
    // Two moves in a row: in to To, then out to Back. The claim is made by TruckArrived at the end
    // of the second, so the reward comes after the truck has driven off. The heading is not set
    // again for the way out.
    StartMove(truck, to, kTruckInSeconds, [this] {
      if (_comingZ) PlayClip(*_comingZ, "zhuangbian", engine::WrapMode::Once);
      if (!_comingTruck) {
        TruckArrived();
        return;
      }
      const glm::vec3 back = _back ? _back->position() : transform().position();
      StartMove(_comingTruck, back, kTruckOutSeconds, [this] { TruckArrived(); });
    });
  });
}

void ViewComingZ::TruckArrived() {
  // The conversation below does not wait for the server's answer to this request.
  ClaimRewards();
  // The hero conversation window, whatever window kind the line names; without the line (or
  // without a window) the conversation is over at once. Its end needs nothing of this object,
  // which the event's end may have turned off meanwhile.
  const auto line = TableTool<DialogConfigData>::GetTableDataRow(TableType::DialogConfigData, kTalkDialogId);
  if (!line || !ViewGeneralTalk::ShowView(line, &ViewComingZ::OnTalkEnd)) {
    engine::Debug::Log("[ViewComingZ] > no conversation " + std::to_string(kTalkDialogId));
    OnTalkEnd();
  }
}

void ViewComingZ::ClaimRewards() {
  const uint64_t ticket = m_ticket;
  Global::SendData(request::ItemReq(), Network::TCPGameServerCmds::ACTIVITY_ZombineComing,
                   Network::MessageHandlers::Typed<response::IdResp>(
                       "ViewComingZ::ClaimRewards", [this, ticket](const response::IdResp& reply) {
                         engine::Debug::Log("[ViewComingZ] > ClaimRewards " + std::to_string(reply.id()));
                         // A reply for an earlier enabling is logged, but shows no reward and
                         // leaves the present scene alone.
                         if (!Current(ticket)) return;
                         m_rewardId = reply.id();
                         // Comes before DestroyAll, since the marker's transform is handed over as
                         // the place of the reward and is destroyed there.
                         CMissionManage::ShowClientReward(
                             reply.id(), _comingZInfo ? &_comingZInfo->transform() : &transform(), nullptr);
                         DestroyAll();
                       }));
}

void ViewComingZ::OnTalkEnd() {
  const auto& user = GlobalData::m_userInfo();
  if (!user) return;
  // The mark is kept per user: user 42 gets the key "42_GameGrade", so another account using the
  // same store is still asked once.
  const std::string key = std::to_string(user->userID()) + "_GameGrade";
  if (engine::SettingsStore::GetInt(key) == 1) return;
  engine::SettingsStore::SetInt(key, 1);
  if (auto ui = UIManager::Instance()) ui->ShowGameGrade();
}

void ViewComingZ::DestroyAll() {
  // Dropping the move first keeps its callback from running on models that are about to go; a
  // truck still on its way then claims nothing.
  m_move.reset();
  DestroyObject(_comingZ);
  DestroyObject(_comingTruck);
  if (_comingZInfo) engine::Object::Destroy(engine::Ref<engine::Object>(&_comingZInfo->gameObject()));
  _comingZInfo = {};
}

void ViewComingZ::OnDisable() {
  // Model loads still pending now count as stale and destroy their model when they arrive.
  ++m_ticket;
  m_move.reset();
  DestroyObject(_comingZ);
}
