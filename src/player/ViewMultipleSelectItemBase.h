// The count windows shown before several items are used or bought: the item, a count picker
// and what the chosen count amounts to. The window sends nothing: it hands the count to the
// caller's confirm callback. The members differ in what they compute from the count.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/MultipleSelectBase.h"
#include "ui/PopupPanel.h"

class ItemClientData;
class ItemData;

// The kinds of count window (None shares its value with AllianceBuyItem).
enum class MultipleSelectItemType : int {
  UpSpeedItem = 0,
  UseItem = 1,
  CrystalBuyItem = 2,
  AllianceBuyItem = 3,
  None = 3,
};

class ViewMultipleSelectItemBase : public PopupPanel {
 public:
  using CancelAction = std::function<void()>;
  using SureAction = std::function<void(int64_t)>;

  ViewMultipleSelectItemBase() = default;
  ViewMultipleSelectItemBase(const ViewMultipleSelectItemBase& other) : PopupPanel(other) {}

  // Opens the window of the kind (29, 49 or 50; centre anchor, remove time 5) and fills it with
  // the count 1; any other kind opens nothing.
  static engine::Ref<ViewMultipleSelectItemBase> ShowViewMultipleSelect(int p_itemID, int64_t p_minCount,
                                                                        int64_t p_maxCount,
                                                                        CancelAction p_cancelCallBack,
                                                                        SureAction p_useCallBack,
                                                                        MultipleSelectItemType p_type);

  void Init(int p_itemID, int64_t p_defaultSelect, int64_t p_minCount, int64_t p_maxCount,
            CancelAction p_cancelCallBack, SureAction p_sureCallBack, std::string sure);
  void SetType(MultipleSelectItemType type) { m_MultipleSelectItemType = type; }

  virtual void RefreshUI();
  virtual void SelectChange(int64_t p_selectCount);
  virtual void SureOnClick();
  void CancelOnClick();

  engine::Ref<engine::Transform> tr;
  std::shared_ptr<ItemClientData> m_itemClientData;
  std::shared_ptr<ItemData> m_itemData;
  engine::Ref<widgets::UISprite> m_itemIcon, m_iconBorder, m_resIcon;
  engine::Ref<widgets::UILabel> m_iconNumberLabel, m_itemNameLabel, m_maxCountLabel, m_selectResultLabel,
      m_sureLabel;
  engine::Ref<widgets::UIButton> m_cancelBtn, m_sureBtn;
  CancelAction CancelCallBack;
  SureAction SureCallBack;
  int64_t m_selectCount = 1;
  int64_t m_maxSelectCount = 1;
  int64_t m_minCount = 0;
  int64_t m_maxCount = 0;
  MultipleSelectItemType m_MultipleSelectItemType = MultipleSelectItemType::AllianceBuyItem;
  engine::Ref<MultipleSelectBase> m_MultipleSelectBase;
  std::string m_sure;
  bool isInit = false;

 protected:
  void Awake() override;
  // Calls the confirm callback with the count, then closes.
  void Confirm();
  // The result line of the use and speed windows: hidden for a bag box, the time text for a
  // speed-up item, else the label and the amount joined by `separator`.
  void ShowAmount(int64_t count, const std::string& separator);
};
