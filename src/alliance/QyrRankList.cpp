/*
 * Requests an alliance's members and lists them by falling power, with the player's own row
 * highlighted and repeated in the header. ShowRankList opens the window and sends the request
 * through SetAlianceId; the reply reaches OnReceiveMembers, which sorts with ByPower and rebuilds
 * the rows. The grid stays without new rows until that reply arrives, and disabling the window
 * destroys them.
 */
#include "alliance/QyrRankList.h"

#include <glm/vec3.hpp>
#include <string>
#include <utility>

#include "alliance/AllianceWindowTools.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {

constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrRankList;

}  // namespace

// The flag lets the lookup run once, so an Awake after the fill cannot hide the highlight already
// set on the player's row.
void QyrRankListCell::Find() {
  if (std::exchange(m_found, true)) return;
  const engine::Transform* root = &transform();
  Lab_RankNumber = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_RankNumber");
  Lab_PlayerName = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_PlayerName");
  Lab_PlayerPower = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_PlayerPower");
  Spr_Select = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_Select");
  Btn_PlayerInfor = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_PlayerInfor");
  if (Spr_Select) Spr_Select->gameObject().SetActive(false);
}

engine::Ref<QyrRankList> QyrRankList::ShowRankList(int allianceId) {
  const auto& registry = UINodeManager::Instance();
  if (!registry) return {};
  // The request goes out only if the window could be shown; without a registry or a window the
  // caller gets an empty Ref.
  auto window = registry->ShowUINodes<QyrRankList>(kId, alliancewindows::CenterAnchor(), 5.0f);
  if (window) window->SetAlianceId(allianceId);
  return window;
}

// Sorts a copy and leaves the reply untouched. Each pass moves the weakest remaining member to the
// end, so the next pass stops one earlier: 50, 80, 70 becomes 80, 70, 50 in the first. The bound
// is written as pass + 1 < size because size - 1 would wrap around for an empty list.
std::vector<alliance::AllianceMemberInfo> QyrRankList::ByPower(const alliance::MemberListResp& reply) {
  std::vector<alliance::AllianceMemberInfo> members(reply.member().begin(), reply.member().end());
  // A bubble sort that swaps only for strictly more power: equal powers keep the reply's order.
  for (std::size_t pass = 0; pass + 1 < members.size(); ++pass)
    for (std::size_t i = 0; i + 1 < members.size() - pass; ++i)
      if (members[i + 1].power() > members[i].power()) std::swap(members[i], members[i + 1]);
  return members;
}

void QyrRankList::Awake() {
  m_gridTr = transform().Find("ScrollView/Grid");
  m_AlianceItemCopy = transform().Find("Templates/RankItem");
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(&transform(), "ScrollView");
  Lab_RankLeve = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Header/Lab_RankLeve");
  Lab_PlayerPower = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Header/Lab_PlayerPower");
}

void QyrRankList::SetAlianceId(int allianceId) {
  alliance::AllianceReq req;
  req.set_allianceid(allianceId);
  // The handler tests this Ref when the reply comes, so a reply for a window that is gone is
  // dropped.
  const engine::Ref<QyrRankList> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_GET_ALIANCEMEMBER_LIST,
                   Network::MessageHandlers::Typed<alliance::MemberListResp>(
                       "OnReceiveRankList", [self](const alliance::MemberListResp& reply) {
                         if (QyrRankList* window = self.Get()) window->OnReceiveMembers(reply);
                       }));
}

// Replaces the whole list, so a second reply does not add to the first.
void QyrRankList::OnReceiveMembers(const alliance::MemberListResp& reply) {
  GlobalData::DestroyItemList(m_rows);
  if (!m_gridTr || !m_AlianceItemCopy) return;
  const float h = alliancewindows::ColliderHeight(*m_AlianceItemCopy);
  const int64_t own = alliancewindows::OwnUserId();
  int n = 0;
  for (const auto& member : ByPower(reply)) {
    auto copy = GlobalData::CloneItem(m_gridTr.Get(), m_AlianceItemCopy.Get());
    if (!copy) continue;
    // Counts the rows made, and serves as both the shown place and the position: the first row is
    // place 1 at height 0, hence n - 1 below.
    ++n;
    copy->SetLocalPosition(glm::vec3(0.0f, -static_cast<float>(n - 1) * h, 0.0f));
    copy->gameObject().SetActive(true);
    m_rows.push_back(copy);
    const auto cell = copy->gameObject().GetComponent<QyrRankListCell>();
    if (!cell) continue;
    cell->Find();
    if (cell->Lab_RankNumber) cell->Lab_RankNumber->SetText(std::to_string(n));
    if (cell->Lab_PlayerName) cell->Lab_PlayerName->SetText(alliancewindows::Plain(member.name()));
    if (cell->Lab_PlayerPower) cell->Lab_PlayerPower->SetText(std::to_string(member.power()));
    // Everything below is for the player's own row. If the player is not among the members, no row
    // is marked and the header keeps its text.
    if (member.uid() != own) continue;
    if (cell->Spr_Select) cell->Spr_Select->gameObject().SetActive(true);
    if (Lab_RankLeve) Lab_RankLeve->SetText(LanguageString::GetLang("alliance_info_009") + std::to_string(n));
    if (Lab_PlayerPower)
      Lab_PlayerPower->SetText(LanguageString::GetLang("TS_tip_018") + ":" + std::to_string(member.power()));
  }
}

void QyrRankList::OnDisable() {
  GlobalData::DestroyItemList(m_rows);
}

void QyrRankList::Close() {
  PopupPanel::Close();
  alliancewindows::Hide(kId);
}
