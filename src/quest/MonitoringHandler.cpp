#include "quest/MonitoringHandler.h"

#include "core/ClientContext.h"

MonitoringHandler& MonitoringHandler::Instance() {
  return ClientState<MonitoringHandler>();
}
