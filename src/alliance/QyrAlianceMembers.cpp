/*
 * Shows an alliance's members in foldable groups by rank and runs the action of the current mode
 * when a member's button is pressed. ShowMembers sets the mode, which requests the list; the reply
 * is sorted into m_Mebers_info and BuildRows draws it. The grid must mirror those groups: a title,
 * then its members if the group is open. OnTitleClick relies on that order to add or remove one
 * group's rows without a rebuild. Title and member rows share one cell class, told apart by
 * m_IsTitle.
 */
#include "alliance/QyrAlianceMembers.h"

#include <glm/vec3.hpp>
#include <string>
#include <utility>

#include "alliance/AllianceWindowTools.h"
#include "alliance/QyrAllianceMemberControl.h"
#include "alliance/QyrRankLeve.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "march/UserRallyManager.h"
#include "march/ViewTransportRes.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace alliancewindows;
constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrAlianceMember;

// Missing widgets are skipped because title and member rows come from different templates, while
// Find looks up the widgets of both.
void SetLabel(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}

template <class T>
engine::Ref<T> Child(const engine::Transform* root, std::string_view path) {
  return TsTools::FindChildCom<T>(root, path);
}

// A grid child is only a holder; the cell sits on the item copied in as its first child. The
// pointer doesn't own the cell and must not be kept once the row is destroyed.
QyrAlianceMembersCell* CellOf(const engine::Transform& holder) {
  if (holder.childCount() == 0) return nullptr;
  return holder.GetChild(0)->gameObject().GetComponent<QyrAlianceMembersCell>().Get();
}

}  // namespace

// ---- Rows ----

void QyrAlianceMembersCell::Find() {
  // Sets the flag and tests its old value in one step, so the click handler is bound once even
  // though several methods call this.
  if (std::exchange(m_found, true)) return;
  const engine::Transform* root = &transform();
  Sprit_jieji = Child<widgets::UISprite>(root, "Sprit_jieji");
  Sprit_Icon = Child<widgets::UISprite>(root, "Sprit_Icon");
  Sprit_Isopen = Child<widgets::UISprite>(root, "Sprit_Isopen");
  Lab_Members_name = Child<widgets::UILabel>(root, "Lab_Members_name");
  Lab_Members_power = Child<widgets::UILabel>(root, "Lab_Members_power");
  Lab_Members_kill = Child<widgets::UILabel>(root, "Lab_Members_kill");
  Lab_Menber_time = Child<widgets::UILabel>(root, "Lab_Menber_time");
  Lab_NickName = Child<widgets::UILabel>(root, "Lab_NickName");
  lab_leve_Number = Child<widgets::UILabel>(root, "lab_leve_Number");
  Lab_Members_number = Child<widgets::UILabel>(root, "Lab_Members_number");
  manageLable = Child<widgets::UILabel>(root, "manageLable");
  Lab_FunctionTitle = Child<widgets::UILabel>(root, "ApplyAliance/Label");
  Funstion_btn = Child<widgets::UIButton>(root, "Funstion_btn");
  if (Funstion_btn) Funstion_btn->onClick.Add(this, &QyrAlianceMembersCell::OnBtnClick);
}

// Sets up a title row; the count is the group's size even when it is folded, and it decides
// whether the title reacts to clicks.
void QyrAlianceMembersCell::Init(int rank, int count, bool isOpen, std::function<void(int)> onTitleClick) {
  m_Member_leve = rank;
  m_IsTitle = true;
  m_IsOpen = isOpen;
  m_Members_number = count;
  OnMemberChange = std::move(onTitleClick);
  NormalDataRefresh();
}

void QyrAlianceMembersCell::Init(const alliance::AllianceMemberInfo& member, QyrAlianceMembers_ViewType mode,
                                 std::function<void()> onRefresh) {
  // The row keeps its own copy of the member, so it doesn't depend on the reply or on the group
  // vectors, which are cleared on the next refresh.
  AlianceData = member;
  m_cell_type = mode;
  m_IsTitle = false;
  m_Member_leve = 0;
  OnRefresh = std::move(onRefresh);
  NormalDataRefresh();
}

