/*
 * Shows the heroes who defend the wall in a row of slots and sends a changed choice. Init takes
 * the wall record and the hero list, DefendHeroCount resolves the record's ids into
 * m_defendHeroList, and RefreshUI puts that list into the slots; the order matters, as each step
 * reads what the one before left. While enabled, the window repeats this at each wall change.
 */
#include "city/ViewCityWallDefendHero.h"

#include "city/CUserWallManage.h"
#include "city/ViewDefendWallHeroItem.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "hero/ViewHeroArraySelect.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct DefendHeroState {
  engine::Ref<ViewCityWallDefendHero> instance;
  ViewCityWallDefendHero::CallBack closeCallBack;
};
DefendHeroState& State() {
  return ClientState<DefendHeroState>();
}
}  // namespace

engine::Ref<ViewCityWallDefendHero>& ViewCityWallDefendHero::Instance() {
  return State().instance;
}

ViewCityWallDefendHero::CallBack& ViewCityWallDefendHero::CloseCallBack() {
  return State().closeCallBack;
}

void ViewCityWallDefendHero::ShowViewCityDefendHero(CallBack callBack) {
  CloseCallBack() = std::move(callBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewCityWallDefendHero>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallDefendHero,
                                                ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewCityWallDefendHero::CloseCityDefendHero() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallDefendHero, 5.0f);
}

void ViewCityWallDefendHero::Close() {
  PopupPanel::Close();
  // Called through a copy, since the callback may store a new one by opening this window again.
  const CallBack callBack = CloseCallBack();
  if (callBack) callBack();
}

void ViewCityWallDefendHero::Awake() {
  Instance() = engine::Ref<ViewCityWallDefendHero>(this);
  tr = engine::Ref<engine::Transform>(&transform());
  m_HeroSubstitution = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Bottom/HeroSubstitution");
  m_SelectHeroGrid = transform().Find("Middle/SelectHeroGrid");
}

void ViewCityWallDefendHero::OnDestroy() {
  // Clears the shared reference only while it is still this window's; a newer one may have
  // registered in Awake since.
  if (Instance().Get() == this) Instance() = nullptr;
}

void ViewCityWallDefendHero::OnEnable() {
  Init();
  RefreshUI();
  CUserWallManage::UserWallCallBack().Add(this, &ViewCityWallDefendHero::UserWallChange);
}

void ViewCityWallDefendHero::OnDisable() {
  CUserWallManage::UserWallCallBack().Remove(this, &ViewCityWallDefendHero::UserWallChange);
}

void ViewCityWallDefendHero::UserWallChange() {
  Init();
  RefreshUI();
}

void ViewCityWallDefendHero::Init() {
  m_userWall = CUserWallManage::UserWall();
  m_heroDataList = GlobalData::GetAllUserHero();
}

int ViewCityWallDefendHero::DefendHeroCount() {
  m_defendHeroList.clear();
  if (!m_userWall) return 0;
  // Ids without a user hero are left out and the rest close up: if only hero1 and hero3 are found,
  // they take places 0 and 1.
  for (int id : {m_userWall->hero1(), m_userWall->hero2(), m_userWall->hero3(), m_userWall->hero4(),
                 m_userWall->hero5()})
    if (auto hero = GlobalData::GetUserHeroByID(id)) m_defendHeroList.push_back(hero);
  return static_cast<int>(m_defendHeroList.size());
}

void ViewCityWallDefendHero::RefreshUI() {
  const int defending = DefendHeroCount();
  // The text gets the heroes left over: 12 owned and 3 defending give 9.
  if (m_HeroSubstitution)
    m_HeroSubstitution->SetText(StringUtils::Format(LanguageString::GetLang("wall_004"),
                                                    static_cast<int>(m_heroDataList.size()) - defending));
  if (!m_SelectHeroGrid) return;
  const int64_t open = CUserWallManage::MaxDefendHero();
  for (int i = 0; i < m_SelectHeroGrid->childCount(); ++i) {
    auto& child = m_SelectHeroGrid->GetChild(i)->gameObject();
    auto slot = child.GetComponent<ViewDefendWallHeroItem>();
    if (!slot) continue;
    const std::size_t index = static_cast<std::size_t>(i);
    // Places beyond the list get null, and place i is open while i + 1 <= open: with a limit of 2,
    // places 0 and 1 are open. This must come before the refresh below, so that the slot draws the
    // new values.
    slot->Init(index < m_defendHeroList.size() ? m_defendHeroList[index] : nullptr, i, i + 1 <= open);
    if (child.activeSelf()) {
      slot->Refresh();
    } else {
      child.SetActive(true);  // enabling refreshes it
    }
  }
}

void ViewCityWallDefendHero::OpenSelectHero() {
  const int open = static_cast<int>(CUserWallManage::MaxDefendHero());
  // Called for its effect, not its count: it refills m_defendHeroList, which goes to the selection
  // window.
  DefendHeroCount();
  SelectHeroClass::selectHeroType() = SelectHeroType::CityWallDefend;
  // The choice is only sent from here; the slots change when UserWallCallBack reports the new
  // wall.
  ViewHeroArraySelect::ShowViewHeroArraySelect(
      m_defendHeroList, open, [] {},
      [](const HeroList& chosen) { CUserWallManage::SendDefendHeroMessage(chosen); });
}
