/*
 * Keeps one march record per client and shows it as a small window that counts down to the march's
 * arrival. Showing stores the record first and then opens the window, whose enable step fills the
 * fixed texts and arms the timer. From then on each frame moves the camera to the march's figure,
 * and about once a second the arrival label is rewritten, until no time is left and the window
 * closes. The two button handlers work on the id in that same record.
 */
#include "march/ViewMarchReturnTips.h"

#include <algorithm>
#include <cmath>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "march/CMarchManage.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"
#include "player/UserInfo.h"
#include "player/ViewSpeedUp.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "world/ViewCollectionPoint.h"
#include "world/ViewEmptySpace.h"
#include "world/WorldMap.h"

namespace {

struct Shown {
  world::MarchInfo march;
};

constexpr UIMANAGE_MUTEX kWindow = UIMANAGE_MUTEX::UIMANAGE_ViewMarchReturnTips;
constexpr float kRemoveTime = 5.0f;

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The compare with activeSelf spares a group that is already in the wanted state another SetActive
// call.
void SetShown(const engine::Ref<engine::GameObject>& group, bool shown) {
  if (group && group->activeSelf() != shown) group->SetActive(shown);
}

}  // namespace

// A protobuf message with nothing set serialises to 0 bytes, so Refresh and Update take a size of
// 0 to mean that no march was given yet.
world::MarchInfo& ViewMarchReturnTips::m_marchInfo() {
  return ClientState<Shown>().march;
}

void ViewMarchReturnTips::ShowViewMarchReturnTips(const world::MarchInfo& marchInfo) {
  // Stored before the window is shown, because OnEnable reads the record back through Refresh.
  m_marchInfo() = marchInfo;
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  auto window =
      registry->ShowUINodes<ViewMarchReturnTips>(kWindow, ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
  // A window already open shows the new march at once.
  if (window && window->gameObject().activeInHierarchy()) window->OnEnable();
}

void ViewMarchReturnTips::Awake() {
  const engine::Transform* root = &transform();
  _nameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "NameLabel");
  _target = TsTools::FindChildCom<widgets::UILabel>(root, "Target");
  _arriveTime = TsTools::FindChildCom<widgets::UILabel>(root, "ArriveTime");
  if (auto group = transform().Find("March")) _march = engine::Ref<engine::GameObject>(&group->gameObject());
  if (auto group = transform().Find("UpSpeed"))
    _upSpeed = engine::Ref<engine::GameObject>(&group->gameObject());
  if (auto back = TsTools::FindChildCom<widgets::UIButton>(root, "March/BackBtn"))
    back->onClick.Add(this, &ViewMarchReturnTips::BackOnClick);
  // Both groups carry a speed-up button of their own and share one handler; Refresh shows at most
  // one of the groups.
  for (const char* path : {"March/UpSpeedBtn", "UpSpeed/UpSpeedBtn"})
    if (auto speed = TsTools::FindChildCom<widgets::UIButton>(root, path))
      speed->onClick.Add(this, &ViewMarchReturnTips::UpSpeedOnClick);
}

void ViewMarchReturnTips::OnEnable() {
  Refresh();
  // A value below zero lets the very next Update write the label that Refresh has just blanked,
  // instead of waiting out what was left of an earlier second.
  intervalTime = -1.0f;
  // The point windows that the tips cover close when the tips show.
  ViewCollectionPoint::CloseViewCollectionPoint();
  ViewEmptySpace::CloseViewEmptySpace();
}

void ViewMarchReturnTips::Refresh() {
  const world::MarchInfo& march = m_marchInfo();
  if (march.ByteSizeLong() == 0) return;
  SetText(_nameLabel, march.name());
  SetText(_target, StringUtils::Format("{0} X:{1} Y:{2}", LanguageString::GetLang("XJGL_ui_001"),
                                       march.target().x(), march.target().y()));
  SetText(_arriveTime, "");
  const auto& user = GlobalData::m_userInfo();
  const auto state = static_cast<EmMarchState>(march.state());
  // Without a known user, or for another player's march, the window only informs: both button
  // groups are hidden.
  if (!user || march.uid() != user->userID()) {
    SetShown(_march, false);
    SetShown(_upSpeed, false);
  } else {
    SetShown(_march, state == EmMarchState::MARCHING);
    SetShown(_upSpeed, state == EmMarchState::RETURNING);
  }
  if (state == EmMarchState::ARRIVED) CloseTips();
}

void ViewMarchReturnTips::Update() {
  const world::MarchInfo& march = m_marchInfo();
  if (march.ByteSizeLong() == 0) return;
  // The camera follows this march's own figure.
  const auto& drawn = MapManager::DicPathGuids();
  // Looked up anew in each frame, since the figure may not be drawn; the camera then stays where
  // it is while the countdown goes on.
  if (auto found = drawn.find(march.marchid()); found != drawn.end() && found->second.ObjHero) {
    if (auto map = WorldMap::Instance()) {
      const glm::vec3 at = found->second.ObjHero->transform().position();
      map->MoveScreenToWorldXZ(at.x, at.z);
    }
  }
  intervalTime -= engine::Time::deltaTime();
  if (intervalTime > 0.0f) return;
  intervalTime = 1.0f;
  const auto state = static_cast<EmMarchState>(march.state());
  // A state other than marching or returning gives 0, which ends as no time left and closes the
  // window. With arrival at 1000 and server time 990 the label shows 10 seconds; at 1003 the
  // difference of -3 is held at 0.
  const int64_t arrive = state == EmMarchState::MARCHING    ? march.marcharrive()
                         : state == EmMarchState::RETURNING ? march.returnarrivetime()
                                                            : 0;
  const int64_t left = std::max<int64_t>(0, arrive - GlobalData::GetServerTimeSecond());
  SetText(_arriveTime,
          StringUtils::Format("{0}{1}", LanguageString::GetLang("XX_022"), TimeTransition::GetTime(left)));
  if (left == 0) CloseTips();
}

void ViewMarchReturnTips::BackOnClick() {
  // The callbacks test this reference before they use the window, so they do nothing if it is gone
  // by the time they run.
  engine::Ref<ViewMarchReturnTips> self(this);
  const auto close = [self] {
    if (self) self->CloseTips();
  };
  CMarchManage::ReturnMarch(m_marchInfo().marchid(), close, close);
}

void ViewMarchReturnTips::UpSpeedOnClick() {
  // A march with no queue under its id leaves the window open and unchanged.
  const auto kept = QueueListManage::SearchQueueByMarchId(m_marchInfo().marchid());
  if (!kept || !kept->UserQueue()) return;
  ViewSpeedUp::ShowSpeedUp(*kept->UserQueue());
  CloseTips();
}

void ViewMarchReturnTips::CloseTips() {
  Close();
}
