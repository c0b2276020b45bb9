#include "data/SoldierTables.h"

#include <cstdint>

#include "platform/text/NumberFormat.h"

void SoldierClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("name", name);
  row.Read("type", type);
  row.Read("icon", icon);
  row.Read("attack_star", attack_star);
  row.Read("defend_star", defend_star);
  row.Read("health_star", health_star);
  row.Read("speed_star", speed_star);
  row.Read("strong", strong);
  row.Read("weak", weak);
  row.Read("model", model);
  row.Read("atk_speed", atk_speed);
  row.Read("legion_speed", legion_speed);
  row.Read("unit_speed", unit_speed);
  row.Read("legion_range", legion_range);
  row.Read("unit_range", unit_range);
  row.Read("bullet_on", bullet_on);
  row.Read("legion_num", legion_num);
  row.Read("attackInterval", attackInterval);
  row.Read("effectPrefab", effectPrefab);
  row.Read("hitEffect", hitEffect);
  row.Read("effectDelay", effectDelay);
  row.Read("corpPrefab", corpPrefab);
  row.Read("speedRotio", speedRotio);
  row.Read("moveType", moveType);
  row.Read("speed", speed);
  row.Read("load", load);
  row.Read("upkeep", upkeep);
  row.Read("power", power);
  row.Read("food", food);
  row.Read("stone", stone);
  row.Read("wood", wood);
  row.Read("iron", iron);
  row.Read("silver", silver);
  row.Read("heal_food", heal_food);
  row.Read("heal_stone", heal_stone);
  row.Read("heal_wood", heal_wood);
  row.Read("heal_iron", heal_iron);
  row.Read("heal_silver", heal_silver);
  row.Read("time_train", time_train);
  row.Read("time_heal", time_heal);
  row.Read("science", science);
  row.Read("posPriority", posPriority);
}

bool SoldierClientDataExtend::IsTrap(const SoldierClientData& row) {
  return row.type == CORP_TYPE_ANTI_INFTRY || row.type == CORP_TYPE_ANTI_CAVALRY ||
         row.type == CORP_TYPE_ANTI_RANGED;
}

std::string SoldierClientDataExtend::SoldierType(const SoldierClientData& row) {
  // type - 1 wraps like the runtime's unchecked integer arithmetic.
  const auto index = static_cast<std::int32_t>(static_cast<std::uint32_t>(row.type) - 1u);
  return "SBtype_" + text::ToString(index, "000");
}

void FormationClient::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("position_info", position_info);
}
