/*
 * Lists the mails of the selected tab and turns clicks on rows, tabs and the selection buttons
 * into calls to CMailManage. A change of the store only marks the box stale; LateUpdate then runs
 * Refresh, which reads the cells from MailBoxList, trims them to the tab's cap and fills the
 * recycled rows through OnRefreshItem. Rows and box work on the same MailCell objects, so a mark
 * set by a row's toggle is seen by the box, which hears of it through ChangeSelect. A clicked row
 * goes through RowClicked to the detail window that MailWindows holds for the mail's type.
 */
#include "social/ViewMail.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "social/CMailManage.h"
#include "social/MailBoxList.h"
#include "social/MailWindows.h"
#include "social/ViewWriteMail.h"
#include "ui/LoopListFill.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace {

constexpr float kRemoveTime = 5.0f;
constexpr const char* kTrimmedToastKey = "YJ_title_005";

// The values behind the static accessors of both classes: Instance, ChangeSelect and
// SingleShowOneMailTypeDic each hand out a reference into this one object, so a caller that
// assigns through them changes it for everyone.
struct ViewMailState {
  engine::Ref<ViewMail> instance;
  engine::Delegate<void(bool, int)> changeSelect;
  std::map<MailTypeEnum, bool> singleShow = {{MailTypeEnum::RESOURCE, false},
                                             {MailTypeEnum::BE_SCOUT, false}};
};

ViewMailState& State() {
  return ClientState<ViewMailState>();
}

