// The compose panel inside the trophy tips: the chain of goods from a trophy down to the material
// looked at, the current good's materials with owned and needed counts, its silver price and the
// compose button; a good that cannot be composed shows where it drops instead.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "player/ViewRpgGood.h"

class ViewGetPathInLevel;
namespace widgets {
class UIButton;
class UILabel;
class UITable;
}  // namespace widgets

enum class EmComposeChkState : int {
  None = 0,
  MatEnough = 1,
  MatNotEnough = 2,
  GoldEnough = 3,
  GoldNotEnough = 4,
  ComposeAble = 5,
  ComposeUnAble = 6,
};

class ViewTrophieComposeTips : public engine::Behaviour {
 public:
  using ComposedCallBack = std::function<void(bool composed)>;
  using ComposeList = std::list<engine::Ref<ViewRpgGoodComposeItem>>;

  ViewTrophieComposeTips() = default;
  ViewTrophieComposeTips(const ViewTrophieComposeTips& other) : engine::Behaviour(other) {}

  // Starts the chain at goodId; the chain of the same root stays as it is.
  void InitChgComposeGood(int goodId, ComposedCallBack onComposed);
  // Makes the node current after cutting the chain behind it, and draws it.
  void ChgComposeGood(const engine::Ref<ViewRpgGoodComposeItem>& item);
  // Shows the node before the current one; false at the root.
  bool OnClickBack();
  void OnClickCompose();
  // Draws the material cells of need_material; MatEnough, MatNotEnough, or None for no list or a
  // malformed entry.
  EmComposeChkState RefreshMaterial(int goodId, const std::string& needMaterial);
  EmComposeChkState RefreshGold(const TrophieData& trophy);

  engine::Ref<widgets::UITable> _tabComposeTree;
  engine::Ref<engine::Transform> _tsCompose, _tsMaterials, _tsGetPath;
  engine::Ref<ViewRpgGoodComposeItem> _viewComposeGood;
  engine::Ref<widgets::UILabel> _labComposeGoodName, _labCompose, _labComposePrice, _labEquipName, _tagPath;
  engine::Ref<widgets::UIButton> BtnCompose, _btnBack;
  engine::Ref<ViewGetPathInLevel> _viewPathLinks;
  engine::Ref<engine::Transform> _objComposeItem;
  std::vector<engine::Ref<ViewRpgGoodComposeItem>> ComposeDropMaterial;
  ComposeList ComposeTree;
  int OriGoodId = 0;
  ComposedCallBack OnComposed;
  engine::Ref<ViewRpgGoodComposeItem> CurrComposeItem;
  EmComposeChkState ComposerChkState = EmComposeChkState::None;
  EmComposeChkState MatState = EmComposeChkState::None;
  EmComposeChkState GoldState = EmComposeChkState::None;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AddComposeNode(int goodId);
  void OnComposeReply(const common::ItemSpec* item);
  void ClearTree();
  ComposeList::iterator Find(const engine::Ref<ViewRpgGoodComposeItem>& item);
  bool m_awake = false;
};
