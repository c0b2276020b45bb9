/*
 * Fills and drives the window in which a player forges a piece of equipment or takes an owned one
 * to a higher quality. The Show functions set the mode and the row, GetEquipGroup gathers the rows
 * of the same line by quality, and RefreshUI redraws the widgets from both. A click on a quality
 * cell or on the prerequisite piece swaps the row and runs those last two steps again. Drawing the
 * materials also fills the list that the start checks read, so a refresh has to come before a
 * start. Both start buttons go through SendJob, which sends a request only once the checks pass.
 */
#include "hero/ViewFoundryEquipment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/EquipmentTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "hero/CMaterialManage.h"
#include "hero/CUserEquipmentManager.h"
#include "hero/EquipCells.h"
#include "hero/EquipTexts.h"
#include "hero/EquipWindows.h"
#include "hero/EquipmentLines.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "player/BufferType.h"
#include "player/CItemManage.h"
#include "player/MoneyCalculate.h"
#include "player/ProductBufferManage.h"
#include "player/QueueListManage.h"
#include "player/ViewBuyItem.h"
#include "ui/ProgressBars.h"
#include "ui/TsTools.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewTipsPanel.h"

namespace {

constexpr UIMANAGE_MUTEX kWindow = UIMANAGE_MUTEX::UIMANAGE_ViewFoundryEquipment;

// A missing node is skipped, and SetActive is called only on a real change, so repeated refreshes
// do not switch a node that is already in the wanted state.
void SetShown(engine::Transform* node, bool shown) {
  if (node && node->gameObject().activeSelf() != shown) node->gameObject().SetActive(shown);
}

// A label that Awake did not find is null and is passed over, so the rest of a refresh still runs.
void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowMessage(const std::string& key) {
  if (auto panel = ViewMessagePanel::Instance()) panel->ShowMessage(LanguageString::GetLang(key));
}

}  // namespace

const std::array<std::string, 6> ViewFoundryEquipment::equipNameArr = {
    "equip_type_1", "equip_type_2", "equip_type_3", "equip_type_4", "equip_type_5", "equip_type_6"};

engine::Ref<ViewFoundryEquipment> ViewFoundryEquipment::ShowViewFoundryEquipment(
    const std::shared_ptr<EquipmentData>& equipmentData, ForgeType forgeType) {
  auto view = equipwindows::Show<ViewFoundryEquipment>(kWindow, equipwindows::kKeep);
  if (!view) return view;
  // The mode is set before GetEquipGroup because that call filters the line by it; the other way
  // round, an upgrade would get the line of the previous mode.
  view->m_forgeType = forgeType;
  if (equipmentData) {
    view->m_equipmentData = equipmentData;
    view->GetEquipGroup();
  }
  // On a window that has never been given a row, a null argument leaves nothing to draw and
  // RefreshUI returns at once.
  view->RefreshUI();
  return view;
}

engine::Ref<ViewFoundryEquipment> ViewFoundryEquipment::ShowViewFoundryEquipment(
    const response::UserEquipment& userEquipment, ForgeType forgeType) {
  auto view = equipwindows::Show<ViewFoundryEquipment>(kWindow, equipwindows::kKeep);
  if (!view) return view;
  view->m_forgeType = forgeType;
  view->Init(userEquipment);
  view->RefreshUI();
  return view;
}

void ViewFoundryEquipment::CloseViewFoundryEquipment() {
  equipwindows::Hide(kWindow, equipwindows::kKeep);
}

// The whole piece is kept because an upgrade is requested by its equipid, while its itemid picks
// the row to draw. When the table gives no row, GetEquipGroup leaves the line empty and RefreshUI
// returns without touching the widgets. The mode must already be set.
void ViewFoundryEquipment::Init(const response::UserEquipment& userequipment) {
  m_userequipment = userequipment;
  m_equipmentData =
      TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData, userequipment.itemid());
  GetEquipGroup();
}

// A null row changes nothing here, unlike the overload above, where a failed lookup clears the
// shown row. m_userequipment is not touched either way.
void ViewFoundryEquipment::Init(const std::shared_ptr<EquipmentData>& equipmentData) {
  if (!equipmentData) return;
  m_equipmentData = equipmentData;
  GetEquipGroup();
}

