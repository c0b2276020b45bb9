/*
 * Fills the popup whenever it is enabled and keeps its countdown running while it is shown.
 * OnEnable finds the child parts before writing to them, then subscribes to the tutorial steps;
 * OnDisable removes the subscription and closes the model. ShowModel runs from both OnEnable and
 * the tutorial event, so a model held back by a tutorial phase can still appear later.
 */
#include "quest/ViewZombieTouch.h"

#include <string>

#include "battle/StageAwardPanel.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "platform/widgets/UILabel.h"
#include "quest/TutorialManage.h"
#include "quest/ViewComingZ.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"

engine::Ref<ViewZombieTouch> ViewZombieTouch::ShowView() {
  auto registry = UINodeManager::Instance();
  auto ui = UIManager::Instance();
  if (!registry) return {};
  engine::Transform* parent = ui && ui->m_anchorCenter ? &ui->m_anchorCenter->transform() : nullptr;
  return registry->ShowUINodes<ViewZombieTouch>(UIMANAGE_MUTEX::UIMANAGE_ViewZombieTouch, parent, 0.0f);
}

// Parts found earlier are kept, so enabling the popup again searches only for the missing ones. A
// child that is absent leaves its field empty, which is why the users of these fields test them
// first.
void ViewZombieTouch::FindParts() {
  auto label = [this](engine::Ref<widgets::UILabel>& field, const char* path) {
    if (field) return;
    if (auto node = transform().Find(path)) field = node->gameObject().GetComponent<widgets::UILabel>();
  };
  label(_title, "_title");
  label(_currentPowerTitle, "_currentPowerTitle");
  label(_currentPower, "_currentPower");
  label(_targetPowerTitle, "_targetPowerTitle");
  label(_targetPower, "_targetPower");
  label(_des, "_des");
  label(_timer, "_timer");
  if (!_awardPanel)
    if (auto node = transform().Find("_awardPanel"))
      _awardPanel = node->gameObject().GetComponent<StageAwardPanel>();
}

void ViewZombieTouch::OnEnable() {
  FindParts();
  TutorialManage::OnSetNextTutorial().Add(this, &ViewZombieTouch::OnTutorialStepClose);
  auto set = [](const engine::Ref<widgets::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
  };
  set(_title, LanguageString::String("fun_mos_001"));
  set(_currentPowerTitle, LanguageString::String("fun_mos_004"));
  set(_targetPowerTitle, LanguageString::String("fun_mos_005"));
  set(_des, LanguageString::String("fun_mos_003"));
  set(_timer, LanguageString::String("fun_mos_006"));
  set(_targetPower, std::to_string(ViewComingZ::TargetLevel));
  set(_currentPower, std::to_string(ViewComingZ::TowerLevel()));
  if (_awardPanel) _awardPanel->Init(kRewardId);
  ShowModel();
}

void ViewZombieTouch::OnTutorialStepClose() {
  ShowModel();
}

void ViewZombieTouch::ShowModel() {
  if (TutorialManage::InTutorialPhase()) return;
  // The model view is requested once and then reused by later tutorial steps until OnDisable drops
  // it.
  if (!_viewModel) _viewModel = ViewShowHeroModel::ShowModel();
  if (_viewModel) _viewModel->ShowHeroLeftMiddle("Hero_Z", glm::vec3(0.0f));
}

void ViewZombieTouch::FixedUpdate() {
  const int64_t left = ViewComingZ::LeftSeconds();
  // With no time left the label is not touched and keeps the text it had last.
  if (left > 0 && _timer)
    _timer->SetText(LanguageString::String("fun_mos_006") +
                    TimeUtil::GetDDHHMMSS(text::TimeSpan::FromSeconds(static_cast<double>(left)), ':'));
}

void ViewZombieTouch::OnDisable() {
  TutorialManage::OnSetNextTutorial().Remove(this, &ViewZombieTouch::OnTutorialStepClose);
  // The shared model view is closed only if this popup obtained one. Emptying the reference makes
  // the next OnEnable request it anew.
  if (_viewModel) {
    _viewModel = {};
    ViewShowHeroModel::CloseShowModel();
  }
}
