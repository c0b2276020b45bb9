// The resource transport window (window 116): amounts of food, stone, wood, ore and silver picked
// for an alliance member, the transport tax, the carrying capacity, the march time and speed
// bonus, and the transport march itself. ViewSelectResource is the picker of one resource.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "net/proto/common.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/ResourceType.h"
#include "ui/MultipleSelectBase.h"
#include "ui/PopupPanel.h"

class ViewResourceItem;

// The order of the pickers: food, stone, wood, ore, silver.
inline constexpr std::array<ResourceType, 5> kTransportResources{
    ResourceType::FOOD, ResourceType::STONE, ResourceType::WOOD, ResourceType::ORE, ResourceType::SILVER};

class ViewSelectResource : public engine::Behaviour {
 public:
  using SelectChange = std::function<void(ResourceType, int64_t)>;
  ViewSelectResource() = default;
  ViewSelectResource(const ViewSelectResource& other) : engine::Behaviour(other) {}

  void Init(int index, int64_t selectCount, int64_t maxCount, SelectChange callBack);
  // Hands both to the count picker, which keeps the smaller as the picked amount.
  void ResetSelectCount(int64_t selectCount, int64_t maxCount);
  // The count picker's callback: keeps the count and reports it with the resource.
  void ChangeCallBack(int64_t count);
  // Shown: the player's stock caps the picker; the name and the count picker are set up.
  void Show(bool show);
  ResourceType Type() const;

  engine::Ref<widgets::UILabel> m_nameLabel;         // "NameLabel"
  engine::Ref<MultipleSelectBase> m_multipleSelect;  // "MultipleSelect"
  int64_t m_selectCount = 0;
  int64_t m_maxCount = 0;
  SelectChange SelectChangeCallBack;
  int m_index = 0;
  std::array<int64_t, 5> resourceArr{};  // food, stone, wood, ore, silver when last shown

 protected:
  void Awake() override;
};

class ViewTransportRes : public PopupPanel {
 public:
  ViewTransportRes() = default;
  ViewTransportRes(const ViewTransportRes& other) : PopupPanel(other) {}  // finds its own widgets

  // The member's tax sum: the picked amount, the tax (each resource's share rounded up) and
  // what arrives.
  struct Totals {
    int64_t total = 0, tax = 0, delivered = 0;
  };
  using Picked = std::map<ResourceType, int64_t>;

  // Keeps the member and asks its city position; the answer opens the window.
  static void ShowViewTransportRes(int64_t uid, const std::string& name, int generalId);
  static void CloseViewTransportRes();
  // The distance, slot and market checks, then window 116; a reply without a position logs and
  // opens nothing.
  static void OnReceiveMemberPosition(const common::Position* position);

  // The tax is held within 0 to 100 %: at 100 % nothing may be picked.
  static int64_t MaxSelect(int64_t capacity, float ratePercent);
  static Totals CalculateSelectCount(const Picked& picked, float ratePercent);
  // Lowers every other pick in proportion to its amount until the total is exactly the maximum;
  // what the truncated shares leave over is taken from the largest picks first.
  static void LowerOthers(Picked& picked, ResourceType changed, int64_t maxSelect);

  void Refresh();
  void UpdateTotals();
  void SelectChange(ResourceType type, int64_t amount);
  // The confirm dialog; its confirm sends the amounts before tax.
  void TransportOnClick();
  void SendTransport();

  static int64_t& m_uid();
  static std::string& m_name();
  static int& m_generalId();
  static std::optional<common::Position>& m_memberPosition();

  float m_ratePercent = 1.0f;
  int64_t m_transportCapacity = 0;
  int64_t m_maxSelect = 0;
  int64_t m_transportSelect = 0;
  Picked SelectResDic;
  std::map<int, engine::Ref<ViewSelectResource>> ViewSelectResourceDic;

  engine::Ref<widgets::UISprite> m_lordIcon;                  // "Info/LordIcon"
  engine::Ref<widgets::UILabel> m_lordName, m_taxRateLabel;   // "Info/LordName", "Info/TaxRateLabel"
  engine::Ref<widgets::UILabel> m_rateLabel, m_countLabel;    // "Info/RateLabel", "Info/TransportCountLabel"
  engine::Ref<widgets::UILabel> m_timeLabel, m_upSpeedLabel;  // "Info/TimeLabel", "Info/UpSpeedLabel"
  engine::Ref<widgets::UIButton> m_transportBtn;              // "Info/TransportBtn"
  engine::Ref<widgets::UILabel> m_transportBtnLabel;          // "Info/TransportBtn/Label"
  engine::Ref<ViewResourceItem> m_resourceItem;               // "ViewResourceItem"
  engine::Ref<engine::Transform> m_grid;                      // "ScrollView/Grid"

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription m_resourceChanged;
};

// The garrison march to an alliance member's city: asks the member's position and opens the
// send window for it.
class GarrionController {
 public:
  GarrionController() = delete;
  static void MarchGarrion(int64_t uid);
  // A reply without a position logs and opens nothing.
  static void OnReceiveMemberPosition(const common::Position* position);
  static void GarrionMarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                               float speed);
  static int64_t& uid();
  static std::optional<common::Position>& memberPosition();
};
