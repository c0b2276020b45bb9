/*
 * Sends resources to an alliance member and starts garrison marches to one. Both begin by storing
 * the member and asking for its position, and go on in a static callback when the answer arrives.
 * For a transport the callback checks distance, march limit and market before opening the window.
 * There each picker reports to SelectChange, which lowers the other picks when the total passes
 * the maximum and redraws the totals; a confirmed click sends the picks. For a garrison the
 * callback opens the troop window, whose march click dispatches to the stored position.
 */
#include "march/ViewTransportRes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "march/AllianceWindows.h"
#include "march/CMarchManage.h"
#include "march/EmCropsType.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/ViewMarchTroops.h"
#include "platform/engine/Debug.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/ViewResourceItem.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr float kRemoveTime = 5.0f;
constexpr int64_t kBasis = 10000;  // the tax in hundredths of a percent, so that shares are exact
// Read with the same index as kTransportResources, so both arrays must keep the same order.
constexpr std::array<const char*, 5> kNameKeys{"TYgjc_005", "TYgjc_003", "TYgjc_002", "TYgjc_004",
                                               "TYgjc_006"};

// Holds the request between asking for the position and showing the window, since the static
// callback receives nothing but the position.
struct TransportRequest {
  int64_t uid = 0;
  std::string name;
  int generalId = 0;
  std::optional<common::Position> position;
};
TransportRequest& Request() {
  return ClientState<TransportRequest>();
}

// Kept apart from the transport request, so that starting one does not overwrite the member of the
// other.
struct GarrisonRequest {
  int64_t uid = 0;
  std::optional<common::Position> position;
};
GarrisonRequest& Garrison() {
  return ClientState<GarrisonRequest>();
}

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The tax held within 0 to 100 %, in basis points.
int64_t TaxBasis(float ratePercent) {
  // Despite its name the parameter is a fraction: 0.05 gives 500. Rounding matters, because a
  // float factor of 1.05 less 1 falls slightly below 0.05 and truncation would give 499.
  return std::clamp<int64_t>(std::llround(static_cast<double>(ratePercent) * kBasis), 0, kBasis);
}

// Missing resource data and a type outside the five both count as owning nothing, which caps the
// picker at 0.
int64_t Owned(ResourceType type) {
  const auto& resource = GlobalData::Resource();
  if (!resource) return 0;
  switch (type) {
    case ResourceType::FOOD: return resource->food();
    case ResourceType::STONE: return resource->stone();
    case ResourceType::WOOD: return resource->wood();
    case ResourceType::ORE: return resource->ore();
    case ResourceType::SILVER: return resource->silver();
    default: return 0;
  }
}

// (percent factor, flat value) of the buffs under the key.
std::pair<float, int64_t> Buffs(BufferType type, std::string_view typeName, int param) {
  // The start values stand for no buff: factor 1 changes nothing when multiplied and becomes 0
  // once Refresh takes 1 off.
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(type, typeName, param, percent, flat);
  return {percent, flat};
}

std::string Percent(double fraction) {
  return StringUtils::Format("{0:F0}%", fraction * 100.0);
}

}  // namespace

// [SECTION] ViewSelectResource ------------------------------------------------------------------

void ViewSelectResource::Awake() {
  const engine::Transform* root = &transform();
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "NameLabel");
  m_multipleSelect = TsTools::FindChildCom<MultipleSelectBase>(root, "MultipleSelect");
}

// The clamp keeps an index outside the array from reading past it; it yields the first or last
// resource instead.
ResourceType ViewSelectResource::Type() const {
  return kTransportResources[static_cast<std::size_t>(std::clamp(m_index, 0, 4))];
}

// Stores the values without drawing; Show must follow for the picker widget to take them over.
void ViewSelectResource::Init(int index, int64_t selectCount, int64_t maxCount, SelectChange callBack) {
  m_index = index;
  m_selectCount = selectCount;
  m_maxCount = maxCount;
  SelectChangeCallBack = std::move(callBack);
}

