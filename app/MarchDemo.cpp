/*
 * Works on the player's marches and follows them through the rows of ViewMarchQue. Run needs two
 * marches already under way: it speeds up the first, recalls the second, then sends a gather of
 * its own and prints its states until it is home. Marches are remembered by id and looked up
 * through Record after each wait, because a row can change or disappear in between. The waits have
 * time limits, so their outcome is checked again before it is printed.
 */
#include "MarchDemo.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/GlobalData.h"
#include "march/CMarchManage.h"
#include "march/EmCropsType.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/MarchInfoItem.h"
#include "march/ViewMarchQue.h"
#include "march/ViewMarchReturnTips.h"
#include "march/WorldMarchExt.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "ui/UINodeManager.h"

namespace app {
namespace {

// Each item id stands with the price that is passed along with it when the item is bought for the
// command.
constexpr int kSpeedUpItem = 230002, kSpeedUpPrice = 150;
constexpr int kRecallItem = 230003, kRecallPrice = 300;

// The record of a march's queue row; null without a row.
const world::MarchInfo* Record(int64_t marchId) {
  // The pointer leads into the queue's own entry, so it is for use at once and should not be kept
  // across a wait.
  const auto queue = ViewMarchQue::Instance();
  const ViewMarchQue::Entry* entry = queue ? queue->Find(marchId) : nullptr;
  return entry && entry->key ? &entry->key->record : nullptr;
}

std::string State(const world::MarchInfo& march) {
  return EnumName(static_cast<EmMarchState>(march.state()));
}

// Rounded up, so 12.2 seconds left prints as "13 s" and "0 s" appears only when less than nothing
// or exactly nothing remains.
std::string SecondsLeft(const world::MarchInfo& march) {
  return std::to_string(static_cast<int64_t>(std::ceil(world::LeftTime(march).TotalSeconds()))) + " s";
}

// One queue row as the HUD shows it: kind, target and timer.
std::string Row(const ViewMarchQue::Entry& entry) {
  // The entry must have a key; Run skips those without one before calling this. The bracketed
  // label part is left out while the row has no item or its type label is still empty.
  const world::MarchInfo& m = entry.key->record;
  std::string row = "march " + std::to_string(m.marchid()) + " " + State(m) +
                    " to X:" + std::to_string(m.target().x()) + ",Y:" + std::to_string(m.target().y());
  if (entry.item && !LabelText(entry.item->_labType, "").empty())
    row += " [" + LabelText(entry.item->_labType, "") + " | " + LabelText(entry.item->_labTo, "") + " | " +
           LabelText(entry.item->_labTimer, "") + "]";
  return row;
}

class MarchDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Marches, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Marches);
    const auto queue = ViewMarchQue::Instance();
    if (!queue) {
      PrintLine("march queue: not made");
      co_return;
    }
    // Two rows are needed, one to speed up and another to recall.
    co_await Within(5.0f, [&] { return queue->UserMarchesDictionary().size() >= 2; });
    // The list unfolded, so that its rows draw their texts.
    const auto& first = queue->UserMarchesDictionary();
    // FlipList toggles the list, so it is called only when the first row is hidden; calling it on
    // an open list would fold it.
    if (!first.empty() && first.front().item && !first.front().item->gameObject().activeInHierarchy())
      queue->FlipList();
    co_await engine::WaitForNextFrame{};
    // Ids are collected instead of entries, since they stay valid when the queue's rows change
    // during the later waits.
    std::vector<int64_t> ids;
    std::string rows;
    for (const auto& entry : queue->UserMarchesDictionary()) {
      if (!entry.key) continue;
      ids.push_back(entry.key->record.marchid());
      rows += "; " + Row(entry);
    }
    PrintLine("march queue from the login: " + std::to_string(ids.size()) + " rows, " +
              std::to_string(CMarchManage::MarchQueueCount()) + " of " +
              std::to_string(CMarchManage::MarchUpperLimit()) + " slots in use" + rows);
    if (ids.size() < 2) co_return;

    // The first march sped up with the item bought and used at once.
    const world::MarchInfo before = *Record(ids[0]);
    // The record was copied above, so the old arrival time is still there to compare with after
    // the live record has been updated.
    CMarchManage::UpSpeedMarchItem(kSpeedUpItem, ids[0], true, kSpeedUpPrice);
    // A changed arrival time shows that the speed-up took effect. A vanished row ends the wait as
    // well, and then nothing is printed for this march.
    co_await Within(3.0f, [&] {
      const auto* now = Record(ids[0]);
      return !now || now->marcharrive() != before.marcharrive();
    });
    if (const auto* sped = Record(ids[0]))
      PrintLine("speed-up (command 145): march " + std::to_string(ids[0]) + " arrives in " +
                SecondsLeft(*sped) + ", was " + SecondsLeft(before));

