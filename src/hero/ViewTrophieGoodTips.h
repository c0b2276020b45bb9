// The trophy tips (window 100): a trophy's name, icon, owned count, attributes and description,
// and one action button that follows the slot state: equip the owned trophy, or open the
// compose panel beside it.
#pragma once

#include <memory>

#include "hero/EquipManager.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewTrophieComposeTips.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class ViewTrophieGoodTips : public PopupPanel {
 public:
  ViewTrophieGoodTips() = default;
  ViewTrophieGoodTips(const ViewTrophieGoodTips& other) : PopupPanel(other) {}

  // Shows window 100 under the centre anchor (remove time 0), over the hero model when it shows.
  static engine::Ref<ViewTrophieGoodTips> ShowTrophieTips(int heroId, int heroLev,
                                                          const std::shared_ptr<ItemClientData>& data,
                                                          const std::shared_ptr<TrophieData>& equipData,
                                                          int pos, int ownNum, EmRpgGood goodType,
                                                          EmEquipState state, EmEquipStyle style);
  // Hides window 100 with remove time 5 (kept for reuse).
  static void CloseTrophieTips();
  // Shows or hides the tips while they exist.
  static void TogShow(bool show);
  // The tips that exist now.
  static engine::Ref<ViewTrophieGoodTips>& Instance();

  void Init(int heroId, int heroLev, const std::shared_ptr<ItemClientData>& data,
            const std::shared_ptr<TrophieData>& equipData, int pos, int ownNum, EmEquipState state,
            EmEquipStyle style);
  void UpdateState(EmEquipState state);
  void OnClickState();
  // Slides the trophy and compose panels; closing after a compose draws the state again.
  void MovePanel(bool open, bool composed);

  engine::Ref<engine::Transform> _viewTrophieEquipTips;
  engine::Ref<widgets::UIButton> _btnBg, _btnState;
  engine::Ref<widgets::UILabel> _labName, _labOwnNum, _labDesc, _labDesc2, _labType, _labLevelDesc,
      _labEquipDesc;
  engine::Ref<widgets::UISprite> _sprItem, _sprItemQuality;
  engine::Ref<ViewTrophieComposeTips> _viewComposeTips;

  std::shared_ptr<TrophieData> EquipData;
  int _heroLev = 0;
  int _heroId = 0;
  int _itemId = 0;
  int _ownCount = 0;
  int pos = 0;
  EmEquipState State = EmEquipState::None;
  EmEquipStyle Style = EmEquipStyle::HeroBag;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
