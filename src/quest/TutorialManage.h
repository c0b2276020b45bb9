// The tutorial manager: the overlay that leads the main tutorial. It is made from its template
// below the UI root at start-up and kept inactive until the tutorial runs. The main tutorial's
// state is class-level, so it is read without an overlay; the steps themselves come with the
// tutorial feature.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace common {
class TutorialInfo;
}
namespace response {
class LoginResponse;
}

enum class TutorialState {
  TutorialState_WaitStart = 0,  // waiting to start the next group
  TutorialState_None = 1,       // waiting to start the next step of the running group
  TutorialState_ING = 2,        // a step is shown
  TutorialState_Wait = 3,       // a wait step runs
  TutorialState_Done = 4,       // ended for good
};

class TutorialManage : public engine::Behaviour {
 public:
  // True while the main tutorial's state is None, ING or Wait.
  static bool InTutorialPhase();
  // Login reply: chooses CurTutorialInfo from the records and tells whether main steps remain:
  // the chosen group id is below 0, or some guide row has a higher tutorial id. A record's group
  // and step are its `type` and `details` read as integers (empty or not a number: -1); records
  // are taken in order, each replacing the choice unless both its group and its step are below
  // those of the current choice (which starts at 0 and 0 with an empty record).
  static bool InitCurTutorialInfo(const std::vector<common::TutorialInfo>& records);
  // Login step: InitCurTutorialInfo with the reply's tutorial records, then the player's purchase
  // offers with whether main steps remain (QyrPayCon::UpdateExchangeInfo); both lists are moved
  // out of the reply.
  static void LoginReceive(response::LoginResponse& reply);
  // The group id of a record (its `type`; -1 when empty or not a number).
  static int GroupOf(const common::TutorialInfo& record);

  static TutorialState& m_tutorialState();         // WaitStart until the tutorial starts
  static common::TutorialInfo& CurTutorialInfo();  // the record the tutorial resumes from
};
