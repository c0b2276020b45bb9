/*
 * Fills the head label of a map point and keeps a monster's label running. SetBuildingInfo stores
 * the model and the point, then Refresh sets each part of the label from the point's type and
 * owner. For a monster it also starts a coroutine that calls MonsterTick once a second, which
 * rewrites the health and the time left and fades between the two. Widgets missing from the layout
 * are skipped.
 */
#include "world/BuildHeadInfoView.h"

#include <charconv>
#include <string>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/proto/world.pb.h"
#include "net/records/RecordTime.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/UserInfo.h"
#include "ui/TsTools.h"
#include "ui/UIFollowTarget.h"
#include "world/WorldPointType.h"

namespace {

void Active(const engine::Ref<engine::Transform>& tr, bool value) {
  if (tr) tr->gameObject().SetActive(value);
}

// The decimal text of `value` at `at` (as std::to_string writes it, at most 20 characters); past it.
char* WriteNumber(char* at, int64_t value) {
  // The longest value, -9223372036854775808, takes exactly 20 characters, so the conversion always
  // fits if the caller leaves that much room.
  return std::to_chars(at, at + 20, value).ptr;
}

bool IsType(const world::PointInfo& point, WorldPointType type) {
  return point.pointtype() == static_cast<int>(type);
}

// Without user data this is 0, which cannot equal the owner of a gathered point, as Refresh
// requires that owner to be above 0.
int64_t PlayerUid() {
  const auto& user = GlobalData::m_userInfo();
  return user ? user->userID() : 0;
}

}  // namespace

void BuildHeadInfoView::FindWidgets() {
  // Called from Awake and from SetBuildingInfo, so a label can be filled before its Awake has run;
  // the flag limits the search to one time.
  if (m_found) return;
  m_found = true;
  const engine::Transform* root = &transform();
  levelTr = transform().Find("Level");
  levelLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Level/LevelBG/Level");
  nameTr = transform().Find("Name");
  nameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Name/NameLabel");
  collectioningTr = transform().Find("Collectioning");
  collectionFlag = TsTools::FindChildCom<widgets::UISprite>(root, "Collectioning/Flag");
  monsterInfoTr = transform().Find("MonsterInfo");
  monsterHp = TsTools::FindChildCom<widgets::UILabel>(root, "MonsterInfo/HP");
  monsterTime = TsTools::FindChildCom<widgets::UILabel>(root, "MonsterInfo/Timer");
  monsterLevel = TsTools::FindChildCom<widgets::UILabel>(root, "MonsterInfo/Level");
  selfCityTr = transform().Find("SelfCity");
  followTarget = gameObject().GetComponent<UIFollowTarget>();
  // A layout without the follow component gets one here, so that SetBuildingInfo can hand it the
  // target.
  if (!followTarget) followTarget = gameObject().AddComponent<UIFollowTarget>();
}

void BuildHeadInfoView::SetBuildingInfo(const engine::Ref<engine::Transform>& target,
                                        const PointInfoPtr& pointInfo) {
  FindWidgets();
  targetTr = target;
  m_PointInfo = pointInfo;
  if (!target) engine::Debug::LogError("Target is null");
  if (followTarget) followTarget->SetTarget(target);
  if (!targetTr) engine::Debug::LogError("TargetIs NULL");
  Refresh();
}

