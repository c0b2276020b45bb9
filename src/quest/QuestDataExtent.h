// A quest row's texts (description, category title) and its state: the server's, or a local
// estimate from the city, the queues and the research while the server has none.
#pragma once

#include <string>

#include "ui/ProcessTypes.h"

class QuestClientData;

class QuestDataExtent {
 public:
  QuestDataExtent() = delete;

  static std::string Descript(const QuestClientData& q);
  static std::string MissionTitle(const QuestClientData& q);  // empty outside categories 1 to 6
  // The server's state when it is not 0, else the estimate: OnGoing (3) or None (0).
  static int GetMissionState(const QuestClientData& q);
  // The same with the server's stored state given (0 without a record).
  static int GetMissionState(const QuestClientData& q, int serverState);

  static int GetBuildCount(const QuestClientData& q);  // OnGoing with para2 buildings of the type
  static int GetBuildLevel(const QuestClientData& q);  // OnGoing while the type's highest is at work
  // OnGoing while a running queue of that kind makes item para1 (at least para2 of it, but for
  // research, whatever the amount).
  static int GetQueue(const QuestClientData& q, PROCESS_TYPE kind);
};
