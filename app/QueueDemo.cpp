/*
 * Reports the client's timed queues for as long as its object is enabled, and on request plays a
 * player who shortens two of them. Two coroutines share one component: the first starts with the
 * object, waits for the login, lists the queues and subscribes to changes; the second starts when
 * Play is called. The second steers by the queue store and the windows, not by server answers, so
 * its progress also appears in the lines of the first. StartQueueDemo has to run before
 * PlayQueueDemo, which finds the object by name.
 */
#include "QueueDemo.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "DemoSteps.h"
#include "core/ManagerScene.h"
#include "net/PlayerNetwork.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/QueueListManage.h"
#include "player/SpeedUpByDiamon.h"
#include "player/SpeedUpByFree.h"
#include "player/SpeedUpByItem.h"
#include "player/ViewSpeedUp.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

constexpr int kSpeedUpItem = 200010;  // 5 minutes, 20 diamonds
constexpr int kWoundedSoldier = 101;
constexpr int kWounded = 20;

std::string KindName(int kind) {
  switch (static_cast<PROCESS_TYPE>(kind)) {
    case PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding: return "building";
    case PROCESS_TYPE::PROCESS_TYPE_Army_Training: return "training";
    case PROCESS_TYPE::PROCESS_TYPE_Hospital: return "healing";
    default: return "kind " + std::to_string(kind);
  }
}

// One queue: its kind, id and time left, or that it has ended.
std::string Queue(const QueueItem& item) {
  // The time is rounded up, so a queue with 0.3 seconds left reads as 1 and not as 0 while it is
  // still running.
  return KindName(item.UserQueue()->type()) + " " + std::to_string(item.m_qID) +
         (item.Running()
              ? " (" + std::to_string(static_cast<long long>(std::ceil(item.m_leftTime()))) + " s left)"
              : " (ended)");
}

// Every queue of the store.
std::string Queues() {
  // Walks the pool's busy list with its own cursor, which returns null at the end. Elements
  // without a queue are skipped and leave no stray comma.
  std::string text;
  auto seek = QueueListManage::m_queueListPool().GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    if (const std::shared_ptr<QueueItem>& item = element->baseElement)
      text += (text.empty() ? "" : ", ") + Queue(*item);
  }
  return text.empty() ? std::string("none") : text;
}

class QueueDemo : public engine::Behaviour {
 public:
  // The player's part, once.
  void Play() {
    // The exchange returns the old value and sets the flag in one go, so a second call does
    // nothing. The flag is never cleared: the part runs once per object.
    if (!std::exchange(m_playing, true)) RunStep(*this, EmDemoStep::Queues, Run());
  }

 protected:
  void Start() override { StartCoroutine(Report()); }
  // Takes back the subscription made in Report, so that the static callback doesn't keep calling
  // an object that is no longer active.
  void OnDisable() override { QueueListManage::QueueChangeCallBack().Remove(this, &QueueDemo::OnQueues); }

 private:
  // The queue the change was for: a change costs one line, however many queues the store holds.
  void OnQueues() {
    if (const auto item = QueueListManage::LastUpdatedQueue()) PrintLine("queues changed: " + Queue(*item));
  }

  engine::Task Report() {
    // Unlike the timed waits of the other steps, this one has no limit: without a login nothing is
    // printed.
    co_await engine::WaitUntil{[] {
      auto* network = Network::PlayerNetwork::Instance();
      return network != nullptr && network->finishLogin;
    }};
    // The full list comes before the subscription, so the starting state is one line and later
    // lines are changes.
    PrintLine("queues: " + Queues());
    QueueListManage::QueueChangeCallBack().Add(this, &QueueDemo::OnQueues);
  }