// ---- widgets -------------------------------------------------------------------------------

void ViewFoundryEquipment::Awake() {
  // Set first, since the button helper and the lookups below all start from tr.
  tr = engine::Ref<engine::Transform>(&transform());
  // Finds a button and connects its click in one step; a path without a button gives a null
  // reference and connects nothing.
  auto button = [this](const char* path, void (ViewFoundryEquipment::*handler)()) {
    auto found = TsTools::FindChildCom<widgets::UIButton>(tr, path);
    if (found) found->onClick.Add(this, handler);
    return found;
  };
  m_infoBtn = button("Top/Info", &ViewFoundryEquipment::InfoOnClick);
  m_groupGrid = tr->Find("EquipGroupGrid");
  if (m_groupGrid) {
    // The order of the children carries meaning: child 0 stands for quality 1, child 1 for quality
    // 2, and so on. ShowGroupCells and GroupItemOnClick both count on it, so moving cells in the
    // template changes which quality they show and select.
    for (int i = 0; i < m_groupGrid->childCount(); ++i) {
      auto cell = m_groupGrid->GetChild(i);
      m_groupCells.push_back({&cell->gameObject(), cell->gameObject().GetComponent<EquipmentBase>().Get()});
      auto click = cell->gameObject().GetComponent<widgets::UIButton>();
      // A cell without a button is still recorded above, so it is drawn but cannot be clicked, and
      // the indices of the later cells do not shift.
      if (!click) continue;
      click->onClick
          .Add([self = engine::Ref<ViewFoundryEquipment>(this),
                go = engine::Ref<engine::GameObject>(&cell->gameObject())] {
            // The handler passes on the clicked object rather than a quality; GroupItemOnClick
            // works the quality out from its place in the grid.
            if (self && go) self->GroupItemOnClick(*go);
          })
          .Release();
    }
  }
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "EquipInfo/EquipNameLabel");
  m_qualityIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "EquipInfo/QualityIcon");
  m_levelLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "EquipInfo/QualityIcon/Label");
  m_buffGridTr = tr->Find("EquipInfo/MailScroll/Grid");
  m_buffGrid = TsTools::FindChildCom<widgets::UIGrid>(tr, "EquipInfo/MailScroll/Grid");
  m_buffTemplate = tr->Find("EquipInfo/MailScroll/Grid/Buff");
  // The template row stays hidden and is only a source for the copies that ShowEffects makes.
  SetShown(m_buffTemplate.Get(), false);
  m_buffScrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(tr, "EquipInfo/ScrollViewBar");
  m_upEquipItem = TsTools::FindChildCom<EquipmentBase>(tr, "UpMaterial/UpEquipItem");
  m_upNameLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "UpMaterial/UpEquipItem/NameLabel");
  m_materialTr = tr->Find("UpMaterial/Material");
  if (m_materialTr) {
    for (int i = 0; i < m_materialTr->childCount(); ++i) {
      auto child = m_materialTr->GetChild(i);
      // Slot i shows part i of create_cost, so the order of these children is the order in which
      // the materials appear. The component and the label may be null and are tested at each use.
      m_materialSlots.push_back({&child->gameObject(),
                                 child->gameObject().GetComponent<EquipMaterialBase>().Get(),
                                 TsTools::FindChildCom<widgets::UILabel>(child, "CountLabel").Get()});
    }
  }
  m_preEquipItem = TsTools::FindChildCom<EquipmentBase>(tr, "UpMaterial/PreEquipItem");
  m_preBtn = button("UpMaterial/PreEquipItem", &ViewFoundryEquipment::PreEquipItemOnClick);
  m_preCountLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "UpMaterial/PreEquipItem/CountLabel");
  m_forging = tr->Find("Forging");
  m_goldLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Forging/Gold/Label");
  m_immediatelyBtn = button("Forging/ImmediatelyBtn", &ViewFoundryEquipment::ImmediatelyOnClick);
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Forging/ImmediatelyBtn/CostLabel");
  m_immediatelyLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Forging/ImmediatelyBtn/Label");
  m_foundryBtn = button("Forging/FoundryBtn", &ViewFoundryEquipment::FoundryOnClick);
  m_foundryLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Forging/FoundryBtn/Label");
  m_timeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Forging/FoundryBtn/TimeLabel");
  m_progress = TsTools::FindChildCom<ProgressCommonItem>(tr, "ProgressCommonItem");
  m_acquireBtn = button("AcquireMaterialBtn", &ViewFoundryEquipment::AcquireMaterialOnClick);
}

