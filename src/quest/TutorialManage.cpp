#include "quest/TutorialManage.h"

#include <charconv>
#include <string>

#include "core/ClientContext.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "net/records/TakeAll.h"
#include "player/QyrPayCon.h"

namespace {

struct TutorialStateData {
  TutorialState tutorialState = TutorialState::TutorialState_WaitStart;
  common::TutorialInfo curTutorialInfo;
};

int NumberOrMinusOne(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

}  // namespace

TutorialState& TutorialManage::m_tutorialState() {
  return ClientState<TutorialStateData>().tutorialState;
}

common::TutorialInfo& TutorialManage::CurTutorialInfo() {
  return ClientState<TutorialStateData>().curTutorialInfo;
}

bool TutorialManage::InTutorialPhase() {
  const TutorialState state = m_tutorialState();
  return state == TutorialState::TutorialState_None || state == TutorialState::TutorialState_ING ||
         state == TutorialState::TutorialState_Wait;
}

int TutorialManage::GroupOf(const common::TutorialInfo& record) {
  return NumberOrMinusOne(record.type());
}

bool TutorialManage::InitCurTutorialInfo(const std::vector<common::TutorialInfo>& records) {
  common::TutorialInfo& chosenRecord = CurTutorialInfo();
  chosenRecord = common::TutorialInfo();
  int group = 0;
  int step = 0;
  for (const auto& record : records) {
    const int recordGroup = GroupOf(record);
    const int recordStep = NumberOrMinusOne(record.details());
    if (recordGroup < group && recordStep < step) continue;
    chosenRecord = record;
    group = recordGroup;
    step = recordStep;
  }
  const int chosen = GroupOf(chosenRecord);
  if (chosen < 0) return true;
  for (const auto& row : TableTool<GuideConfigData>::GetTableData(TableType::GuideConfigData)) {
    if (row->tutorialID > chosen) return true;
  }
  return false;
}

void TutorialManage::LoginReceive(response::LoginResponse& reply) {
  const bool inTutorial = InitCurTutorialInfo(TakeAll(*reply.mutable_tutorialinfo()));
  QyrPayCon::Player().UpdateExchangeInfo(TakeAll(*reply.mutable_exechangelist()), inTutorial);
}
