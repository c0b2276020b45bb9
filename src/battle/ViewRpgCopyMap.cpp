/*
 * Drives the stage HUD by polling: each Update compares the shared copy data in Global with what
 * the HUD last showed, relabels the sector, and lets the state choose between running the
 * countdown and offering the next-sector button. Awake must have found the children first, though
 * a missing one is skipped. The buttons and a loss of focus freeze or resume the fight through the
 * global time scale.
 */
#include "battle/ViewRpgCopyMap.h"

#include <string>

#include "battle/CBattleScene.h"
#include "battle/CPVEManage.h"
#include "battle/StageResults.h"
#include "core/Global.h"
#include "core/TimeUtil.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"

namespace {
void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

std::string ViewRpgCopyMap::TimeText(int seconds) {
  return TimeUtil::GetDDHHMMSS(text::TimeSpan::FromSeconds(seconds), ':');
}

void ViewRpgCopyMap::Awake() {
  auto* root = &transform();
  _labProcess = TsTools::FindChildCom<widgets::UILabel>(root, "Anchor_Left/Lab_Process");
  _labDropItem = TsTools::FindChildCom<widgets::UILabel>(root, "Anchor_Left/Lab_DropItem");
  _labTime = TsTools::FindChildCom<widgets::UILabel>(root, "Anchor_Left/Lab_Time");
  _btnOption = TsTools::FindChildCom<widgets::UIButton>(root, "Anchor_Right/Btn_Option");
  TsOption = transform().Find("TsOption");
  BtnStart = TsTools::FindChildCom<widgets::UIButton>(root, "TsOption/BtnStart");
  BtnExit = TsTools::FindChildCom<widgets::UIButton>(root, "TsOption/BtnExit");
  BtnNext = TsTools::FindChildCom<widgets::UIButton>(root, "Anchor_Right/BtnNext");
  if (TsOption) TsOption->gameObject().SetActive(false);
  if (BtnStart)
    BtnStart->onClick
        .Add([this] {
          if (TsOption) TsOption->gameObject().SetActive(false);
          engine::Time::SetTimeScale(1.0f);
        })
        .Release();
  if (_btnOption)
    _btnOption->onClick
        .Add([this] {
          if (TsOption) TsOption->gameObject().SetActive(true);
          engine::Time::SetTimeScale(0.0f);
        })
        .Release();
  if (BtnNext)
    BtnNext->onClick
        .Add([this] {
          if (auto scene = CBattleScene::Instance()) scene->GotoNextSector();
          ShowNext(false);
        })
        .Release();
  if (BtnExit)
    BtnExit->onClick
        .Add([] {
          // Exit sits in the option panel, which opened with the time scale at 0; without this the
          // freeze would carry on after leaving the stage.
          engine::Time::SetTimeScale(1.0f);
          CPVEManage::SendPveInfo(-1);
          StageResults::DestroyRpgMap();
        })
        .Release();
}

void ViewRpgCopyMap::Init(int timeLife) {
  _stateCopy = CopyState::Fighting;
  _timeLife = timeLife;
  _timeLeft = static_cast<float>(timeLife);
  UpdateProcess();
  // A limit of 0 or less writes nothing here, so the label keeps its earlier text.
  if (_timeLeft > 0) SetText(_labTime, TimeText(timeLife));
}

void ViewRpgCopyMap::UpdateProcess() {
  const auto& copy = Global::CopyMapData();
  // Recorded even when the map data is absent, so the "--" stays until the sector changes or this
  // is called again.
  m_shownSector = copy.SectorId;
  if (!copy.MapData) {
    SetText(_labProcess, "--");
    return;
  }
  // SectorId counts from 0: id 0 of 5 sectors reads 1/5.
  SetText(_labProcess,
          std::to_string(copy.SectorId + 1) + "/" + std::to_string(copy.MapData->Sectors.size()));
}

void ViewRpgCopyMap::UpdateDropItem() {
  const auto& copy = Global::CopyMapData();
  SetText(_labDropItem, copy.MapData ? std::to_string(copy.DropItems.size()) : std::string("--"));
}

void ViewRpgCopyMap::StartTimer(int timeLife) {
  _timeLife = timeLife;
  _timeLeft = static_cast<float>(timeLife);
}

void ViewRpgCopyMap::ShowNext(bool show) {
  isHideNext = !show;
  if (BtnNext) BtnNext->gameObject().SetActive(show);
}

void ViewRpgCopyMap::Update() {
  if (Global::CopyMapData().SectorId != m_shownSector) UpdateProcess();
  switch (Global::CopyMapData().StateCopy) {
    case CopyState::Fighting:
      // isHideNext mirrors the button, so it is switched only on a change of state and not in each
      // frame.
      if (!isHideNext) ShowNext(false);
      if (_timeLeft > 0) {
        _timeLeft -= engine::Time::deltaTime();
        // The cast drops the fraction, so 59.9 reads as 59 seconds, and a last step below 0 is
        // shown as 0. Running out only stops the label here; it ends nothing.
        SetText(_labTime, TimeText(_timeLeft > 0 ? static_cast<int>(_timeLeft) : 0));
      }
      break;
    case CopyState::WaitMove:
      if (isHideNext) ShowNext(true);
      break;
    default: break;
  }
}

void ViewRpgCopyMap::Pause(bool paused) {
  isPaused = paused;
  if (TsOption) TsOption->gameObject().SetActive(paused);
  engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}