void ViewFoundryEquipment::OnEnable() {
  // The subscription lasts only while the window is enabled. Queue changes in between are not
  // heard, which is why RefreshUI calls QueueChange itself.
  QueueListManage::QueueChangeCallBack().Add(this, &ViewFoundryEquipment::QueueChange);
}

void ViewFoundryEquipment::OnDisable() {
  QueueListManage::QueueChangeCallBack().Remove(this, &ViewFoundryEquipment::QueueChange);
}

void ViewFoundryEquipment::OnDestroy() {
  GlobalData::DestroyItemList(m_cacheTrList);
  // These are plain pointers into the rows destroyed just above, so they must go together with
  // them.
  m_buffLabels.clear();
}

// ---- the line and the refresh ----------------------------------------------------------------

void ViewFoundryEquipment::GetEquipGroup() {
  equipGroupDic.clear();
  if (!m_equipmentData) return;
  // Forge mode takes the whole line, Up mode drops what lies below the shown row. With a quality 3
  // row, Up keeps 3 and higher; quality 2 is then not in the map, so IsNeedPreEquip says no and an
  // upgrade asks for no prerequisite piece. If two rows of a group share a quality, the later one
  // replaces the earlier.
  for (const auto& row : EquipmentLines::Group(m_equipmentData->group_id))
    if (m_forgeType == ForgeType::Forge || row->quality >= m_equipmentData->quality)
      equipGroupDic[row->quality] = row;
}

// Redraws the whole window from m_equipmentData, the mode and the player's current stocks. Without
// a row it leaves the widgets as they are.
void ViewFoundryEquipment::RefreshUI() {
  if (!m_equipmentData) return;
  const EquipmentData& row = *m_equipmentData;
  const bool forge = m_forgeType == ForgeType::Forge;
  SetText(m_immediatelyLabel,
          LanguageString::GetLang(forge ? "ui_armorfactory_11" : "ui_armorfactory_add_1"));
  SetText(m_foundryLabel, LanguageString::GetLang(forge ? "ui_armorfactory_39" : "ui_armorfactory_forword"));
  QueueChange();
  ShowGroupCells();
  SetText(m_nameLabel, LanguageString::GetLang(row.name));
  if (m_qualityIcon) m_qualityIcon->SetSpriteName(EquipTexts::QualitySprite(row.quality));
  SetText(m_levelLabel, EquipTexts::LordLevelLine(row));
  ShowEffects();
  if (m_upEquipItem) {
    m_upEquipItem->Init(m_equipmentData);
    m_upEquipItem->Refresh();
  }
  SetText(m_upNameLabel, LanguageString::GetLang(row.name));
  // More than drawing: this rebuilds equipMaterialList and m_unreadableMaterial, which
  // MaterialIsEnough reads when a start button is pressed. Leaving it out after a change of row
  // would check the new row against the old row's materials.
  ShowMaterials();
  ShowPrerequisite();
  const auto& own = GlobalData::Resource();
  // The cost comes first and the player's silver second, the reverse of the material labels: a
  // cost of 500 with 1200 in hand reads "500/1200". Without a resource record the silver counts as
  // 0.
  SetText(m_goldLabel, StringUtils::Format("{0}/{1}", row.coin_cost, own ? own->silver() : 0));
  SetText(m_costLabel, StringUtils::Format("{0}", CalculateGold()));
  SetText(m_timeLabel, StringUtils::Format("{0}", TimeTransition::GetTime(Time())));
}