// A path that is not found gives an empty reference. SetActive and SetText skip empty references,
// so a window without one of these nodes loses only that part.
engine::Ref<engine::GameObject> Child(const engine::Transform& root, std::string_view path) {
  auto t = root.Find(path);
  return t ? engine::Ref<engine::GameObject>(&t->gameObject()) : engine::Ref<engine::GameObject>();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// ---- a row ----

engine::Delegate<void(bool, int)>& ViewMailItem::ChangeSelect() {
  return State().changeSelect;
}

void ViewMailItem::Awake() {
  const engine::Transform* root = &transform();
  m_selectToggle = TsTools::FindChildCom<widgets::UIToggle>(root, "SelectToggle");
  m_unRead = Child(*root, "UnRead");
  m_isRead = Child(*root, "IsRead");
  m_title1 = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Title1");
  m_title2 = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Title2");
  m_text = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Text");
  m_time = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Time");
  m_typeIcon = TsTools::FindChildCom<widgets::UISprite>(root, "Type_Icon");
  m_favoritesBtn = TsTools::FindChildCom<widgets::UIButton>(root, "FavoritesBtn");
  m_favoritesIng = Child(*root, "FavoritesIng");
  m_button = gameObject().GetComponent<widgets::UIButton>();
  // The handlers hold a counted reference to the row and test it before use, since a click may
  // arrive when the row is already gone.
  engine::Ref<ViewMailItem> self(this);
  if (m_button)
    m_button->onClick
        .Add([self] {
          if (self) self->OnClick();
        })
        .Release();
  if (m_favoritesBtn)
    m_favoritesBtn->onClick
        .Add([self] {
          if (self) self->FavoritesOnClick();
        })
        .Release();
  if (m_selectToggle)
    m_selectToggle->onChange
        .Add([self] {
          if (self) self->OnToggle();
        })
        .Release();
}

// Rows are recycled, so the same object is given another mail and index while the list scrolls.
// The cell is not owned by the row; null means that the row has nothing to show.
void ViewMailItem::Init(MailCell* cell, int index) {
  m_mailCell = cell;
  m_index = index;
  RefreshUI();
}

void ViewMailItem::RefreshUI() {
  // A row without a valid mail is hidden before anything is read from the cell, so the code below
  // may use the cell freely.
  const bool shown = m_mailCell != nullptr && m_mailCell->IsValidMail();
  gameObject().SetActive(shown);
  if (!shown) return;
  const MailCell& cell = *m_mailCell;
  const auto& mail = cell.GetMail();
  if (m_selectToggle) {
    // Setting the toggle can raise onChange just as a tap does. The flag makes OnToggle ignore
    // that, otherwise scrolling a marked mail into view would count as a new selection.
    m_filling = true;
    m_selectToggle->Set(cell.IsSelect, false);
    m_filling = false;
  }
  // Status 0 shows the unread mark and 1 the read mark; with another value both stay hidden. The
  // favourite button and the favourite mark below are chosen from isfavorites in the same way.
  SetActive(m_unRead, mail.status() == 0);
  SetActive(m_isRead, mail.status() == 1);
  SetText(m_title1, cell.MainTitle());
  SetText(m_title2, cell.SubTitle());
  SetText(m_text, cell.MailContent());
  SetText(m_time, cell.Time());
  if (m_typeIcon && cell.GetMailData()) m_typeIcon->SetSpriteName(cell.GetMailData()->icon);
  if (m_favoritesBtn) m_favoritesBtn->gameObject().SetActive(mail.isfavorites() == 0);
  SetActive(m_favoritesIng, mail.isfavorites() == 1);
}

void ViewMailItem::OnToggle() {
  if (m_filling || m_mailCell == nullptr || !m_selectToggle) return;
  // The mark is stored in the cell, not in the row, so it survives the row being recycled. It must
  // be written before ChangeSelect is raised, because the box answers by scanning the cells.
  m_mailCell->IsSelect = m_selectToggle->value();
  ChangeSelect().Invoke(m_mailCell->IsSelect, m_index);
}

void ViewMailItem::OnClick() {
  if (auto box = ViewMail::Instance()) box->RowClicked(*this);
}

void ViewMailItem::FavoritesOnClick() {
  if (m_mailCell != nullptr && m_mailCell->IsValidMail()) CMailManage::SendMailFavorite(m_mailCell->m_id);
}

// ---- the box ----

engine::Ref<ViewMail>& ViewMail::Instance() {
  return State().instance;
}

std::map<MailTypeEnum, bool>& ViewMail::SingleShowOneMailTypeDic() {
  return State().singleShow;
}

void ViewMail::ShowMailView() {
  // The window is opened by the callback and not here, so that its first Refresh finds the mails
  // of the reply.
  CMailManage::SendMailInfo(&ViewMail::MailInfoCallBack);
}

void ViewMail::MailInfoCallBack() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewMail>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMail, ui ? ui->CenterAnchor() : nullptr,
                                  kRemoveTime);
}

void ViewMail::CloseUpgradeView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMail, kRemoveTime);
}

int ViewMail::UnReadCount(MailCategory category) {
  return MailBoxList::UnReadCount(category);
}

