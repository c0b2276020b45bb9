#include "quest/MonitoringHandler.h"

MonitoringHandler& MonitoringHandler::Instance() {
  static MonitoringHandler monitor;
  return monitor;
}