void ViewFoundryEquipment::ShowGroupCells() {
  if (!m_groupGrid) return;
  for (std::size_t i = 0; i < m_groupCells.size(); ++i) {
    const GroupCell& cell = m_groupCells[i];
    // Cell 0 looks up quality 1. A quality that is not in the line hides its cell, so gaps in the
    // line and the lower qualities cut off in Up mode simply do not appear.
    const auto found = equipGroupDic.find(static_cast<int>(i) + 1);
    const bool shown = found != equipGroupDic.end();
    if (cell.object->activeSelf() != shown) cell.object->SetActive(shown);
    if (!shown || !cell.base) continue;
    cell.base->Init(found->second);
    cell.base->Refresh();
  }
}

void ViewFoundryEquipment::ShowEffects() {
  // The rows of the last refresh are taken again, and more made as needed; those left over are
  // hidden (the grid lays out shown rows only).
  std::size_t shown = 0;
  if (m_buffGridTr && m_buffTemplate) {
    // Suppose the last refresh made 5 rows and this one needs 3: rows 0 to 2 get new text, and
    // rows 3 and 4 are hidden by the loop further down. With 7 lines, two more copies are made.
    for (const std::string& line : EquipTexts::EffectLines(m_equipmentData->buff)) {
      if (shown == m_cacheTrList.size()) {
        auto copy = GlobalData::CloneItem(m_buffGridTr.Get(), m_buffTemplate.Get());
        // A failed copy drops this line of text. Nothing has been pushed yet, so both lists keep
        // the same length and the next line tries again in the same place.
        if (!copy) continue;
        m_cacheTrList.push_back(copy);
        // Pushed even when the label is null, because m_buffLabels has to match m_cacheTrList
        // index by index.
        m_buffLabels.push_back(TsTools::FindChildCom<widgets::UILabel>(copy, "BuffLabel").Get());
      }
      SetShown(m_cacheTrList[shown].Get(), true);
      if (widgets::UILabel* label = m_buffLabels[shown]) label->SetText(line);
      ++shown;
    }
    for (std::size_t i = shown; i < m_cacheTrList.size(); ++i) SetShown(m_cacheTrList[i].Get(), false);
    // Comes after the surplus rows are hidden, so that they take no room in the layout.
    if (m_buffGrid) m_buffGrid->Reposition();
  }
  if (m_buffScrollBar) m_buffScrollBar->SetValue(0.0f);
}

// Splits create_cost into parts at commas and each part into id and count at the bar: "12|5,14|3"
// fills two slots and stores the pairs (12, 5) and (14, 3). The parts are views into the row's own
// string, which m_equipmentData keeps alive during the loop.
void ViewFoundryEquipment::ShowMaterials() {
  equipMaterialList.clear();
  m_unreadableMaterial = false;
  // An empty create_cost asks for no material at all.
  const auto parts = m_equipmentData->create_cost.empty() ? std::vector<std::string_view>()
                                                          : SplitListText(m_equipmentData->create_cost, ',');
  if (!m_materialTr) return;
  for (std::size_t i = 0; i < m_materialSlots.size(); ++i) {
    const MaterialSlot& child = m_materialSlots[i];
    // Slots beyond the number of parts are hidden, so a recipe with two materials leaves the third
    // slot and those after it dark.
    const bool shown = i < parts.size();
    if (child.object->activeSelf() != shown) child.object->SetActive(shown);
    if (!shown) continue;
    const auto fields = SplitListText(parts[i], '|');
    int id = -1;
    int need = 0;
    // The size test comes first because the two reads after it index fields 0 and 1. Fields past
    // the second are ignored.
    const bool readable = fields.size() >= 2 && ListPieceIntOrSkip(fields[0], "create_cost", id) &&
                          ListPieceIntOrSkip(fields[1], "create_cost", need);
    if (child.base) {
      child.base->Init(readable ? id : -1);
      child.base->Refresh();
    }
    const int own = readable ? CMaterialManage::GetMaterialCount(id) : 0;
    // Only the owned number is coloured: 3 owned of 5 needed shows a red 3, while 5 of 5 shows a
    // white one. An unreadable part is red in any case.
    const char* format = readable && own >= need ? "[FFFFFFFF]{0}[-]/{1}" : "[FF0000FF]{0}[-]/{1}";
    if (child.count) child.count->SetText(StringUtils::Format(format, own, need));
    if (readable) {
      equipMaterialList.emplace_back(id, need);
    } else {
      // A part that names no material and count can never be had: the forge stays refused.
      m_unreadableMaterial = true;
      engine::Debug::LogError(
          StringUtils::Format("equipment {0}: create_cost part \"{1}\" is not a material and a count",
                              m_equipmentData->id, std::string(parts[i])));
    }
  }
}