  engine::Task Run() {
    // The player acts once the home city is on screen.
    co_await engine::WaitUntil{[] { return ManagerScene::CurrentSceneState() == EmSceneState::Castle; }};
    co_await engine::WaitForSeconds{0.5f};

    PrintStepHeading(EmDemoStep::Queues);
    PrintLine("healing " + std::to_string(kWounded) + " wounded soldiers (command 163)");
    request::ArmyListReq treat;
    auto* wounded = treat.add_armylist()->mutable_item();
    wounded->set_itemid(kWoundedSoldier);
    wounded->set_itemcount(kWounded);
    // The answer is ignored on purpose; the wait below takes the healing queue's appearance in the
    // store as the sign of success.
    QueueListManage::SendTreatSolider(treat, [](Network::SocketConnectEventArgs*) {});
    std::shared_ptr<QueueItem> healing;
    // The condition also stores the queue it finds. Holding the shared pointer keeps the queue
    // readable to the end, even if the store lets go of it.
    co_await engine::WaitUntil{[&] {
      return (healing = QueueListManage::GetUniQueueList(PROCESS_TYPE::PROCESS_TYPE_Hospital)) != nullptr;
    }};

    auto window = ViewSpeedUp::ShowSpeedUp(*healing->UserQueue());
    if (!window) PrintLine("the speed-up window did not open");
    engine::Ref<SpeedUpByItem> row;
    // Looks again until the item's row exists among the window's copied rows. A window that failed
    // to open or has closed ends the wait with no row, and the step stops after it.
    co_await engine::WaitUntil{[&] {
      if (!window) return true;
      for (const auto& t : window->copyItemList)
        if (auto found = t ? t->gameObject().GetComponent<SpeedUpByItem>() : nullptr;
            found && found->m_itemID == kSpeedUpItem)
          row = found;
      return static_cast<bool>(row);
    }};
    if (!row) co_return;
    PrintLine("speed-up window open for healing " + std::to_string(healing->m_qID) +
              "; buying and using item " + std::to_string(kSpeedUpItem) + " for " + row->m_costLabel->text() +
              " diamonds");
    widgets::TouchDriver::Click(row->transform(), "BuyUseBtn");
    engine::Ref<ViewSureOption> confirm;
    // The confirmation may be registered while hidden, so it must also be active before its button
    // is pressed.
    co_await engine::WaitUntil{[&] {
      auto registry = UINodeManager::Instance();
      confirm = registry ? registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption) : nullptr;
      return confirm && confirm->gameObject().activeInHierarchy();
    }};
    PrintLine("confirming the diamonds (command 112)");
    widgets::TouchDriver::Click(confirm->transform(), "BG/Type0/Btn_Sure");
    auto free = window->m_speedUpByFree.As<SpeedUpByFree>();
    // The free finish is offered once enough time has been taken off, which shows as its button
    // turning active. Should the window close first, the wait ends too and the step stops.
    co_await engine::WaitUntil{
        [&] { return !window || (free && free->m_freeBtn->gameObject().activeSelf()); }};
    if (!window) co_return;
    PrintLine("the free finish is offered; pressing it (command 116)");
    widgets::TouchDriver::Click(free->transform(), "FreeBtn");
    // The building queue's turn comes after the healing queue has ended, so the two finishes don't
    // overlap.
    co_await engine::WaitUntil{[&] { return !healing->Running(); }};

    const auto building = QueueListManage::GetUniQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding);
    if (!building) co_return;
    window = ViewSpeedUp::ShowSpeedUp(*building->UserQueue());
    auto diamond = window ? window->m_speedUpByDiamon.As<SpeedUpByDiamon>() : nullptr;
    // The diamond panel has to be active for this queue; otherwise the step ends without a line.
    if (!diamond || !diamond->gameObject().activeSelf()) co_return;
    PrintLine("speed-up window open for building " + std::to_string(building->m_qID) + "; finishing it for " +
              diamond->m_costLabel->text() + " diamonds (command 112)");
    widgets::TouchDriver::Click(diamond->transform(), "ImmediatelyBtn");
    co_await engine::WaitUntil{[&] { return !building->Running(); }};
  }

  bool m_playing = false;
};

}  // namespace

void StartQueueDemo() {
  auto demo = engine::GameObject::Create("QueueDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<QueueDemo>();
}

void PlayQueueDemo() {
  // The name must match the one given in StartQueueDemo. If that was never called, nothing is
  // found and nothing happens.
  auto demo = engine::GameObject::Find("QueueDemo");
  if (auto queues = demo ? demo->GetComponent<QueueDemo>() : engine::Ref<QueueDemo>()) queues->Play();
}

// Links the player's part and not StartQueueDemo, as the reports have to be running long before
// this step's turn.
const ChainedStep kChained{EmDemoStep::Queues, PlayQueueDemo};

}  // namespace app
