// The diamond shop window (id 191): the diamond header, one cell per shop pack in the shop
// list's order (a plain diamond cell for type 0, a pack cell otherwise), a pointing-finger hint
// and a button to the account window. A purchase that succeeds rewrites the diamonds and says
// so. The cells are made at every showing and destroyed at every hiding.
#pragma once

#include <any>

#include "ui/PopupPanel.h"

class PayTitle;
namespace widgets {
class TweenPosition;
class UIButton;
}  // namespace widgets

class QyrPayView : public PopupPanel {
 public:
  QyrPayView() = default;
  QyrPayView(const QyrPayView& other) : PopupPanel(other) {}

  // The popup close, then the window hidden with remove time 5 and the diamonds rewritten.
  void Close() override;
  // Hides the finger hint (the end of its tween).
  void FingerTweenFinish();
  // A copy of the template added below the parent, or absent when either is missing.
  static engine::Ref<engine::Transform> CopyItem(engine::Transform* parent, engine::Transform* item);

  engine::Ref<engine::Transform> m_gridTr;         // "ScrollView/Grid": the cells' parent (a table)
  engine::Ref<engine::Transform> m_GoldtemCopy;    // "GoldCell": the plain diamond cell template
  engine::Ref<engine::Transform> m_TitleCopy;      // "PayTitle"
  engine::Ref<PayTitle> tilecell;                  // its header
  engine::Ref<widgets::TweenPosition> m_FingerTP;  // "Finger": the hint's tween
  engine::Ref<widgets::UIButton> World;            // "World": opens the account window

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuildList();
  void ClearList();
  void OnPaySuccess(const std::any& arg);
  void RefreshDiamonds();
};