void ViewFoundryEquipment::ShowPrerequisite() {
  if (!m_preEquipItem) return;
  // Quality 1 is the lowest step, with nothing beneath it to consume, so its prerequisite cell is
  // hidden.
  const bool shown = m_equipmentData->quality > 1;
  SetShown(&m_preEquipItem->transform(), shown);
  if (!shown) return;
  int count = 0;
  // The call also writes the count label, so count itself is not needed again here.
  if (auto pre = PreEquipmentCount(count)) {
    m_preEquipItem->Init(pre);
    m_preEquipItem->Refresh();
  }
}

// Picks the first equipment job that still has time left and shows either its bar or the forge
// controls and quality cells, never both sets. A finished job that is still listed does not count,
// so the controls come back once its time has run out and this runs again.
void ViewFoundryEquipment::QueueChange() {
  std::shared_ptr<QueueItem> running;
  for (const auto& job : QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Equip)) {
    if (job && job->UserQueue() && job->m_leftTime() > 0.0f) {
      running = job;
      break;
    }
  }
  if (m_progress) {
    if (running) m_progress->SetProcessQueueItem(running);
    SetShown(&m_progress->transform(), running != nullptr);
  }
  SetShown(m_forging.Get(), !running);
  SetShown(m_groupGrid.Get(), !running);
}

// ---- checks and prices ------------------------------------------------------------------------

bool ViewFoundryEquipment::IsNeedPreEquip() const {
  // The answer comes from the line built by GetEquipGroup, so it is right only after that has run
  // for the shown row. Quality 1 asks for 0, and a line without the step just below also needs no
  // piece.
  return m_equipmentData && equipGroupDic.contains(m_equipmentData->quality - 1);
}

// Apart from counting, this rewrites m_preCountLabel, with the count in red when it is 0 ("0/1").
// Checking before a start therefore refreshes the label too.
std::shared_ptr<EquipmentData> ViewFoundryEquipment::PreEquipmentCount(int& count) {
  count = 0;
  if (!IsNeedPreEquip()) return nullptr;
  // at() finds its key here, because IsNeedPreEquip has just tested for the same quality.
  const auto pre = equipGroupDic.at(m_equipmentData->quality - 1);
  CUserEquipmentManager::GetEquipMentWithItemID(pre->id, count);
  SetText(m_preCountLabel, StringUtils::Format(count < 1 ? "[FF0000]{0}[-]/{1}" : "{0}/{1}", count, 1));
  return pre;
}

bool ViewFoundryEquipment::PreEquipmentIsEnough() {
  int count = 0;
  // A null row means that no prerequisite exists, which counts as enough.
  return !PreEquipmentCount(count) || count >= 1;
}

// Compares the needs stored by the last ShowMaterials with the stock at this moment, so materials
// gained or spent since that refresh are taken into account. A material the player has no cell for
// fails, and an empty list passes.
bool ViewFoundryEquipment::MaterialIsEnough() const {
  if (m_unreadableMaterial) return false;
  return std::all_of(equipMaterialList.begin(), equipMaterialList.end(), [](const auto& material) {
    const MaterialCell* cell = CMaterialManage::GetMaterial(material.first);
    return cell && cell->ItemCount() >= material.second;
  });
}

bool ViewFoundryEquipment::IsEnableUp() {
  // Stops at the first failure, so the player gets one message at a time.
  if (!PreEquipmentIsEnough()) {
    ShowMessage("ui_tips_lackequip");
    return false;
  }
  if (!MaterialIsEnough()) {
    ShowMessage("ui_tips_nomaterial");
    return false;
  }
  return true;
}

