// The head label over a point's model on the kingdom map: level, name, the gathering mark, the
// own-city mark, and a monster's HP and time left, which take turns every five seconds.
#pragma once

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "world/LoadBigMapInfo.h"

class UIFollowTarget;
namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class BuildHeadInfoView : public engine::Behaviour {
 public:
  static constexpr int kSwapEvery = 5;    // the monster loop swaps HP and timer at each multiple
  static constexpr int kLastCount = 100;  // after which the counter starts at 0 again
  static constexpr float kFade = 0.3f;

  BuildHeadInfoView() = default;
  BuildHeadInfoView(const BuildHeadInfoView& other) : engine::Behaviour(other) {}  // finds its own

  // Binds the label to a model and a point and refreshes it.
  void SetBuildingInfo(const engine::Ref<engine::Transform>& target, const PointInfoPtr& pointInfo);
  void Refresh();
  // Sets the active state only when it differs.
  void Show(bool value);
  // One tick of the monster loop with a counter value (the loop passes 0 ... 100, 0, ...).
  void MonsterTick(int count);
  int count() const { return _count; }
  bool MonsterLoopRunning() const { return m_loop.IsRunning(); }

  engine::Ref<engine::Transform> levelTr;          // "Level"
  engine::Ref<widgets::UILabel> levelLabel;        // "Level/LevelBG/Level"
  engine::Ref<engine::Transform> nameTr;           // "Name"
  engine::Ref<widgets::UILabel> nameLabel;         // "Name/NameLabel"
  engine::Ref<engine::Transform> collectioningTr;  // "Collectioning"
  engine::Ref<widgets::UISprite> collectionFlag;   // "Collectioning/Flag"
  engine::Ref<engine::Transform> monsterInfoTr;    // "MonsterInfo"
  engine::Ref<widgets::UILabel> monsterHp;         // "MonsterInfo/HP"
  engine::Ref<widgets::UILabel> monsterTime;       // "MonsterInfo/Timer"
  engine::Ref<widgets::UILabel> monsterLevel;      // "MonsterInfo/Level"
  engine::Ref<engine::Transform> selfCityTr;       // "SelfCity"
  engine::Ref<UIFollowTarget> followTarget;        // the label's own
  engine::Ref<engine::Transform> targetTr;
  PointInfoPtr m_PointInfo;
  std::array<std::string, 2> flagNameArr{"WorldMapRes_Own", "WorldMapRes_Enemy"};
  bool _displayHp = false;

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();
  engine::Task MonsterLoop();

  bool m_found = false;
  int _count = 0;
  engine::Coroutine m_loop;
};