void ViewSelectResource::Show(bool show) {
  gameObject().SetActive(show);
  if (!show) return;
  for (std::size_t i = 0; i < kTransportResources.size(); ++i) resourceArr[i] = Owned(kTransportResources[i]);
  // Nobody can pick more than they own: a shared maximum of 10000 with 3000 in stock leaves 3000.
  // The cap only shrinks here, so a larger stock counts only after another Init.
  m_maxCount = std::min(m_maxCount, resourceArr[static_cast<std::size_t>(std::clamp(m_index, 0, 4))]);
  SetText(m_nameLabel,
          LanguageString::GetLang(kNameKeys[static_cast<std::size_t>(std::clamp(m_index, 0, 4))]));
  if (m_multipleSelect) {
    engine::Ref<ViewSelectResource> self(this);
    m_multipleSelect->Init(m_selectCount, 0, m_maxCount, [self](int64_t count) {
      if (self) self->ChangeCallBack(count);
    });
  }
}

// The count is stored before the window is told, so this row is already up to date if the window
// adjusts the others.
void ViewSelectResource::ChangeCallBack(int64_t count) {
  m_selectCount = count;
  if (SelectChangeCallBack) SelectChangeCallBack(Type(), count);
}

// Hands a lowered count to the widget at once, unlike Init. The count kept here is held to the
// given maximum, while m_maxCount stays unchanged.
void ViewSelectResource::ResetSelectCount(int64_t selectCount, int64_t maxCount) {
  m_selectCount = std::min(selectCount, maxCount);
  if (m_multipleSelect) m_multipleSelect->ResetMaxSelect(selectCount, maxCount);
}

// [SECTION] ViewTransportRes --------------------------------------------------------------------

int64_t& ViewTransportRes::m_uid() {
  return Request().uid;
}
std::string& ViewTransportRes::m_name() {
  return Request().name;
}
int& ViewTransportRes::m_generalId() {
  return Request().generalId;
}
std::optional<common::Position>& ViewTransportRes::m_memberPosition() {
  return Request().position;
}

// Finds the largest gross pick whose remainder after tax fills the capacity: 9500 at 5 % gives
// 9500 * 10000 / 9500 = 10000. At a full tax the divisor would be 0, hence the early return.
int64_t ViewTransportRes::MaxSelect(int64_t capacity, float ratePercent) {
  const int64_t basis = TaxBasis(ratePercent);
  if (basis >= kBasis || capacity <= 0) return 0;  // all taxed: nothing arrives whatever is picked
  return static_cast<int64_t>(static_cast<long double>(capacity) * kBasis / (kBasis - basis));
}

ViewTransportRes::Totals ViewTransportRes::CalculateSelectCount(const Picked& picked, float ratePercent) {
  const int64_t basis = TaxBasis(ratePercent);
  Totals totals;
  for (const auto& [type, amount] : picked) {
    // Multiplying before dividing keeps whole shares whole. Two picks of 10 at 5 % owe 0.5 each
    // and are charged 1 each, so the tax is 2 and 18 arrive; rounding the sum once would charge
    // only 1.
    totals.total += amount;
    // The share rounded up, resource by resource.
    totals.tax += static_cast<int64_t>(std::ceil(static_cast<long double>(amount) * basis / kBasis));
  }
  totals.delivered = totals.total - totals.tax;
  return totals;
}

// Brings the total down to maxSelect while keeping the changed pick, taking from the others in
// proportion to their size. With a maximum of 1000, a changed pick of 600 and others of 300 and
// 301, the excess is 201: each share truncates to 100, and the one left over comes off the larger
// rest, giving 600, 200 and 200.
void ViewTransportRes::LowerOthers(Picked& picked, ResourceType changed, int64_t maxSelect) {
  int64_t total = 0;
  for (const auto& [type, amount] : picked) total += amount;
  const int64_t excess = total - maxSelect;
  if (excess <= 0) return;
  const int64_t others = total - picked[changed];
  // With a maximum of 1000, a lone pick of 1200 has an excess of 200 and ends at 1000. Returning
  // here also avoids dividing by 0 below.
  if (others <= 0) {  // nothing else to lower: the changed pick itself stops at the maximum
    picked[changed] = std::max<int64_t>(0, picked[changed] - excess);
    return;
  }
  int64_t taken = 0;
  std::vector<ResourceType> order;
  for (auto& [type, amount] : picked) {
    if (type == changed || amount <= 0) continue;
    const auto share = static_cast<int64_t>(static_cast<long double>(excess) * amount / others);
    amount -= std::min(share, amount);
    taken += share;
    order.push_back(type);
  }
  // What the truncated shares left over, one at a time from the largest pick.
  std::stable_sort(order.begin(), order.end(),
                   [&](ResourceType a, ResourceType b) { return picked[a] > picked[b]; });
  // Goes round the order until the excess is covered, passing over picks already at 0. The test
  // for all zeros ends the loop when nothing is left to take, which would otherwise run forever.
  for (std::size_t i = 0; taken < excess && !order.empty(); i = (i + 1) % order.size()) {
    if (picked[order[i]] > 0) {
      --picked[order[i]];
      ++taken;
    } else if (std::all_of(order.begin(), order.end(), [&](ResourceType t) { return picked[t] == 0; })) {
      break;
    }
  }
}