void BuildHeadInfoView::Refresh() {
  if (!m_PointInfo) return;
  const world::PointInfo& point = *m_PointInfo;
  const bool monster = IsType(point, WorldPointType::MONSTER);
  // 1. Level.
  if (monster) {
    if (monsterLevel)
      monsterLevel->SetText(LanguageString::GetLang("YXjn_005") + std::to_string(point.level()));
  } else {
    Active(levelTr, true);
    if (levelLabel) levelLabel->SetText(std::to_string(point.level()));
  }
  // 2. Name.
  Active(nameTr, true);
  const bool own = GlobalData::IsOwnCity(point);
  if (own) {
    // The bracketed hex value is colour markup that holds until "[-]"; the player's own city and
    // other points differ in it.
    if (nameLabel) nameLabel->SetText("[0467FFFF]" + point.name() + "[-]");
  } else {
    // A monster is given an empty name, which turns the name row off again through the same test
    // that hides unnamed points.
    const std::string name = monster ? std::string() : point.name();
    Active(nameTr, !name.empty());
    if (!name.empty() && nameLabel) nameLabel->SetText("[FFF004FF]" + name + "[-]");
  }
  // 3. Gathering.
  const bool gathered = IsType(point, WorldPointType::RESOURCE) && point.owneruid() > 0;
  Active(collectioningTr, gathered);
  // Index 0 is the flag for the player's own gathering, index 1 the one for anybody else's.
  if (gathered && collectionFlag)
    collectionFlag->SetSpriteName(flagNameArr[point.owneruid() == PlayerUid() ? 0 : 1]);
  // 4. Own city.
  Active(selfCityTr, own);
  // 5. Monster: one loop per label.
  if (!monster) {
    Active(monsterInfoTr, false);
    return;
  }
  Active(monsterInfoTr, true);
  // Refresh can run many times for one monster. Without stopping the old loop, several would
  // advance the same counter, and the label would swap too often.
  if (m_loop.IsRunning()) StopCoroutine(m_loop);
  m_loop = {};
  // The loop is started only on a label active in the hierarchy; otherwise m_loop stays empty and
  // MonsterLoopRunning tells so.
  if (gameObject().activeInHierarchy()) m_loop = StartCoroutine(MonsterLoop());
}

engine::Task BuildHeadInfoView::MonsterLoop() {
  while (true) {
    const int tick = _count;
    // The tick uses the value from before the increment, so 100 is still passed on; the counter
    // then reaches 101 and goes back to 0.
    if (++_count > kLastCount) _count = 0;
    MonsterTick(tick);
    co_await engine::WaitForSeconds{1.0f};
  }
}

void BuildHeadInfoView::MonsterTick(int count) {
  if (count % kSwapEvery == 0) {
    // _displayHp tells whether health is the text in view. It starts false, so tick 0 fades health
    // in and the timer out, then sets it to true; tick 5 does the reverse.
    if (monsterHp) widgets::TweenAlpha::Begin(monsterHp->gameObject(), kFade, _displayHp ? 0.0f : 1.0f);
    if (monsterTime) widgets::TweenAlpha::Begin(monsterTime->gameObject(), kFade, _displayHp ? 1.0f : 0.0f);
    _displayHp = !_displayHp;
  }
  // A loop begun for a monster may still be running after the label was given another kind of
  // point; this keeps it from reading that point as a monster.
  if (!m_PointInfo || !IsType(*m_PointInfo, WorldPointType::MONSTER)) return;
  const text::TimeSpan left = records::DateOf(m_PointInfo->deadtime()) - GlobalData::GetServerDateTime();
  // Each second's texts written in place ("h:m:s" of the numbers' own texts, then the health's
  // "n%"), without a string made for each part.
  if (monsterTime) {
    char text[64];  // three numbers of at most 20 characters each, and two separators
    // The numbers are not padded: 1 hour, 5 minutes and 9 seconds give "1:5:9".
    char* at = WriteNumber(text, left.Hours());
    *at++ = ':';
    at = WriteNumber(at, left.Minutes());
    *at++ = ':';
    at = WriteNumber(at, left.Seconds());
    monsterTime->SetText(std::string_view(text, static_cast<size_t>(at - text)));
  }
  if (monsterHp) {
    // Room for 20 characters and the percent sign; an amount of 75 gives "75%".
    char text[24];
    char* at = WriteNumber(text, m_PointInfo->amount());
    *at++ = '%';
    // The buffer has no terminating zero, so the length has to be passed along.
    monsterHp->SetText(std::string_view(text, static_cast<size_t>(at - text)));
  }
}

void BuildHeadInfoView::Show(bool value) {
  if (gameObject().activeSelf() != value) gameObject().SetActive(value);
}