void QyrAlianceMembersCell::TurnArrow() {
  if (!Sprit_Isopen) return;
  // Only a folded group that has members turns the arrow by 90 degrees. An empty one keeps it at
  // 0, as there is nothing to unfold.
  const bool folded = !m_IsOpen && m_Members_number > 0;
  Sprit_Isopen->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, folded ? 90.0f : 0.0f));
}

// Find comes first because Init may run before the row wakes. A title fills its few widgets and
// returns, so the member data below is never read for it.
void QyrAlianceMembersCell::NormalDataRefresh() {
  Find();
  if (m_IsTitle) {
    SetLabel(lab_leve_Number, StringUtils::Format(LanguageString::GetLang("alliance_function_027"),
                                                  std::to_string(m_Member_leve)));
    SetLabel(Lab_Members_number, std::to_string(m_Members_number));
    SetSprite(Sprit_jieji, "jibie_" + std::to_string(m_Member_leve));
    TurnArrow();
    return;
  }
  // The player's own row gets no button, since the actions are aimed at another member.
  if (Funstion_btn) Funstion_btn->gameObject().SetActive(AlianceData.uid() != OwnUserId());
  SetLabel(Lab_Members_name, Plain(AlianceData.name()));
  SetLabel(Lab_Members_power, std::to_string(AlianceData.power()));
  SetLabel(Lab_Members_kill, std::to_string(AlianceData.killed()));
  SetSprite(Sprit_jieji, "jibie_" + std::to_string(AlianceData.rank()));
  SetLabel(Lab_Menber_time, TimeUtil::ConverIntToDateTime(AlianceData.lastlogintime()).ToString());
  SetLabel(Lab_NickName, Plain(AlianceData.nickname()));
  SetSprite(Sprit_Icon, "Character_" + std::to_string(AlianceData.generalid()));
  SetLabel(manageLable, LanguageString::GetLang(m_cell_type == QyrAlianceMembers_ViewType::abdicate
                                                    ? "mail_subtitle_4009"
                                                    : "alliance_rally_001"));
  RefreshUI();
}

void QyrAlianceMembersCell::RefreshUI() {
  Find();
  if (m_IsTitle || !Lab_FunctionTitle) return;
  // The mode's numeric value picks the caption, so functionTitleArr must follow the order of the
  // enum. A mode past its end keeps the text the label already has.
  const auto mode = static_cast<std::size_t>(m_cell_type);
  if (mode < functionTitleArr.size())
    Lab_FunctionTitle->SetText(LanguageString::GetLang(functionTitleArr[mode]));
}

void QyrAlianceMembersCell::OnBtnClick() {
  if (m_IsTitle) {
    if (!OnMemberChange || m_Members_number < 1) return;
    // The cell flips its own flag for the arrow, and OnTitleClick flips the group's. They start
    // equal through AddTitle and both change once per click, so they stay in step. An empty title
    // returned above and changes neither.
    m_IsOpen = !m_IsOpen;
    TurnArrow();
    OnMemberChange(m_Member_leve);  // may destroy rows, this one kept
    return;
  }
  switch (m_cell_type) {
    case QyrAlianceMembers_ViewType::Manger:
      if (const auto control = QyrAllianceMemberControl::ShowMemberControl()) {
        // The member and the refresh callback are handed over before RefreshView, so that the
        // window draws this member and not an earlier one.
        control->AlianceData = AlianceData;
        control->OnRefresh = OnRefresh;
        control->RefreshView();
      }
      return;
    case QyrAlianceMembers_ViewType::stay: GarrionController::MarchGarrion(AlianceData.uid()); return;
    case QyrAlianceMembers_ViewType::helpFriends:
      UserRallyManager::ReqStartReinfoce(AlianceData.uid(), nullptr);
      return;
    case QyrAlianceMembers_ViewType::translateRes:
      ViewTransportRes::ShowViewTransportRes(AlianceData.uid(), AlianceData.name(), AlianceData.generalid());
      return;
    case QyrAlianceMembers_ViewType::abdicate: QyrAlianceMembers::HandOverLeadership(AlianceData); return;
    case QyrAlianceMembers_ViewType::check: return;
  }
}

// ---- The list ----

