// The resource overview in the top-right corner of the home city and the kingdom map (window
// 208): the diamonds with a shortcut to the shop, the five resources against their capacity, a
// help-desk button and a questionnaire button.
#pragma once

#include <map>
#include <string>

#include "core/KeptText.h"
#include "platform/engine/Task.h"
#include "player/ResItem.h"
#include "ui/PopupPanel.h"

namespace common {
class BuffInfo;
}  // namespace common
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
}  // namespace widgets

class ViewResOwnInfo : public PopupPanel {
 public:
  // The client setting of the questionnaire's address (an https address ending in
  // "/questionnaire.txt"), whose text is the address the button opens.
  static constexpr const char* kQuestionnaireSetting = "QuestionnaireEndpoint";

  // true: opens the window under the top-right anchor with remove time 5; false: hides it.
  static void Show(bool value);

  // The five maximums from the capacity buffs.
  void UpdateCapacity();
  // The food counter's warning colour.
  void UpdateOutput();
  // Each counter shown once the citadel reaches its unlock level; then the grid closes gaps.
  void UpdateVisibility();
  void RefreshDiamond();
  // Opens the questionnaire's fetched text, line breaks removed, when it is an https address;
  // anything else is refused with a log line. True when it was opened.
  static bool OpenQuestionnaire(std::string answer);

  std::map<ResourceType, engine::Ref<ResItem>> dicRes;
  engine::Ref<widgets::UILabel> labDiamond;  // "Diamond/Lab_Diamond"
  KeptText<int64_t> diamondText;             // the short form of the diamonds last drawn
  engine::Ref<widgets::UIButton> btnAddDmd;  // "Diamond/Btn_Add_Dmd"
  engine::Ref<widgets::UIGrid> grid;         // "Res"
  engine::Ref<widgets::UIButton> btnAsk;     // "RightBtn/btnAsk"
  engine::Ref<widgets::UIButton> btnHelp;    // "RightBtn/btnHelp"

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBuffChange(const common::BuffInfo& buff);
  void OnBuildChange(int position);
  void AskQuestionnaire();
  engine::Task Questionnaire();
};
