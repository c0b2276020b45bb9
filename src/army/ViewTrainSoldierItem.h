// One row of the barracks' soldier list: the kind's photo (grey while locked), its name, the
// number at home and the selection and lock markers.
#pragma once

#include <cstdint>
#include <memory>

#include "data/SoldierTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class ViewTrainSoldierItem : public engine::Behaviour {
 public:
  ViewTrainSoldierItem() = default;
  ViewTrainSoldierItem(const ViewTrainSoldierItem& other) : engine::Behaviour(other) {}  // finds its own

  // The row and whether its kind is unlocked: photo, count "0", name and the lock marker.
  void Init(std::shared_ptr<SoldierClientData> data, bool unLock);
  // The lighter form: the row, the photo and the count "0".
  void Init(std::shared_ptr<SoldierClientData> data);
  void InitNum(int64_t num);
  // Shows or hides the selection marker.
  void SetSelected(bool selected);

  std::shared_ptr<SoldierClientData> SoliderData;
  bool unLock = false;
  engine::Ref<widgets::UISprite> _sprSoliderPhoto;  // "Spr_Type"
  engine::Ref<widgets::UILabel> Lab_Name;           // "Lab_Des"
  engine::Ref<widgets::UILabel> Lab_Num;            // "Lab_OwnNum"
  engine::Ref<engine::GameObject> selectedObj;      // "selected"

  // The lock marker "Lock", found when first needed.
  engine::Ref<engine::GameObject> LockObj();

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::GameObject> _lock;
};
