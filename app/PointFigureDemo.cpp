/*
 * Takes the player to the kingdom map and prints what the map's own view objects show over the
 * surrounding points. The data comes from two stores: the map's dictionary of point models and the
 * head-label dictionary, joined through the instance ID of a unit's game object. The free
 * functions turn a unit or label into text, and the component's coroutine picks the units, prints
 * them, and then follows one monster to the end of its time. It sends no requests, so the result
 * depends on what the map has loaded when the first wait is over.
 */
#include "PointFigureDemo.h"

#include <cstdio>
#include <functional>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/GlobalData.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/Flag.h"
#include "player/UserInfo.h"
#include "ui/UIManager.h"
#include "world/BuildHeadInfoView.h"
#include "world/BuildUnit.h"
#include "world/BuildingHeadManage.h"
#include "world/WorldBuildingType.h"
#include "world/WorldMap.h"
#include "world/WorldPointType.h"

namespace app {
namespace {

std::string At(const world::PointInfo& point) {
  return "X:" + std::to_string(point.x()) + ",Y:" + std::to_string(point.y());
}

bool Active(const engine::Ref<engine::Transform>& tr) {
  return tr && tr->gameObject().activeSelf();
}

// Labels are keyed by the instance ID of the unit's game object, not by map position. A unit
// without an entry gives an empty reference, which callers must test.
engine::Ref<BuildHeadInfoView> LabelOf(const BuildUnit& unit) {
  const auto& labels = BuildingHeadManage::objectDic();
  const auto found = labels.find(unit.gameObject().GetInstanceID());
  return found == labels.end() ? engine::Ref<BuildHeadInfoView>() : found->second;
}

// What a label shows: its name (with its colour mark-up), level and marks.
std::string Label(const BuildHeadInfoView& label) {
  // Label parts are switched on and off rather than removed, so a part counts as present when its
  // transform is active. A hidden name is stated outright, while the other hidden parts are left
  // out.
  std::string out = Active(label.nameTr) ? "name \"" + LabelText(label.nameLabel) + "\"" : "no name";
  if (Active(label.levelTr)) out += ", level " + LabelText(label.levelLabel);
  if (Active(label.selfCityTr)) out += ", own-city mark";
  if (Active(label.collectioningTr))
    out +=
        ", gathering mark " + (label.collectionFlag ? label.collectionFlag->spriteName() : std::string("?"));
  return out;
}

// A city's shield, flag and zombie attacker.
std::string Siege(const BuildUnit& unit) {
  std::string out = unit.shieldEffectTr && unit.shieldEffectTr->activeSelf()
                        ? "shield " + unit.shieldEffectTr->name() + " shown"
                        : "no shield";
  // A city with no flag object adds nothing here; one whose flag is switched off says so. The
  // number comes from the point's data, the visibility from the scene.
  if (unit.flag)
    out += unit.flag->gameObject().activeSelf() ? ", flag " + std::to_string(unit.pointInfo->nationalflag())
                                                : ", flag hidden";
  if (unit._comingZ) {
    auto animation = unit._comingZ->GetComponentInChildren<engine::Animation>(true);
    out += ", zombie " + unit._comingZ->name() +
           (animation && animation->isPlaying() ? " playing " + animation->playingClip() : " standing");
  }
  return out;
}

std::string MonsterInfo(const BuildHeadInfoView& label) {
  const auto shown = [](const engine::Ref<widgets::UILabel>& part) {
    // HP and time fade in and out, so half opacity is the dividing line: a label at 0.3 alpha
    // reads as hidden, one at 0.8 as shown.
    return part && part->alpha() > 0.5f ? " shown" : " hidden";
  };
  return "level \"" + LabelText(label.monsterLevel) + "\", HP " + LabelText(label.monsterHp) +
         shown(label.monsterHp) + ", time " + LabelText(label.monsterTime) + shown(label.monsterTime);
}

class PointFigureDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::PointFigures, Run()); }

 private:
  // The first shown unit whose point passes `test`.
  static engine::Ref<BuildUnit> Find(const WorldMap& map,
                                     const std::function<bool(const world::PointInfo&)>& test) {
    // Returns on the first match in dictionary order, which need not be the point nearest the
    // city. Models without a unit, or units without point data, are passed over before the test
    // runs.
    for (const auto& [key, model] : map.worldingBuildingDic) {
      auto unit = UnitOf(model);
      if (unit && unit->pointInfo && test(*unit->pointInfo)) return unit;
    }
    return {};
  }
  // Gives an empty reference both for a null model and for a model whose object carries no
  // BuildUnit.
  static engine::Ref<BuildUnit> UnitOf(const engine::Ref<WorldBuildingType>& model) {
    return model ? model->gameObject().GetComponent<BuildUnit>() : engine::Ref<BuildUnit>();
  }
  static bool Is(const world::PointInfo& point, WorldPointType type) {
    return point.pointtype() == static_cast<int>(type);
  }

  engine::Task Run() {
    PrintStepHeading(EmDemoStep::PointFigures);
    const int64_t own = GlobalData::m_userInfo() ? GlobalData::m_userInfo()->userID() : 0;
    UIManager::Instance()->ChangeToMap("Kindom", EmSceneState::Kindom, true);
    // The blocks around the city and their labels.
    co_await Within(10.0f, [&] {
      // Both stores must hold more than 20 entries, so that models whose labels are still to come
      // don't end the wait early. If the limit runs out, the step goes on with what there is.
      auto map = WorldMap::Instance();
      return map && map->worldingBuildingDic.size() > 20 && BuildingHeadManage::objectDic().size() > 20;
    });
    co_await engine::WaitForSeconds{1.0f};
    auto map = WorldMap::Instance();
    if (!map) {
      PrintLine("point figures: no kingdom map");
      co_return;
    }
    PrintLine("head labels: " + std::to_string(BuildingHeadManage::objectDic().size()) + " over " +
              std::to_string(map->worldingBuildingDic.size()) + " point models");
    // Taken once, so every shield and end time below is measured against the same second. A shield
    // ending exactly at this second counts as over.
    const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
    // Shared by the five reports: a missing unit or label becomes a line of text instead of ending
    // the step.
    const auto show = [](const std::string& what, const engine::Ref<BuildUnit>& unit, bool siege) {
      if (!unit) {
        PrintLine(what + ": none in view");
        return;
      }
      const auto label = LabelOf(*unit);
      PrintLine(what + " " + At(*unit->pointInfo) + ": " + (label ? Label(*label) : std::string("no label")) +
                (siege ? "; " + Siege(*unit) : std::string()));
    };
    show("own city",
         Find(*map,
              [&](const world::PointInfo& p) {
                return Is(p, WorldPointType::PLAYER_CITY) && p.owneruid() == own;
              }),
         false);
    show("besieged city",
         Find(*map,
              [&](const world::PointInfo& p) {
                return Is(p, WorldPointType::PLAYER_CITY) && p.owneruid() != own && p.shieldtime() > now;
              }),
         true);
    show("city",
         Find(*map,
              [&](const world::PointInfo& p) {
                return Is(p, WorldPointType::PLAYER_CITY) && p.owneruid() != own && p.shieldtime() <= now;
              }),
         true);
    show("encampment",
         Find(*map, [](const world::PointInfo& p) { return Is(p, WorldPointType::ENCAMPMENT); }), false);
    show("gathered tile",
         Find(*map,
              [](const world::PointInfo& p) { return Is(p, WorldPointType::RESOURCE) && p.owneruid() > 0; }),
         false);

    // The monster that ends next, given time to show its HP and then its time.
    engine::Ref<BuildUnit> monster;
    // Looks for the earliest end that is at least 8 seconds away, which leaves room for the wait
    // of up to 6 seconds and the 0.4 second fade below. With ends in 5, 40 and 12 seconds, the
    // first is skipped and the one at 12 is chosen. Units without a label are skipped, as the
    // report reads one.
    for (const auto& [key, model] : map->worldingBuildingDic) {
      auto unit = UnitOf(model);
      if (!unit || !unit->pointInfo || !Is(*unit->pointInfo, WorldPointType::MONSTER) || !LabelOf(*unit) ||
          unit->pointInfo->deadtime() < now + 8)
        continue;
      if (!monster || unit->pointInfo->deadtime() < monster->pointInfo->deadtime()) monster = unit;
    }
    if (!monster) {
      PrintLine("monster: none in view");
      co_return;
    }
    // Held apart from the unit, because the lines below still read the point once its model may be
    // gone.
    const PointInfoPtr point = monster->pointInfo;
    auto label = LabelOf(*monster);
    PrintLine("monster " + At(*point) + ": " + MonsterInfo(*label) + "; ends in " +
              std::to_string(point->deadtime() - now) + " s");
    // The label may be destroyed during the wait, which also ends it; hence the test after each
    // wait before the label is read again.
    co_await Within(6.0f, [&] { return !label || !label->_displayHp; });
    if (!label) co_return;
    co_await engine::WaitForSeconds{0.4f};  // the fade
    if (!label) co_return;
    PrintLine("monster " + At(*point) + " five seconds on: " + MonsterInfo(*label));
    // The map dictionary's key for this point: X 512, Y 300 gives 5120300. It is worked out before
    // the wait and used afterwards to ask whether the model remains.
    const int key = point->x() * 10000 + point->y();
    // The limit counts from the time read at the start of the reports, so the seconds already
    // spent come on top of the 3 spare ones. The end is recognised by the point's own type turning
    // to NONE.
    co_await Within(static_cast<float>(point->deadtime() - now) + 3.0f,
                    [&] { return !map || point->pointtype() == static_cast<int>(WorldPointType::NONE); });
    if (!map) co_return;
    // The model and label are looked at a frame after the point changed, not within the same
    // frame.
    co_await engine::WaitForNextFrame{};
    PrintLine("monster " + At(*point) + " at its end: the point is " +
              (Is(*point, WorldPointType::NONE) ? std::string("empty ground") : "still a monster") +
              ", its model " + (map->worldingBuildingDic.contains(key) ? "stays" : "has gone") +
              ", its label " +
              (label && !label->gameObject().activeSelf() ? "hidden in the pool" : "still shown"));
  }
};

}  // namespace

void PlayPointFigureDemo() {
  auto demo = engine::GameObject::Create("PointFigureDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<PointFigureDemo>();
}

// Ties the step's number to its start function without a call from here. Being const at namespace
// scope, it has internal linkage, so the other demos can use the same name.
const ChainedStep kChained{EmDemoStep::PointFigures, PlayPointFigureDemo};

}  // namespace app
