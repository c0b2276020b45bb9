// The equipment table as the foundry reads it: every row in table order and the rows of each
// line (one group_id, its qualities), indexed once per load of the table so that a window's
// refresh does not walk the whole table.
#pragma once

#include <memory>
#include <vector>

class EquipmentData;

namespace EquipmentLines {

using Rows = std::vector<std::shared_ptr<EquipmentData>>;

// Every row of the table, in table order (empty when it is not loaded).
const Rows& All();
// The rows of the group, in table order (empty for a group the table does not have).
const Rows& Group(int groupId);

}  // namespace EquipmentLines
