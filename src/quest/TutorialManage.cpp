#include "quest/TutorialManage.h"

#include <charconv>
#include <string>

#include "data/QuestTables.h"
#include "data/TableTool.h"

namespace {

int NumberOrMinusOne(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

}  // namespace

bool TutorialManage::InTutorialPhase() {
  return m_tutorialState == TutorialState::TutorialState_None ||
         m_tutorialState == TutorialState::TutorialState_ING ||
         m_tutorialState == TutorialState::TutorialState_Wait;
}

int TutorialManage::GroupOf(const common::TutorialInfo& record) {
  return NumberOrMinusOne(record.type());
}

bool TutorialManage::InitCurTutorialInfo(const std::vector<common::TutorialInfo>& records) {
  CurTutorialInfo = common::TutorialInfo();
  int group = 0;
  int step = 0;
  for (const auto& record : records) {
    const int recordGroup = GroupOf(record);
    const int recordStep = NumberOrMinusOne(record.details());
    if (recordGroup < group && recordStep < step) continue;
    CurTutorialInfo = record;
    group = recordGroup;
    step = recordStep;
  }
  const int chosen = GroupOf(CurTutorialInfo);
  if (chosen < 0) return true;
  for (const auto& row : TableTool<GuideConfigData>::GetTableData(TableType::GuideConfigData)) {
    if (row->tutorialID > chosen) return true;
  }
  return false;
}