void ViewMail::Awake() {
  Instance() = engine::Ref<ViewMail>(this);
  const engine::Transform* root = &transform();
  m_title = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Title");
  m_writeMailBtn = TsTools::FindChildCom<widgets::UIButton>(root, "WriteMailBtn");
  m_selectAllBtn = TsTools::FindChildCom<widgets::UIButton>(root, "SelectAllMailBtn");
  m_selectBar = Child(*root, "Select");
  m_deleteBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Select/DeleteBtn");
  m_readBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Select/ReadBtn");
  m_deselectBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Select/DeselectBtn");
  m_noMailTip = Child(*root, "NoMailTip");
  m_loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(root, "MailScroll/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(root, "MailScroll/Grid");
  m_scrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(root, "ScrollBar");

  // One binder serves the five buttons: it takes the method to run as a member pointer and calls
  // it only while the window still exists.
  engine::Ref<ViewMail> self(this);
  auto bind = [&self](const engine::Ref<widgets::UIButton>& button, void (ViewMail::*action)()) {
    if (button)
      button->onClick
          .Add([self, action] {
            if (self) (self.Get()->*action)();
          })
          .Release();
  };
  bind(m_writeMailBtn, &ViewMail::WriteMailOnClick);
  bind(m_selectAllBtn, &ViewMail::SelectAllOnClick);
  bind(m_deleteBtn, &ViewMail::DeleteOnClick);
  bind(m_readBtn, &ViewMail::ReadOnClick);
  bind(m_deselectBtn, &ViewMail::DeselectOnClick);

  mailTypeBtnList.clear();
  if (auto tabs = transform().Find("MailCategory")) {
    // The order of the children decides the category: child 0 stands for category 1 and child 3
    // for category 4. RefreshBadges and RefreshTabMarks count on the same offset of one, and
    // children past the fourth are ignored.
    for (int i = 0; i < tabs->childCount() && i < 4; ++i) {
      const engine::Transform* tab = tabs->GetChild(i).Get();
      MailTypeBtnClass entry;
      entry.m_mailTypeBtn = tab->gameObject().GetComponent<widgets::UIButton>();
      entry.m_tips = Child(*tab, "Tips");
      entry.m_mailCountLabel = TsTools::FindChildCom<widgets::UILabel>(tab, "Tips/Count_Label");
      entry.m_select = Child(*tab, "Select");
      const auto category = static_cast<MailCategory>(i + 1);
      if (entry.m_mailTypeBtn)
        entry.m_mailTypeBtn->onClick
            .Add([self, category] {
              if (self) self->SelectTab(category);
            })
            .Release();
      mailTypeBtnList.push_back(entry);
    }
  }
  if (m_loopScrollView) {
    m_loopScrollView->Init(true);
    m_loopScrollView->SetDelegate(
        [self](engine::GameObject& row, int index) {
          if (self) self->OnRefreshItem(row, index);
        },
        nullptr);
  }
}

void ViewMail::OnEnable() {
  // These two handlers capture the plain this pointer. Their subscriptions are kept in members and
  // reset in OnDisable, so a hidden box neither rebuilds its list nor reacts to marks; the Refresh
  // below catches up with what changed meanwhile.
  m_mailChange = CMailManage::MailChangeCallBack().Add([this] { m_dirty = true; });
  m_selectChange = ViewMailItem::ChangeSelect().Add([this](bool, int) { UpdateSelectBar(); });
  m_mailCategory = MailCategory::System;
  isSelectAll = false;
  Refresh();
  RefreshTabMarks();
}

void ViewMail::OnDisable() {
  SetActive(m_selectBar, false);
  m_mailChange.Reset();
  m_selectChange.Reset();
}

void ViewMail::OnDestroy() {
  // The shared reference is cleared only if it still points to this window, so a newer box that
  // has registered itself in Awake is not lost.
  if (Instance().Get() == this) Instance() = {};
  PopupPanel::OnDestroy();
}

// Changes of the store mark the list stale; it is built again once a frame at most, however
// many mails a reply brought.
void ViewMail::LateUpdate() {
  if (m_dirty) Refresh();
}

int ViewMail::TabCap() const {
  // Categories start at 1 and the array at 0. A category outside the four tabs has no cap.
  const int tab = static_cast<int>(m_mailCategory) - 1;
  if (tab < 0 || tab >= static_cast<int>(upperLimitArr.size())) return 0;
  const std::string text = Global::getConstantConfigParam(upperLimitArr[static_cast<std::size_t>(tab)]);
  int cap = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cap);
  // The whole text must be a number: "50" gives 50, while "50x", an empty text or a number too
  // large for int gives 0, which Refresh takes as no limit.
  if (error != std::errc() || end != text.data() + text.size() || cap < 1) return 0;
  return cap;
}

