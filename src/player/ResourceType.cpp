/*
 * Reads the amount from the shared record at each call, so nothing is kept here that could go
 * stale.
 */
#include "player/ResourceType.h"

#include "core/GlobalData.h"
#include "net/proto/common.pb.h"

int64_t OwnedResource(ResourceType type) {
  const auto& resource = GlobalData::Resource();
  if (!resource) return 0;
  switch (type) {
    case ResourceType::FOOD: return resource->food();
    case ResourceType::WOOD: return resource->wood();
    case ResourceType::STONE: return resource->stone();
    case ResourceType::ORE: return resource->ore();
    case ResourceType::SILVER: return resource->silver();
    case ResourceType::GOLD: return resource->gold();
    // Naming MAX instead of using a default lets the compiler warn when a new kind has no case.
    case ResourceType::MAX: break;
  }
  return 0;
}