engine::Ref<QyrAlianceMembers> QyrAlianceMembers::ShowMembers(QyrAlianceMembers_ViewType mode,
                                                              int allianceId) {
  // Without a registry there is no window and the result is empty; callers must check it.
  const auto& registry = UINodeManager::Instance();
  if (!registry) return {};
  auto window = registry->ShowUINodes<QyrAlianceMembers>(kId, CenterAnchor(), 5.0f);
  // The mode is set after showing, and this also requests the list, so each opening fetches the
  // members afresh.
  if (window) window->SetCellType(mode, allianceId);
  return window;
}

void QyrAlianceMembers::CloseAlianceMembers() {
  Hide(kId);
}

// Asks twice before sending anything: confirming the first question opens the second, and only
// confirming that one runs send. Static and with the member captured by value, so neither the row
// nor the list has to outlive the dialogs or the reply.
void QyrAlianceMembers::HandOverLeadership(const alliance::AllianceMemberInfo& member) {
  const std::string title = LanguageString::GetLang("TS_tip_003");
  const auto send = [member] {
    alliance::AllianceReq req;
    req.set_targetuid(member.uid());
    Global::SendData(
        req, Network::TCPGameServerCmds::QYR_TRANSAFE_LEAFERSHIP,
        Network::MessageHandlers::Typed<alliance::AllianceResp>(
            "OnReceiveHandOver", [member](const alliance::AllianceResp& reply) {
              // On a refusal nothing changes locally: the rank stays and both windows remain open.
              if (reply.statuscode() != 0) return;
              PostSystemLine("3_" + member.name());
              // The new rank is set locally, without waiting for a fresh member list.
              SetOwnRank(Four_Leve);
              ViewSureOption::ShowSureOption(
                  {}, StringUtils::Format(LanguageString::GetLang("alliance_info_027"), Plain(member.name())),
                  " ");
              // The member list and the function window are hidden instead of being redrawn for
              // the new rank.
              Hide(kId);
              Hide(UIMANAGE_MUTEX::UIMANAGE_QyrAlianceFunction);
            }));
  };
  const std::string name = Plain(member.name());
  ViewSureOption::ShowSureOption(
      [send, name, title] {
        ViewSureOption::ShowSureOption(
            send, [] {}, StringUtils::Format(LanguageString::GetLang("alliance_info_026"), name), title);
      },
      [] {}, StringUtils::Format(LanguageString::GetLang("alliance_info_025"), name), title);
}

void QyrAlianceMembers::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_gridTr = Child<widgets::UIGridExtend>(tr.Get(), "ScrollView/Grid");
  m_ScrollView = Child<widgets::UIScrollView>(tr.Get(), "ScrollView");
  m_AlianceItemCopy = tr->Find("Templates/MemberItem");
  m_AlianceTitleCopy = tr->Find("Templates/TitleItem");
  m_RankLeve = Child<widgets::UIButton>(tr.Get(), "m_RankLeve");
  if (m_RankLeve) m_RankLeve->onClick.Add(this, &QyrAlianceMembers::ON_RankLeveBtnClick);
  // This order is the order of the groups on screen. The levels must be in place before a reply
  // arrives, because GroupOf matches against them, and m_Mebers_info may have no more entries than
  // this array.
  const QyrAlianceController_Leve ranks[] = {Five_Leve, Four_Leve, Three_Leve, Two_Leve, One_Leve};
  for (std::size_t i = 0; i < m_Mebers_info.size(); ++i) m_Mebers_info[i].m_Member_level = ranks[i];
}

void QyrAlianceMembers::SetCellType(QyrAlianceMembers_ViewType mode, int allianceId) {
  m_cell_type = mode;
  m_Alliance_id = allianceId;
  InitData();
}

void QyrAlianceMembers::InitData() {
  alliance::AllianceReq req;
  req.set_allianceid(m_Alliance_id);
  // The reply can come after the window has gone, so the handler holds a reference and checks it
  // before use.
  const engine::Ref<QyrAlianceMembers> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_GET_ALIANCEMEMBER_LIST,
                   Network::MessageHandlers::Typed<alliance::MemberListResp>(
                       "OnReceiveMemberList", [self](const alliance::MemberListResp& reply) {
                         if (QyrAlianceMembers* window = self.Get()) window->OnReceiveMembers(reply);
                       }));
}