void ViewMail::Refresh() {
  m_dirty = false;
  if (m_scrollBar) m_scrollBar->SetValue(0.0f);
  mailCellList = MailBoxList::Listed(m_mailCategory);
  // The marks live in the store's cells and would outlast a change of tab, so each rebuild clears
  // them on the cells it lists. UpdateSelectBar at the end then hides the selection bar.
  for (MailCell* cell : mailCellList) cell->IsSelect = false;
  const int cap = TabCap();
  if (cap > 0 && static_cast<int>(mailCellList.size()) > cap) {
    std::vector<int> surplus;
    // The list is newest first, so the surplus is taken from its end. With 53 entries and a cap of
    // 50, i runs 53, 52, 51 and the mails at indexes 52, 51 and 50 are dropped. The ids are
    // collected before the first drop, so the sending loop does not depend on cells that a drop
    // may remove.
    for (std::size_t i = mailCellList.size(); i > static_cast<std::size_t>(cap); --i)
      surplus.push_back(mailCellList[i - 1]->m_id);
    for (const int id : surplus) CMailManage::SendMailDrop(id);
    if (auto panel = ViewMessagePanel::Instance())
      panel->ShowMessage(LanguageString::GetLang(kTrimmedToastKey));
    // The old pointers are not used after the drops; the list is read anew. The stale mark is
    // cleared again because the drops may have set it, and the list just read already takes them
    // in.
    mailCellList = MailBoxList::Listed(m_mailCategory);
    for (MailCell* cell : mailCellList) cell->IsSelect = false;
    m_dirty = false;
  }
  ShowList();
  RefreshBadges();
  UpdateSelectBar();
}

void ViewMail::ShowList() {
  SetActive(m_noMailTip, mailCellList.empty());
  engine::Ref<ViewMail> self(this);
  FillLoopList(m_loopScrollView, m_grid, GetMailCount(), [self](engine::GameObject& row, int index) {
    if (self) self->OnRefreshItem(row, index);
  });
}

void ViewMail::OnRefreshItem(engine::GameObject& row, int index) {
  // The component is looked up once for each row object and kept under its instance id, as
  // recycled rows come back here many times.
  auto& item = viewMailItemDic[row.GetInstanceID()];
  if (!item) item = row.GetComponent<ViewMailItem>();
  if (!item) return;
  // An index outside the list passes null on, and Init hides the row.
  MailCell* cell =
      index >= 0 && index < GetMailCount() ? mailCellList[static_cast<std::size_t>(index)] : nullptr;
  item->Init(cell, index);
}

void ViewMail::RefreshBadges() {
  for (std::size_t i = 0; i < mailTypeBtnList.size(); ++i) {
    // All tabs are counted, not just the selected one, because reading or dropping mails can
    // change the badges of others. A count of 0 hides the badge.
    const int count = UnReadCount(static_cast<MailCategory>(i + 1));
    SetActive(mailTypeBtnList[i].m_tips, count > 0);
    SetText(mailTypeBtnList[i].m_mailCountLabel, std::to_string(count));
  }
}

void ViewMail::RefreshTabMarks() {
  // A category of 0 would wrap to a huge index here; then no tab is marked and the title stays as
  // it was.
  const auto selected = static_cast<std::size_t>(m_mailCategory) - 1;
  for (std::size_t i = 0; i < mailTypeBtnList.size(); ++i)
    SetActive(mailTypeBtnList[i].m_select, i == selected);
  if (selected < titleArr.size()) SetText(m_title, LanguageString::GetLang(titleArr[selected]));
}

bool ViewMail::SelectionShown() const {
  return m_selectBar && m_selectBar->activeSelf();
}

void ViewMail::UpdateSelectBar() {
  const bool any =
      std::any_of(mailCellList.begin(), mailCellList.end(), [](const MailCell* c) { return c->IsSelect; });
  SetActive(m_selectBar, any);
}

void ViewMail::SelectTab(MailCategory category) {
  m_mailCategory = category;
  Refresh();
  RefreshTabMarks();
}

void ViewMail::SelectAllOnClick() {
  isSelectAll = !isSelectAll;
  // The marks go straight into the cells and Refresh redraws the rows from them. As the rows
  // ignore toggles while being filled, ChangeSelect cannot be relied on here and the bar is set
  // directly.
  for (MailCell* cell : mailCellList) cell->IsSelect = isSelectAll;
  if (m_loopScrollView) m_loopScrollView->Refresh();
  SetActive(m_selectBar, isSelectAll);
}