    // The second recalled on its way out.
    CMarchManage::ReturnMarch(kRecallItem, ids[1], true, kRecallPrice);
    // Waits for the turn to RETURNING in the same way, with a vanished row also ending it.
    co_await Within(3.0f, [&] {
      const auto* now = Record(ids[1]);
      return !now || now->state() == static_cast<int>(EmMarchState::RETURNING);
    });
    if (const auto* recalled = Record(ids[1]))
      PrintLine("recall (command 144): march " + std::to_string(ids[1]) + " " + State(*recalled) +
                ", home in " + SecondsLeft(*recalled));

    // A gather of one soldier to a tile without owner next to the city.
    const auto& role = GlobalData::RoleData();
    std::vector<common::ArmyInfo> army;
    // The test for an empty army makes the first stack with free soldiers the only one used: with
    // free counts 0, 40 and 12, one soldier of the second stack goes.
    for (const auto& stack : GlobalData::LstArmy())
      if (stack.freecount() > 0 && army.empty()) {
        army.emplace_back();
        army.back().set_armyid(stack.armyid());
        army.back().set_armynum(1);
      }
    if (!role || army.empty()) {
      PrintLine("gather: no city or no soldier at home");
      co_return;
    }
    common::Position tile;
    // One tile further on both axes, so a city at 10,20 sends the soldier to 11,21.
    tile.set_x(role->X + 1);
    tile.set_y(role->Y + 1);
    bool replied = false;
    MapManager::DispatchTroops(EmCropsType::GATHER, &tile, army, {}, 0, 0, [&replied] { replied = true; });
    co_await Within(3.0f, [&] { return replied; });
    const auto gathers = CMarchManage::GetMarchInfoByType(EmMarchType::Gather_Resource);
    if (!replied || gathers.empty()) {
      PrintLine("gather: no reply");
      co_return;
    }
    // The last gather in the list is taken as the one just sent; its id is what the rest of the
    // step follows.
    const int64_t gather = gathers.back().marchinfo().marchid();
    auto registry = UINodeManager::Instance();
    auto tips = registry
                    ? registry->GetUINode<ViewMarchReturnTips>(UIMANAGE_MUTEX::UIMANAGE_ViewMarchReturnTips)
                    : engine::Ref<ViewMarchReturnTips>();
    // The node can exist while hidden, so its active state decides whether its labels are read and
    // whether it is closed.
    const bool tipsShown = tips && tips->gameObject().activeSelf();
    PrintLine(
        "gather sent (command 143) to X:" + std::to_string(tile.x()) + ",Y:" + std::to_string(tile.y()) +
        " with 1 soldier " + std::to_string(army.front().armyid()) + ": march " + std::to_string(gather) +
        "; march tips " +
        (tipsShown ? "\"" + LabelText(tips->_nameLabel, "") + "\" " + LabelText(tips->_target, "") : "not") +
        " shown");
    if (tipsShown) tips->Close();

    // Each state the server walks the gather through, until it is home.
    int shown = -1;
    // The condition also does the printing: it remembers the last state and prints only when that
    // changes, so repeated checks of the same state stay silent. Starting from -1 lets the first
    // state print too. A vanished row ends the wait with the last state seen.
    co_await Within(60.0f, [&] {
      const auto* now = Record(gather);
      if (!now) return true;
      if (now->state() != shown) {
        shown = now->state();
        const auto state = static_cast<EmMarchState>(shown);
        // Only these two states are printed with the time left.
        const bool timed = state == EmMarchState::MARCHING || state == EmMarchState::RETURNING;
        PrintLine("gather " + State(*now) + (timed ? ", " + SecondsLeft(*now) + " left" : ""));
      }
      return shown == static_cast<int>(EmMarchState::ARRIVED_HOME);
    });
    // Two frames pass before the row is looked up again, giving the queue time to drop it.
    co_await engine::WaitForNextFrame{};
    co_await engine::WaitForNextFrame{};
    // Reached with another state when time ran out or the row went before ARRIVED_HOME was seen.
    if (shown != static_cast<int>(EmMarchState::ARRIVED_HOME)) {
      PrintLine("gather: not home in time");
      co_return;
    }
    PrintLine(std::string("gather home: its row ") + (Record(gather) ? "stays" : "has gone") + ", " +
              std::to_string(CMarchManage::MarchQueueCount()) + " marches on their way" +
              (queue->gameObject().activeInHierarchy() ? "" : " (the march list is not shown)"));
  }
};

}  // namespace

void PlayMarchDemo() {
  auto demo = engine::GameObject::Create("MarchDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<MarchDemo>();
}

const ChainedStep kChained{EmDemoStep::Marches, PlayMarchDemo};

}  // namespace app