// Starts from nothing on each reply, so a refresh opens all the groups again. An empty reply
// leaves a blank list without titles. A member whose rank has no group is left out.
void QyrAlianceMembers::OnReceiveMembers(const alliance::MemberListResp& reply) {
  DestroyRows();
  for (QyrTitleInfor& group : m_Mebers_info) group.m_Mebers_info.clear();
  if (reply.member_size() == 0) return;
  for (const alliance::AllianceMemberInfo& member : reply.member())
    if (QyrTitleInfor* group = GroupOf(member.rank())) group->m_Mebers_info.push_back(member);
  for (QyrTitleInfor& group : m_Mebers_info) group.m_IsOpen = true;
  BuildRows();
}

// Returns a pointer into m_Mebers_info, so changes to the fold flag reach the window's own state.
// Null for a rank outside the groups.
QyrTitleInfor* QyrAlianceMembers::GroupOf(int rank) {
  for (QyrTitleInfor& group : m_Mebers_info)
    if (group.m_Member_level == rank) return &group;
  return nullptr;
}

void QyrAlianceMembers::DestroyRows() {
  if (!m_gridTr) return;
  engine::Transform& grid = m_gridTr->transform();
  // Counts down, so the indexes still to be visited hold even if a child leaves the grid.
  for (int i = grid.childCount() - 1; i >= 0; --i) {
    engine::Transform* row = grid.GetChild(i).Get();
    row->gameObject().SetActive(false);  // out of the layout now, gone at the end of the frame
    engine::Object::Destroy(engine::Ref<engine::Object>(&row->gameObject()));
  }
  // The heights belong to row numbers, not to rows, and would otherwise stretch whatever rows come
  // next.
  m_gridTr->ClearSpecialCellHeight();
}

engine::Ref<engine::Transform> QyrAlianceMembers::AddTitle(const QyrTitleInfor& group) {
  if (!m_gridTr || !m_AlianceTitleCopy) return {};
  auto holder = engine::GameObject::Create("Title" + std::to_string(group.m_Member_level));
  GlobalData::AddChild(&m_gridTr->transform(), &holder->transform());
  auto copy = GlobalData::CloneItem(&holder->transform(), m_AlianceTitleCopy.Get());
  if (!copy) return {};
  // The grid places the holder, and the copy is raised inside it by half its collider height: 80
  // high gives y = 40.
  copy->SetLocalPosition(glm::vec3(0.0f, ColliderHeight(*copy) / 2.0f, 0.0f));
  copy->gameObject().SetActive(true);
  if (auto* cell = copy->gameObject().GetComponent<QyrAlianceMembersCell>().Get()) {
    // The row's callback goes through a checked reference, so a click finding no window does
    // nothing.
    const engine::Ref<QyrAlianceMembers> self(this);
    cell->Init(group.m_Member_level, static_cast<int>(group.m_Mebers_info.size()), group.m_IsOpen,
               [self](int rank) {
                 if (QyrAlianceMembers* window = self.Get()) window->OnTitleClick(rank);
               });
  }
  return engine::Ref<engine::Transform>(&holder->transform());
}

engine::Ref<engine::Transform> QyrAlianceMembers::AddMember(const alliance::AllianceMemberInfo& member,
                                                            int index) {
  if (!m_gridTr || !m_AlianceItemCopy) return {};
  auto holder = engine::GameObject::Create("Member");
  // The index is the position among the grid's children; BuildRows passes -1 to append,
  // OnTitleClick a real position to insert below a title.
  GlobalData::AddChild(&m_gridTr->transform(), &holder->transform(), false, index);
  auto copy = GlobalData::CloneItem(&holder->transform(), m_AlianceItemCopy.Get());
  if (!copy) return {};
  copy->SetLocalPosition(glm::vec3(0.0f, ColliderHeight(*copy) / 4.0f, 0.0f));
  copy->gameObject().SetActive(true);
  if (auto* cell = copy->gameObject().GetComponent<QyrAlianceMembersCell>().Get()) {
    const engine::Ref<QyrAlianceMembers> self(this);
    // After a change made through a member's row the whole list is requested again, since a new
    // rank can move the member to another group.
    cell->Init(member, m_cell_type, [self] {
      if (QyrAlianceMembers* window = self.Get()) window->InitData();
    });
  }
  return engine::Ref<engine::Transform>(&holder->transform());
}

