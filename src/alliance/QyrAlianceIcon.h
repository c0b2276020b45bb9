// The badge picker (window 97) and the badge's sprite scheme: a badge is a base shape (1 to 8)
// in a colour (one digit from 1) with a totem (1 to 64) drawn as the base sprite's first child.
// The picker offers the totems in rows of nine, the bases and the colours, a random badge and a
// price, and hands back the badge code: colour, base, then the totem in two digits.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace alliance {
class AllianceBasicInfo;
}
namespace widgets {
class UIButton;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace widgets

// One row of totems.
class QyrAlianceIconCell : public engine::Behaviour {
 public:
  QyrAlianceIconCell() = default;
  QyrAlianceIconCell(const QyrAlianceIconCell& other) : engine::Behaviour(other) {}

  // Builds the totems begin + 1 to end, one box width apart to the right of the template.
  void Init(int begin, int end);
  void OnRestrtClick() {}
  void SetSelectFalse() {}

  engine::Ref<engine::Transform> target;      // "Target": the row's totems
  engine::Ref<engine::Transform> m_Copy_btn;  // "Copy": the totem template (toggle, sprite, box)
  int m_beginNum = 0;
  int m_EndNum = 0;
  glm::vec3 m_beginPos{0.0f};

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();
};

class QyrAlianceIcon : public PopupPanel {
 public:
  using CallBack = std::function<void(const std::string& badgeCode)>;

  QyrAlianceIcon() = default;
  QyrAlianceIcon(const QyrAlianceIcon& other) : PopupPanel(other) {}

  // The base words by base - 1.
  static const std::array<const char*, 8> EIGHT_BOTTOM;
  // Drawn for a badge part the scheme has no sprite for.
  static constexpr const char* kFallbackBase = "league_qizhi_001";
  static constexpr const char* kFallbackTotem = "league_totem_001";
  static constexpr int kTotems = 64;
  static constexpr int kTotemsPerRow = 9;
  static constexpr int kTotemGroup = 13;

  // Type 1: the totem sprite of totem `number`; any other type: number = base x 10 + colour,
  // the base sprite of that base in that colour. A part out of range gives the fallback sprite
  // (with one log line).
  static std::string GetNameByType(int type, int number);
  // Draws a badge on a base widget and its first child: the parts of the alliance record; each
  // part out of range draws its fallback, with one log line for the badge.
  static void DrawBadge(widgets::UISprite* base, int logoBase, int logoColor, int logoTotem);
  static void DrawBadge(widgets::UISprite* base, const alliance::AllianceBasicInfo& info);
  // The badge code of the parts: colour, base, then the totem in two digits.
  static std::string BadgeCode(int colour, int base, int totem);

  // Shows window 97 under the centre anchor (remove time 5).
  static engine::Ref<QyrAlianceIcon> ShowIcon();

  void SetCallBack(CallBack callBack, int price);
  void SetCallBack(CallBack callBack) { m_call_back = std::move(callBack); }
  // The price label: shown with the price, hidden for 0.
  void refreshCosnt();
  void RefreshICON();
  void InitScrByData();
  void ClearAllChild();
  void OnChangTuteng();
  void OnColorChange();
  void OnBottomChange();
  void OnRankBtnCheck();
  void OnApplyBtnClick();
  void Close() override;

  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<engine::Transform> m_AlianceItemCopy;
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  engine::Ref<widgets::UIButton> m_OkChangCliack;
  engine::Ref<widgets::UIButton> m_RankBtnCheck;
  engine::Ref<engine::Transform> m_bottom_father;
  engine::Ref<engine::Transform> m_Color_father;
  engine::Ref<widgets::UISprite> m_bottom_select;
  engine::Ref<widgets::UISprite> m_tuteng_select;
  engine::Ref<widgets::UILabel> m_Cosnt_Numebr;
  int m_nowColor = 1;
  int m_nowBttom = 1;
  int m_nowTuteng = 1;
  int m_totle_TuTeng = kTotems;
  int m_Conset = 0;
  CallBack m_call_back;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Hide();
  // The name of the active toggle of the choices' group as a number; 0 without one.
  static int ActiveChoice(int group);
  int m_colorGroup = 0;
  int m_bottomGroup = 0;
};
