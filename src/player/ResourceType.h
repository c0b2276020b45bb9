// The player's resource kinds, the index of resources in production, resource rows and cost rows.
#pragma once

#include <cstdint>

enum class ResourceType : int { FOOD = 0, WOOD = 1, STONE = 2, ORE = 3, SILVER = 4, GOLD = 5, MAX = 6 };

// The player's amount of a kind as the last resource record holds it (GOLD: the diamonds); 0
// before the first record and for MAX.
int64_t OwnedResource(ResourceType type);