// Only stores the member and asks for its position; the window opens later, from the callback, if
// the checks there pass.
void ViewTransportRes::ShowViewTransportRes(int64_t uid, const std::string& name, int generalId) {
  m_uid() = uid;
  m_name() = name;
  m_generalId() = generalId;
  CMarchManage::SendMemberPosition(uid, &ViewTransportRes::OnReceiveMemberPosition);
}

void ViewTransportRes::CloseViewTransportRes() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewTransportRes, kRemoveTime);
}

void ViewTransportRes::OnReceiveMemberPosition(const common::Position* position) {
  engine::Debug::Log("OnReceiveMemberPosition");
  if (!position) {
    engine::Debug::Log("member position is null");
    return;
  }
  // Copied into the client state, since Refresh reads the position after this callback's pointer
  // can no longer be relied on.
  m_memberPosition() = *position;
  // A radius of 0 or less sets no client limit.
  const int radius = Global::getIntConstantConfigParam("max_march_radius");
  const auto& role = GlobalData::RoleData();
  // The distance is a straight line in map units, and a member exactly at the radius still passes.
  // Without role data the check is skipped.
  if (radius > 0 && role) {
    const double dx = role->X - position->x();
    const double dy = role->Y - position->y();
    if (std::sqrt(dx * dx + dy * dy) > radius) {
      HudText(LanguageString::GetLang("alliance_rally_005"));
      return;
    }
  }
  // The dialog is only a notice: both of its handlers do nothing, and the transport ends here.
  if (CMarchManage::IsMarchUpperLimit()) {
    ViewSureOption::ShowSureOption(
        [] {}, [] {},
        StringUtils::Format("{0}\n{1}", LanguageString::GetLang("alliance_rally_008"),
                            LanguageString::GetLang("building_info_001")));
    return;
  }
  // At least one market is needed for the window to open.
  if (CBuildingManage::GetBuildCountByType(CObjectType_Market) < 1) {
    HudText(LanguageString::GetLang("alliance_transport_001"));
    return;
  }
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  if (auto window = registry->ShowUINodes<ViewTransportRes>(UIMANAGE_MUTEX::UIMANAGE_ViewTransportRes,
                                                            ui ? ui->CenterAnchor() : nullptr, kRemoveTime))
    window->Refresh();  // a window shown again while active shows the new member
}

void ViewTransportRes::Awake() {
  const engine::Transform* root = &transform();
  m_lordIcon = TsTools::FindChildCom<widgets::UISprite>(root, "Info/LordIcon");
  m_lordName = TsTools::FindChildCom<widgets::UILabel>(root, "Info/LordName");
  m_taxRateLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Info/TaxRateLabel");
  m_rateLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Info/RateLabel");
  m_countLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Info/TransportCountLabel");
  m_timeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Info/TimeLabel");
  m_upSpeedLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Info/UpSpeedLabel");
  m_transportBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Info/TransportBtn");
  m_transportBtnLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Info/TransportBtn/Label");
  m_resourceItem = TsTools::FindChildCom<ViewResourceItem>(root, "ViewResourceItem");
  m_grid = transform().Find("ScrollView/Grid");
  if (m_transportBtn) m_transportBtn->onClick.Add(this, &ViewTransportRes::TransportOnClick);
}

void ViewTransportRes::OnEnable() {
  // The handle is kept so that OnDisable can end the subscription. A change of stock redraws the
  // totals but leaves the picks and their caps as they were.
  m_resourceChanged = GlobalData::ResourceChangeCallBack().Add([this] { UpdateTotals(); });
  Refresh();
}

void ViewTransportRes::OnDisable() {
  m_resourceChanged.Reset();
}

