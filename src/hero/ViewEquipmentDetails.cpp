/*
 * Shows one owned piece in detail and starts its upgrade or dismantling. ShowViewEquipmentInlay
 * opens the kept window, then Init stores the piece and its table row, and Refresh draws from
 * these. While enabled, the window listens for store changes, and EquipChanged forgets the piece
 * and closes once the store no longer holds it. The button handlers test the same two members, so
 * clearing them is what stops later actions on a piece that is gone.
 */
#include "hero/ViewEquipmentDetails.h"

#include "core/GlobalData.h"
#include "data/EquipmentTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/CUserEquipmentManager.h"
#include "hero/EquipCells.h"
#include "hero/EquipTexts.h"
#include "hero/EquipWindows.h"
#include "hero/EquipmentLines.h"
#include "hero/ViewFoundryEquipment.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/ViewSureOption.h"

namespace {
constexpr int kSockets = 4;  // part1 to part4 of the record
// A piece at this quality or above has no upgrade, so the upgrade button does nothing for it.
constexpr int kTopQuality = 5;
}  // namespace

engine::Ref<ViewEquipmentDetails> ViewEquipmentDetails::ShowViewEquipmentInlay(EquipMentCell* equipmentCell) {
  auto view = equipwindows::Show<ViewEquipmentDetails>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentInlay,
                                                       equipwindows::kKeep);
  // Without a window there is nothing to fill, and the caller gets the null handle. Otherwise Init
  // must run before Refresh, as the kept window may still hold the piece of its last showing.
  if (!view) return view;
  view->Init(equipmentCell);
  view->Refresh();
  return view;
}

void ViewEquipmentDetails::Init(EquipMentCell* equipmentCell) {
  m_equipmentCell = equipmentCell;
  // The id is stored apart from the cell so that EquipChanged can look the piece up without
  // reading through a pointer that may no longer be valid. Without a piece it is -1.
  m_equipID = equipmentCell ? equipmentCell->EquipID() : -1;
  m_equipmentData = equipmentCell ? TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData,
                                                                              equipmentCell->ItemID())
                                  : nullptr;
}

void ViewEquipmentDetails::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_qualityIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "Top/QualityIcon");
  m_equipNameLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/EquipNameLabel");
  m_leaderLevelLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/LeaderLevelLabel");
  m_equipmentBase = TsTools::FindChildCom<EquipmentBase>(tr, "EquipItem");
  m_replaceEquipBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "EquipItem/ReplaceBtn");
  m_upBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "UpBtn");
  m_DismantleBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "DismantleBtn");
  m_diamondGridTr = tr->Find("ScrollView/Grid");
  m_diamondGrid = TsTools::FindChildCom<widgets::UIGrid>(tr, "ScrollView/Grid");
  m_diamondCloneTr = tr->Find("ScrollView/Grid/DiamondItem");
  m_buffGridTr = tr->Find("BuffScrollView/Grid");
  m_buffGrid = TsTools::FindChildCom<widgets::UIGrid>(tr, "BuffScrollView/Grid");
  m_buffCloneTr = tr->Find("BuffScrollView/Grid/BuffItem");
  // Both templates sit inside the grids they are cloned into, so they are hidden here and each
  // copy is switched on separately.
  for (const auto& hidden : {m_diamondCloneTr, m_buffCloneTr})
    if (hidden) hidden->gameObject().SetActive(false);
  if (m_replaceEquipBtn) m_replaceEquipBtn->onClick.Add(this, &ViewEquipmentDetails::ReplaceEquipOnClick);
  if (m_upBtn) m_upBtn->onClick.Add(this, &ViewEquipmentDetails::UpBtnOnClick);
  if (m_DismantleBtn) m_DismantleBtn->onClick.Add(this, &ViewEquipmentDetails::DismantleOnClick);
}

void ViewEquipmentDetails::OnEnable() {
  CUserEquipmentManager::EquipChangeCallBack().Add(this, &ViewEquipmentDetails::EquipChanged);
}

void ViewEquipmentDetails::OnDisable() {
  CUserEquipmentManager::EquipChangeCallBack().Remove(this, &ViewEquipmentDetails::EquipChanged);
  GlobalData::DestroyItemList(m_cacheTrList);
}

