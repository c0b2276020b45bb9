// The player's forging materials: the bag's stacks whose item is a row of the equipment-material
// table, filled from the login reply and kept in step with every later bag change.
#pragma once

#include <vector>

#include "net/proto/common.pb.h"
#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
}

// One pooled cell of the material store: one item stack.
class MaterialCell {
 public:
  void Init(const common::ItemSpec& itemSpec);
  // The stack's itemId / itemCount, or -1 while the cell holds none.
  int ItemID() const { return m_held ? m_itemSpec.itemid() : -1; }
  int ItemCount() const { return m_held ? m_itemSpec.itemcount() : -1; }
  const common::ItemSpec* ItemSpec() const { return m_held ? &m_itemSpec : nullptr; }
  void Clear() {}  // the stack stays until the cell is taken again

 private:
  common::ItemSpec m_itemSpec;
  bool m_held = false;
};

class CMaterialManage {
 public:
  CMaterialManage() = delete;

  // Login reply: the store holds the reply's stacks of material items, newest first.
  static void LoginReceive(const response::LoginResponse& reply);
  // The cell of the stack's item takes it in its place, or a new cell at the head does; then
  // MaterialChangeCallBack.
  static void UpdateAddMaterial(const common::ItemSpec& itemSpec);
  static MaterialCell* GetMaterial(int materialID);    // null when the store has none
  static int GetMaterialCount(int materialID);         // 0 when the store has none
  static std::vector<MaterialCell*> GetAllMaterial();  // newest first
  // A pushed item stack: taken when its item is a material.
  static void OnReceiveMaterial(const common::ItemSpec& itemSpec);
  // After a bag change: every material stack of the bag whose count the store does not hold yet.
  static void FollowBag();
  static void ClearAllMaterialList();  // Clear, then MaterialChangeCallBack
  static void Clear();                 // gives every cell back; raises nothing

  static engine::Delegate<void()>& MaterialChangeCallBack();  // after every change of the list
};