int ViewFoundryEquipment::Time() const {
  if (!m_equipmentData) return 0;
  // A factor of 1 and a flat cut of 0 are the neutral start values, passed by reference for the
  // buff lookup to fill.
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::CRAFT_SPEED, "", 0, percent, flat);
  // A speed factor of 0 or below would give no time or a negative one: the row's own time then.
  if (!(percent > 0.0f)) return m_equipmentData->time_cost;
  // The flat cut comes off first and the rest is divided by the speed: 3600 seconds with 600 off
  // at a factor of 1.25 gives 2400. A fraction is rounded up, so 100 seconds at 1.5 takes 67.
  const float seconds =
      std::ceil((static_cast<float>(m_equipmentData->time_cost) - static_cast<float>(flat)) / percent);
  return static_cast<int>(std::clamp(seconds, static_cast<float>(std::numeric_limits<int>::min()),
                                     static_cast<float>(std::numeric_limits<int>::max())));
}

// Adds the price of the silver still lacking to the price of the forging time. The silver argument
// is cost minus stock, so it is zero or negative for a player who has enough. The result is raised
// to 1 if it comes out lower, and a window without a row also answers 1.
int64_t ViewFoundryEquipment::CalculateGold() const {
  if (!m_equipmentData) return 1;
  const auto& own = GlobalData::Resource();
  const int64_t silver = own ? own->silver() : 0;
  const MoneyCalculate& money = MoneyCalculate::Instance();
  const int64_t price =
      money.Calculate(ItemSpeedType::Silver, static_cast<float>(m_equipmentData->coin_cost - silver)) +
      money.Calculate(ItemSpeedType::Time, static_cast<float>(Time()),
                      static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_Equip));
  return std::max<int64_t>(price, 1);
}

// ---- buttons --------------------------------------------------------------------------------

void ViewFoundryEquipment::SendJob(int gold, bool isImmediately) {
  // IsEnableUp comes second because it shows a message on refusal; without a row nothing is shown.
  if (!m_equipmentData || !IsEnableUp()) return;
  // An upgrade names the owned piece by its equipid, while a new forge names the table row to
  // make.
  if (m_forgeType == ForgeType::Up) {
    CUserEquipmentManager::SendUpEquipment(m_userequipment.equipid(), gold, isImmediately);
  } else {
    CUserEquipmentManager::SendForgeEquipment(m_equipmentData->id, gold, isImmediately);
  }
}

void ViewFoundryEquipment::FoundryOnClick() {
  // Price 0 and false ask for the ordinary timed job.
  SendJob(0, false);
}

void ViewFoundryEquipment::ImmediatelyOnClick() {
  // The request carries a 32-bit price: a larger one is sent as the largest, never wrapped.
  SendJob(static_cast<int>(std::min<int64_t>(CalculateGold(), std::numeric_limits<int>::max())), true);
}

void ViewFoundryEquipment::GroupItemOnClick(engine::GameObject& go) {
  const auto found = equipGroupDic.find(go.transform().GetSiblingIndex() + 1);
  if (found == equipGroupDic.end()) return;
  // The row is taken out of the map before GetEquipGroup clears it. The shared pointer keeps the
  // row alive, but found must not be used after the next line.
  m_equipmentData = found->second;
  GetEquipGroup();
  RefreshUI();
}

void ViewFoundryEquipment::PreEquipItemOnClick() {
  // Also what makes the at() below find its key. In practice this steps down the line only in
  // Forge mode, since an upgrade's line starts at the shown row.
  if (!IsNeedPreEquip()) return;
  m_equipmentData = equipGroupDic.at(m_equipmentData->quality - 1);
  GetEquipGroup();
  RefreshUI();
}

void ViewFoundryEquipment::AcquireMaterialOnClick() {
  ViewBuyItem::ShowViewBuyItem(ItemType::MaterialBox);
  CloseViewFoundryEquipment();
}

void ViewFoundryEquipment::InfoOnClick() {
  ViewTipsPanel::ShowSureOption(LanguageString::GetLang("ui_armorfactory_40"),
                                LanguageString::GetLang("ui_armorfactory_49"));
}