void ViewEquipmentDetails::EquipChanged() {
  if (!m_equipmentCell) return;
  // The piece left the store (dismantled, or a new login without it): its cell is no longer the
  // store's cell of that id, and nothing of it is left to show.
  if (CUserEquipmentManager::GetEquipMent(m_equipID) != m_equipmentCell) {
    // Cleared before closing, so that a Refresh, an upgrade click or a dismantle confirmation
    // arriving afterwards stops at its null check.
    m_equipmentCell = nullptr;
    m_equipmentData = nullptr;
    Close();
  }
}

void ViewEquipmentDetails::Refresh() {
  // Comes before the null check, so copies from the previous piece disappear even when there is no
  // new piece to draw.
  GlobalData::DestroyItemList(m_cacheTrList);
  if (!m_equipmentCell || !m_equipmentData) return;
  const EquipmentData& row = *m_equipmentData;
  if (m_qualityIcon) m_qualityIcon->SetSpriteName(EquipTexts::QualitySprite(row.quality));
  if (m_equipNameLabel) m_equipNameLabel->SetText(LanguageString::String(row.name));
  if (m_leaderLevelLabel) m_leaderLevelLabel->SetText(EquipTexts::LordLevelLine(row));
  if (m_equipmentBase) {
    m_equipmentBase->Init(m_equipmentData);
    m_equipmentBase->Refresh();
  }
  if (m_diamondGridTr && m_diamondCloneTr) {
    // The number of sockets is fixed and does not depend on the piece; the copies are shown just
    // as the template is.
    for (int i = 0; i < kSockets; ++i) {
      auto socket = GlobalData::CloneItem(m_diamondGridTr.Get(), m_diamondCloneTr.Get());
      if (!socket) continue;
      socket->gameObject().SetActive(true);
      m_cacheTrList.push_back(socket);
    }
    if (m_diamondGrid) m_diamondGrid->Reposition();
  }
  if (m_buffGridTr && m_buffCloneTr) {
    // One copy per text line, so a piece without effect lines leaves the list empty.
    for (const std::string& text : EquipTexts::EffectLines(row.buff)) {
      auto line = GlobalData::CloneItem(m_buffGridTr.Get(), m_buffCloneTr.Get());
      if (!line) continue;
      line->gameObject().SetActive(true);
      if (auto label = TsTools::FindChildCom<widgets::UILabel>(line, "BuffLabel")) label->SetText(text);
      m_cacheTrList.push_back(line);
    }
    if (m_buffGrid) m_buffGrid->Reposition();
  }
}

void ViewEquipmentDetails::UpBtnOnClick() {
  if (!m_equipmentCell || !m_equipmentData || m_equipmentData->quality >= kTopQuality) return;
  // The piece's own item id doubles as the mark for nothing found. For a piece of quality 3 the
  // loop looks for a row of quality 4 in the same group; if several match, the last one wins.
  int target = m_equipmentCell->ItemID();
  for (const auto& row : EquipmentLines::Group(m_equipmentData->group_id))
    if (row->quality == m_equipmentData->quality + 1) target = row->id;
  // Without a row of the next quality there is nothing to upgrade to: the forge window would
  // offer the piece itself.
  if (target == m_equipmentCell->ItemID()) return;
  // Describes the piece as it would be after the upgrade: the equip id stays, the item id is the
  // target's, and part1 to part4 are carried over from the current record. It is a local copy, so
  // the stored record is not changed by opening the forge.
  response::UserEquipment record;
  record.set_equipid(m_equipmentCell->EquipID());
  record.set_itemid(target);
  if (const auto* own = m_equipmentCell->UserEquipment()) {
    record.set_part1(own->part1());
    record.set_part2(own->part2());
    record.set_part3(own->part3());
    record.set_part4(own->part4());
  }
  ViewFoundryEquipment::ShowViewFoundryEquipment(record, ForgeType::Up);
}

void ViewEquipmentDetails::DismantleOnClick() {
  // The answer comes after this function has returned, so both callbacks hold a handle and test it
  // first.
  const engine::Ref<ViewEquipmentDetails> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (self) self->DismantleCallBack();
      },
      [self] {
        if (self) self->DismantleCancel();
      },
      LanguageString::GetLang("ui_armorfactory_backtips_2"),
      LanguageString::GetLang("ui_armorfactory_backtitle"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}

void ViewEquipmentDetails::DismantleCallBack() {
  // The store may have changed while the dialog was open, in which case EquipChanged has cleared
  // both members and no request is sent. The window is not closed here; that happens through
  // EquipChanged when the piece leaves the store.
  if (m_equipmentCell && m_equipmentData)
    CUserEquipmentManager::SendDismantleEquipment(m_equipmentCell->EquipID());
}
