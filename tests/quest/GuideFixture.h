// The triggered-guide tests' world: the UI root with the tutorial overlay activated as the home
// city does and the main tutorial ended (no guide rows), the guide triggers set up as the start-up
// does, and the guides started on the overlay read back step by step.
#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "net/proto/common.pb.h"
#include "platform/engine/SettingsStore.h"
#include "player/UserInfo.h"
#include "quest/GuideManageTrigger.h"
#include "quest/TutorialManage.h"
#include "tests/data/TableFixture.h"
#include "tests/ui/UIFixture.h"

namespace guidetest {

// One step as a line: "dialogue 100038", "button Btn_Close in 18 hole 160x80 offset 0,0 pointer 3
// child 0", "camera hole 100x100 offset 0,20 pointer 3 target 190100".
inline std::string Describe(const Tutorial& step) {
  std::ostringstream line;
  auto hole = [&] {
    line << " hole " << step.m_width << "x" << step.m_height << " offset " << step.offsetx << ","
         << step.offsety << " pointer " << step.m_pointAngle;
  };
  switch (step.m_type) {
    case 2: line << "dialogue " << step.m_uiIndex; break;
    case 1:
      line << "button " << step.m_armName << " in " << step.m_uiIndex;
      hole();
      line << " child " << step.buttonIndex;
      break;
    case 3:
      line << "camera";
      hole();
      line << " target " << step.m_uiIndex;
      break;
    default: line << "kind " << step.m_type;
  }
  if (step.tutorialID != 1000 || step.id != 0) line << " group " << step.tutorialID << " row " << step.id;
  return line.str();
}

class GuideFixture : public uitest::UIRootFixture {
 public:
  // The overlay up, the tutorial over, the triggers set up, the home city's scene state.
  void StartGuides() {
    GlobalData::m_userInfo() = std::make_shared<UserInfo>();
    GlobalData::m_userInfo()->SetUserID(4242);
    ManagerScene::currentSceneState() = EmSceneState::Castle;
    auto tables = tabletest::UseSampleTablesInMemory();
    tables->SetTable("guide_config", "");
    LoadTableData::Instance().LoadAllTable();
    TutorialManage::InitCurTutorialInfo({});
    StartUIRoot();
    LoadTableData::Instance().SetAssetSource(tables);  // the UI root's bundles replaced the rows
    LoadTableData::Instance().LoadAllTable();
    ui->LoadTutorialManage();
    ASSERT_TRUE(ui->_tutorialManage);
    ui->_tutorialManage->gameObject().SetActive(true);
    overlay = TutorialManage::Instance();
    ASSERT_TRUE(overlay);
    for (int i = 0; i < 6; ++i) Frame(1.0 / 30.0);  // the first attempt ends the empty tutorial
    ASSERT_EQ(TutorialManage::m_tutorialState(), TutorialState::TutorialState_Done);
    GuideManageTrigger::InitGuideID();
  }
  ~GuideFixture() {
    ManagerScene::currentSceneState() = EmSceneState::NONE;
    GlobalData::m_userInfo().reset();
  }

  // The steps of the guide started since the last call, each as a line; none when nothing
  // started. The overlay is left with no guide, as before the start.
  std::optional<std::vector<std::string>> Started() {
    if (overlay->m_refTutorialState != RefTutorialState::RefTutorialState_None ||
        overlay->m_currentRefGuide != GuideManageTrigger::kTriggerGuideId)
      return std::nullopt;
    std::vector<std::string> lines;
    for (const Tutorial& step : overlay->m_refTutorialDic[GuideManageTrigger::kTriggerGuideId])
      lines.push_back(Describe(step));
    overlay->m_refTutorialState = RefTutorialState::RefTutorialState_Done;
    overlay->m_currentRefGuide = -1;
    overlay->m_refTutorialDic.clear();
    return lines;
  }
  // How many guides started since the last call (0 or 1), their steps dropped.
  int Starts() { return Started() ? 1 : 0; }

  static int Key(const std::string& key) { return engine::SettingsStore::GetInt(key, -1); }

  engine::Ref<TutorialManage> overlay;
};

}  // namespace guidetest
