// The rename window (87): renaming costs a rename item, used from the bag or bought on the spot;
// nicknames cannot be changed.
#pragma once

#include <string>

#include "platform/widgets/UIButton.h"
#include "ui/ChangeNameType.h"
#include "ui/PopupPanel.h"

class ViewChangeName : public PopupPanel {
 public:
  ViewChangeName() = default;
  ViewChangeName(const ViewChangeName& other) : PopupPanel(other) {}

  static engine::Ref<ViewChangeName> ShowViewChangeName();
  static void CloseViewChangeName();

  void ChangeNameOnClick();
  void ChangeNickNameOnClcik();
  // Offers the item's use or its purchase, then asks for the name.
  void Change(int itemID, ChangeNameType type);
  void UseItemCallBack();
  void BuyAndUseItemCallBack();
  void InputNameCallBack(const std::string& name);

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_changeNameBtn, m_changeNickNameBtn;
  int m_itemID = -1;
  ChangeNameType m_changeNameType = ChangeNameType::Name;
  int useType = 0;  // 0: use an owned item, 1: buy and use

 protected:
  void Awake() override;

 private:
  void AskName();
};