// Starts the window over for the stored member: all picks return to 0 and the buffs are read
// again. The tax rate and capacity have to be known before the maximum, and the maximum before the
// pickers.
void ViewTransportRes::Refresh() {
  if (m_lordIcon) {
    const auto hero =
        TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, m_generalId());
    m_lordIcon->SetSpriteName(hero ? hero->icon : "");
  }
  SetText(m_lordName, m_name());
  const auto [taxFactor, taxFlat] = Buffs(BufferType::RESOURCE_SEND_TAX, "", 0);
  // The buff is a factor around 1, so 1.05 means a tax of 5 %. A factor below 1 is held at no tax
  // rather than becoming a bonus.
  m_ratePercent = std::clamp(taxFactor - 1.0f, 0.0f, 1.0f);
  SetText(m_taxRateLabel,
          StringUtils::Format(LanguageString::GetLang("alliance_transport_003"), Percent(m_ratePercent)));
  m_transportCapacity = Buffs(BufferType::RESOURCE_SEND_CAPACITY, "", 0).second;
  const float speedFactor =
      Buffs(BufferType::MARCH_SPEED, "MarchType", static_cast<int>(EmMarchType::Alliance_Trade)).first;
  SetText(m_upSpeedLabel, StringUtils::Format(LanguageString::GetLang("alliance_transport_005"),
                                              Percent(static_cast<double>(speedFactor) - 1.0)));
  const auto& role = GlobalData::RoleData();
  const common::Position member = m_memberPosition().value_or(common::Position());
  const int move =
      MapManager::GetMoveTime(role ? role->X : 0, role ? role->Y : 0, member.x(), member.y(),
                              static_cast<float>(Global::getIntConstantConfigParam("support_speed")));
  // A speed factor of 1.25 is shown as 25% and turns a move of 100 seconds into 80. A factor of 0
  // or less is replaced by 1, which avoids a division by 0.
  const auto seconds = static_cast<int64_t>(move / (speedFactor > 0.0f ? speedFactor : 1.0f));
  SetText(m_timeLabel, TimeTransition::GetTime(seconds));
  SelectResDic.clear();
  // Each of the five types gets an entry, which the at() lookup in SelectChange relies on.
  for (ResourceType type : kTransportResources) SelectResDic[type] = 0;
  UpdateTotals();
  m_maxSelect = MaxSelect(m_transportCapacity, m_ratePercent);
  ViewSelectResourceDic.clear();
  // Without the grid the header texts and totals are still filled in; only the pickers are left
  // out.
  if (!m_grid) return;
  engine::Ref<ViewTransportRes> self(this);
  // The child's position decides its resource, so the grid must list its rows in the order of
  // kTransportResources; children past the fifth are ignored.
  for (int i = 0; i < m_grid->childCount() && i < static_cast<int>(kTransportResources.size()); ++i) {
    auto picker = m_grid->GetChild(i)->gameObject().GetComponent<ViewSelectResource>();
    if (!picker) continue;
    picker->Init(i, 0, m_maxSelect, [self](ResourceType type, int64_t amount) {
      if (self) self->SelectChange(type, amount);
    });
    // Show follows Init because it narrows the maximum just stored and passes it to the widget.
    picker->Show(true);
    ViewSelectResourceDic[i] = picker;
  }
}

// Recomputes everything from SelectResDic, so it can run after any change. The counter sets what
// arrives against the capacity: picks of 10000 at 5 % with a capacity of 9500 read 9500/9500, with
// a tax of -500.
void ViewTransportRes::UpdateTotals() {
  if (m_resourceItem)
    m_resourceItem->InitResourceAndDiamon(SelectResDic[ResourceType::SILVER],
                                          SelectResDic[ResourceType::FOOD], SelectResDic[ResourceType::WOOD],
                                          SelectResDic[ResourceType::STONE], SelectResDic[ResourceType::ORE]);
  const Totals totals = CalculateSelectCount(SelectResDic, m_ratePercent);
  m_transportSelect = totals.total;
  SetText(m_rateLabel, StringUtils::Format("-{0:F0}", static_cast<double>(totals.tax)));
  SetText(m_countLabel, StringUtils::Format("{0}/{1}", totals.delivered, m_transportCapacity));
  // The label turns red when nothing would arrive, the same condition under which TransportOnClick
  // refuses.
  SetText(m_transportBtnLabel,
          StringUtils::Format(totals.delivered > 0 ? "[FFFFFFFF]{0}[-]" : "[FF0000FF]{0}[-]",
                              LanguageString::GetLang("alliance_transport_006")));
}

