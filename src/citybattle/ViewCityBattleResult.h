// The result window of a city-area battle (18): both sides' losses, a won or lost text with its
// sound, and a button that plays the replay again. Its opening records an area attack's win and
// sets the area's marker; closing it either returns to the kingdom or rebuilds the home city.
#pragma once

#include <array>
#include <optional>

#include "citybattle/CityBattleEnums.h"
#include "net/proto/fight.pb.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class ViewCityBattleResult : public PopupPanel {
 public:
  ViewCityBattleResult() = default;
  ViewCityBattleResult(const ViewCityBattleResult& other) : PopupPanel(other) {}  // finds its own widgets

  // The replay loaded last (its success and the repeat button read it).
  static std::optional<fight::FightReplayLog>& LastBattle();
  // The replay loaded last took the area: only a glorious victory does.
  static bool IsSuccess();
  // Replaces the battle view by the result of the own camp with both camps' losses (entry 0
  // the attacker's). An area's win is recorded and its marker set once per replay, however
  // often that replay reports its end.
  static engine::Ref<ViewCityBattleResult> PopCityBattleResult(int campType,
                                                               const std::array<int, 2>& loseNum);

  // Names, losses, outcome text and sound; true when the own camp lost strictly fewer soldiers.
  bool Init(int campType, const std::array<int, 2>& loseNum);

  engine::Ref<widgets::UILabel> _labLeft, _labRight, _labDesc, _labLeftName, _labRightName;
  engine::Ref<widgets::UIButton> _btnRepeat;
  engine::Ref<engine::GameObject> m_NormalNode, m_GuideNode;  // "NormalNode", "GuideNode"

 protected:
  void Awake() override;

 private:
  // Hides the window without its close steps and plays the replay again.
  void RepeatOnClick();
};