void QyrAlianceMembers::BuildRows() {
  if (!m_gridTr) return;
  m_gridTr->ClearSpecialCellHeight();
  // k is the running row number that the title heights are keyed by. With one member in an open
  // first group and three in a folded second, the titles are rows 0, 2 and 3.
  int k = 0;
  for (const QyrTitleInfor& group : m_Mebers_info) {
    AddTitle(group);
    m_gridTr->SetSpecialIndexHeight(k++, QyrAlianceMembersCell::kTitleHeight);
    if (!group.m_IsOpen) continue;
    for (const auto& member : group.m_Mebers_info) {
      AddMember(member, -1);
      ++k;
    }
  }
  LayOut();
  // Scrolling returns to the top only on a full build; folding a group doesn't reset it.
  if (m_ScrollView) m_ScrollView->ResetPosition();
}

// Rows waiting to be destroyed are inactive and left out, so an index here is the row number the
// grid's special heights use.
std::vector<engine::Transform*> QyrAlianceMembers::Rows() const {
  std::vector<engine::Transform*> rows;
  if (!m_gridTr) return rows;
  const engine::Transform& grid = m_gridTr->transform();
  for (int i = 0; i < grid.childCount(); ++i)
    if (engine::Transform* row = grid.GetChild(i).Get(); row->gameObject().activeSelf()) rows.push_back(row);
  return rows;
}

// Recomputes the title heights from the rows as they stand, up to and including upTo, or for the
// whole list when it is null. Needs a grid; the callers check for one.
void QyrAlianceMembers::MarkTitles(const engine::Transform* upTo) {
  m_gridTr->ClearSpecialCellHeight();
  int number = 0;
  for (engine::Transform* row : Rows()) {
    if (const QyrAlianceMembersCell* cell = CellOf(*row); cell && cell->m_IsTitle)
      m_gridTr->SetSpecialIndexHeight(number, QyrAlianceMembersCell::kTitleHeight);
    if (row == upTo) return;
    ++number;
  }
}

void QyrAlianceMembers::LayOut() {
  m_gridTr->Reposition();
  m_gridTr->repositionNow = true;  // again once this frame's destroyed rows are gone
}

void QyrAlianceMembers::OnTitleClick(int rank) {
  QyrTitleInfor* group = GroupOf(rank);
  if (!group || !m_gridTr) return;
  group->m_IsOpen = !group->m_IsOpen;
  const std::vector<engine::Transform*> rows = Rows();
  std::size_t t = 0;
  while (t < rows.size()) {
    const QyrAlianceMembersCell* cell = CellOf(*rows[t]);
    // A member row's m_Member_leve is 0, but the title test keeps the match explicit.
    if (cell && cell->m_IsTitle && cell->m_Member_leve == rank) break;
    ++t;
  }
  if (t == rows.size()) return;
  // Drops the heights of the titles below the clicked one, whose row numbers are about to shift;
  // the full pass at the end sets them anew.
  MarkTitles(rows[t]);
  if (group->m_IsOpen) {
    // Uses the sibling index, not t, because inactive rows from an earlier fold may still be
    // children of the grid this frame and count as siblings.
    int index = rows[t]->GetSiblingIndex() + 1;
    for (const auto& member : group->m_Mebers_info) AddMember(member, index++);
  } else {
    // An open group's members directly follow its title. A title at t = 2 with three members
    // removes rows 3 to 5, with end = 6; the bound stops at the last row if fewer are there.
    const std::size_t end = std::min(rows.size(), t + 1 + group->m_Mebers_info.size());
    for (std::size_t i = t + 1; i < end; ++i) {
      // Deactivating first takes the row out of Rows(), so the MarkTitles pass below already
      // counts without it.
      rows[i]->gameObject().SetActive(false);
      engine::Object::Destroy(engine::Ref<engine::Object>(&rows[i]->gameObject()));
    }
  }
  MarkTitles(nullptr);
  LayOut();
}

void QyrAlianceMembers::ON_RankLeveBtnClick() {
  QyrRankLeve::ShowRankLeve();
}

void QyrAlianceMembers::Close() {
  PopupPanel::Close();
  // Only the rows go; the groups keep their data until the next reply clears them.
  DestroyRows();
  Hide(kId);
}