// Takes the new amount first and then makes room for it, so the picker just moved keeps its value
// and the others give way.
void ViewTransportRes::SelectChange(ResourceType type, int64_t amount) {
  SelectResDic[type] = amount;
  m_transportSelect = CalculateSelectCount(SelectResDic, m_ratePercent).total;
  if (m_transportSelect > m_maxSelect) {
    // The copy shows which picks LowerOthers really changed, so only those pickers are reset.
    const Picked before = SelectResDic;
    LowerOthers(SelectResDic, type, m_maxSelect);
    engine::Ref<ViewTransportRes> self(this);
    for (auto& [index, picker] : ViewSelectResourceDic) {
      if (!picker || picker->Type() == type || before.at(picker->Type()) == SelectResDic[picker->Type()])
        continue;
      picker->ResetSelectCount(SelectResDic[picker->Type()], m_maxSelect);
      // Init stores the new count and callback but does not redraw; ResetSelectCount has already
      // updated the widget. The row's own m_maxCount is passed back in, so its cap from the stock
      // is kept.
      picker->Init(index, SelectResDic[picker->Type()], picker->m_maxCount,
                   [self](ResourceType t, int64_t a) {
                     if (self) self->SelectChange(t, a);
                   });
    }
    m_transportSelect = CalculateSelectCount(SelectResDic, m_ratePercent).total;
  }
  UpdateTotals();
}

void ViewTransportRes::TransportOnClick() {
  // Small picks can be eaten up by the rounded tax: 1 unit at 5 % is charged 1, so 0 arrive and
  // the click does nothing.
  if (CalculateSelectCount(SelectResDic, m_ratePercent).delivered <= 0) return;
  engine::Ref<ViewTransportRes> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (self) self->SendTransport();
      },
      [] {},
      StringUtils::Format(LanguageString::GetLang("alliance_transport_009"),
                          m_timeLabel ? m_timeLabel->text() : "", m_name()),
      LanguageString::GetLang("alliance_rally_002"), LanguageString::GetLang("button_yes"),
      LanguageString::GetLang("JZui_006"));
}

// Sends the amounts as picked, with the tax not subtracted. The window closes afterwards, followed
// by the market and member windows where their close handlers are set.
void ViewTransportRes::SendTransport() {
  common::UserResource resources;
  resources.set_food(SelectResDic[ResourceType::FOOD]);
  resources.set_stone(SelectResDic[ResourceType::STONE]);
  resources.set_wood(SelectResDic[ResourceType::WOOD]);
  resources.set_ore(SelectResDic[ResourceType::ORE]);
  resources.set_silver(SelectResDic[ResourceType::SILVER]);
  CMarchManage::SendResourceTransport(resources, m_uid());
  Close();
  const AllianceWindows& alliance = AllianceWindows::Current();
  if (alliance.CloseViewMarket) alliance.CloseViewMarket();
  if (alliance.CloseAlianceMembers) alliance.CloseAlianceMembers();
}

// [SECTION] GarrionController -------------------------------------------------------------------

int64_t& GarrionController::uid() {
  return Garrison().uid;
}
std::optional<common::Position>& GarrionController::memberPosition() {
  return Garrison().position;
}

// The member id is stored before the request, because the position callback and the later march
// click both work without a parameter for it.
void GarrionController::MarchGarrion(int64_t memberUid) {
  uid() = memberUid;
  CMarchManage::SendMemberPosition(memberUid, &GarrionController::OnReceiveMemberPosition);
}

// Without a position no troop window opens. Otherwise the position is stored first, since the
// march handler set here reads it back when the player confirms.
void GarrionController::OnReceiveMemberPosition(const common::Position* position) {
  if (!position) {
    engine::Debug::Log("member position is null");
    return;
  }
  memberPosition() = *position;
  if (auto window = ViewMarchTroops::ShowMarchTroops(EmCropsType::GARRISON, position->x(), position->y()))
    window->onClickMarch = &GarrionController::GarrionMarchArmy;
}

void GarrionController::GarrionMarchArmy(const std::vector<common::ArmyInfo>& armys,
                                         const std::vector<int>& heros, float) {
  // Dispatching needs a target, so a click without a stored position does nothing.
  if (!memberPosition()) return;
  // A local copy gives DispatchTroops an address that stays valid for the whole call, even if the
  // stored position is replaced meanwhile.
  const common::Position position = *memberPosition();
  MapManager::DispatchTroops(EmCropsType::GARRISON, &position, armys, heros, uid(), 0, nullptr);
}