void ViewMail::DeselectOnClick() {
  isSelectAll = false;
  for (MailCell* cell : mailCellList) cell->IsSelect = false;
  if (m_loopScrollView) m_loopScrollView->Refresh();
  UpdateSelectBar();
}

std::vector<int> ViewMail::SelectedMailIds() const {
  std::vector<int> ids;
  std::set<int> collapsedKinds;
  for (const MailCell* cell : mailCellList) {
    if (!cell->IsSelect) continue;
    // A collapsed entry stands for its whole kind, so only the kind is noted here and its mails
    // are added below. With mail 7 and one collapsed entry marked, the result is 7 followed by the
    // ids of that kind in this tab. The set keeps a kind from being added twice.
    if (MailBoxList::IsCollapsingType(cell->MailType())) {
      collapsedKinds.insert(cell->MailType());
    } else {
      ids.push_back(cell->m_id);
    }
  }
  if (!collapsedKinds.empty())
    for (const MailCell* cell : CMailManage::GetAllMailCategory(m_mailCategory))
      if (collapsedKinds.count(cell->MailType())) ids.push_back(cell->m_id);
  return ids;
}

void ViewMail::DeleteOnClick() {
  // The rows are left alone here; the list is built again once the store's change callback has
  // marked it stale.
  CMailManage::SendMailDrop(SelectedMailIds());
}

void ViewMail::ReadOnClick() {
  // The ids are turned into cells first, and those no longer in the store are left out.
  std::vector<MailCell*> selected;
  for (const int id : SelectedMailIds())
    if (MailCell* cell = CMailManage::FindMailCell(id)) selected.push_back(cell);
  std::set<int> readKinds;
  for (MailCell* cell : selected) {
    // A collapsing kind is read as a whole once.
    if (MailBoxList::IsCollapsingType(cell->MailType()) && !readKinds.insert(cell->MailType()).second)
      continue;
    SendReadMail(*cell);
  }
  Refresh();
}

void ViewMail::SendReadMail(const MailCell& cell) {
  if (!MailBoxList::IsCollapsingType(cell.MailType())) {
    CMailManage::SendMailRead(cell.GetMail());
    return;
  }
  // The mails are copied before the first is sent, so the sending loop does not walk cells of the
  // store while SendMailRead works on it.
  std::vector<response::UserMail> mails;
  for (const MailCell* kind : CMailManage::GetAllMailType(cell.MailType())) mails.push_back(kind->GetMail());
  for (const auto& mail : mails) CMailManage::SendMailRead(mail);
}

void ViewMail::RowClicked(ViewMailItem& row) {
  MailCell* cell = row.m_mailCell;
  if (cell == nullptr) return;
  if (cell->GetMail().status() == 0) SendReadMail(*cell);
  // The unread mark is hidden at once, without waiting for the list to be rebuilt.
  SetActive(row.m_unRead, false);
  RefreshBadges();
  if (cell->IsValidMail() && Instance()) ShowMailDetail(row.m_index);
}

void ViewMail::ShowMailDetail(int index) {
  if (index < 0 || index >= GetMailCount()) return;
  auto& windows = MailWindows::Current();
  // The order matters: the open detail window is closed first, then the new index is set, and only
  // then is the next window opened. Each hook may be unset, and a mail type without a registered
  // window opens nothing.
  if (windows.CloseDetail) windows.CloseDetail();
  if (windows.SetIndex) windows.SetIndex(index);
  MailCell& cell = *mailCellList[static_cast<std::size_t>(index)];
  const auto open = windows.ShowDetail.find(cell.MailType());
  if (open != windows.ShowDetail.end() && open->second) open->second(cell);
}

void ViewMail::WriteMailOnClick() {
  ViewWriteMail::ShowViewWriteMail(false, "", "", true);
}
