/*
 * Runs a hero button from three sides: the health bar's change event greys it at zero, outside
 * calls start and stop the full-energy prompt, and touches go to the callbacks given to InitHead.
 * The animator's bool tells whether the prompt shows, and both the start and the stop test it, so
 * the two prompt events are raised only on a real change. A drag reports ground points only once
 * the touch has left the button.
 */
#include "battle/ViewHeroSkillItem.h"

#include <algorithm>
#include <utility>

#include "battle/CAIFcatoryManage.h"
#include "core/SoundDefine.h"
#include "core/SoundManager.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UICamera.h"
#include "ui/TsTools.h"

namespace {
const widgets::Color kGreyHead{129 / 255.0f, 129 / 255.0f, 129 / 255.0f, 1};
const widgets::Color kWhite{1, 1, 1, 1};

void ShowBar(const engine::Ref<widgets::UISlider>& bar, bool show) {
  if (bar) bar->gameObject().SetActive(show);
}
}  // namespace

// Called from both Awake and InitHead, so that InitHead works whichever comes first. The flag
// makes the lookups and, above all, the two handler registrations happen once; a second round
// would run each handler twice.
void ViewHeroSkillItem::FindParts() {
  if (m_found) return;
  m_found = true;
  _barHp = TsTools::FindChildCom<widgets::UISlider>(&transform(), "HeroBar/ProBar_Hp");
  _barMp = TsTools::FindChildCom<widgets::UISlider>(&transform(), "HeroBar/ProBar_Mp");
  _btnSkill = GetComponent<widgets::UIButton>();
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Btn_Skill/Spr_Head");
  _sprQuality = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Btn_Skill/Img_Bg");
  _animMaxMp = GetComponent<engine::Animator>();
  _effectFull = transform().Find("rpg_skill");
  ShowEffect(false);
  if (_barHp) {
    _barHp->onChange
        .Add([this] {
          if (_barHp && _barHp->value() <= 0) ToGray();
        })
        .Release();
  }
  if (_btnSkill) _btnSkill->onClick.Add(this, &ViewHeroSkillItem::onClickSkillItem);
}

void ViewHeroSkillItem::Awake() {
  FindParts();
}

void ViewHeroSkillItem::Start() {
  // The id is 0 until InitHead has run, and then there is no head to look up.
  if (_heroId > 0) SetHeadFromTable();
}

void ViewHeroSkillItem::SetHeadFromTable() {
  // FindParts does not search twice, so a head sprite it missed is looked for again here.
  if (!_sprHead) _sprHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Btn_Skill/Spr_Head");
  if (!_sprHead) return;
  if (auto row = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, _heroId))
    _sprHead->SetSpriteName(row->icon);
}

void ViewHeroSkillItem::InitHead(int heroId, OnPressItem onPress, OnClickItem onClick, OnDragItem onDrag) {
  FindParts();
  _heroId = heroId;
  _onPress = std::move(onPress);
  _onClickItem = std::move(onClick);
  _onDragItem = std::move(onDrag);
  SetHeadFromTable();
  if (_sprQuality) {
    // The frame depends on the player's own copy of the hero; for a hero the player does not own
    // it keeps its sprite.
    if (auto hero = UserHeroManager::GetOwnHero(heroId)) _sprQuality->SetSpriteName(hero->StrQuality());
  }
  ShowEffect(false);
  ToNormal();
}

void ViewHeroSkillItem::ShowEffect(bool show) {
  if (_effectFull) _effectFull->gameObject().SetActive(show);
}

bool ViewHeroSkillItem::PromptShown() const {
  return _animMaxMp && _animMaxMp->GetBool(kShowScale);
}

void ViewHeroSkillItem::PlayMpMaxAnim() {
  // This check belongs to the reported full energy only. StartSkillPrompt called directly shows
  // the prompt even while the battle stands still.
  if (CAIFcatoryManage::m_stopState() || CAIFcatoryManage::m_stopTime() > 0) return;
  StartSkillPrompt();
}

void ViewHeroSkillItem::StartSkillPrompt() {
  // Full energy may be reported repeatedly; a prompt that already shows is left alone, so the
  // sound and OnSkillFull come once per showing.
  if (!_animMaxMp || PromptShown()) return;
  _animMaxMp->SetBool(kShowScale, true);
  ShowEffect(true);
  if (auto sound = SoundManager::Instance()) sound->PlaySound(SoundDefine::UISkillComplete);
  OnSkillFull();
}

void ViewHeroSkillItem::StopMpMaxAnim() {
  StopSkillPrompt();
}

void ViewHeroSkillItem::StopSkillPrompt() {
  // Also covers a missing animator, since PromptShown is false then, so the pointer can be used
  // below.
  if (!PromptShown()) return;
  _animMaxMp->SetBool(kShowScale, false);
  ShowEffect(false);
  // The pulse can be stopped at any point of its scaling, so the button is put back to full size.
  transform().SetLocalScale({1, 1, 1});
  OnSkillRelease();
}

void ViewHeroSkillItem::ToGray() {
  StopMpMaxAnim();
  if (_sprHead) _sprHead->SetColor(kGreyHead);
  ShowBar(_barHp, false);
  ShowBar(_barMp, false);
}

void ViewHeroSkillItem::ToNormal() {
  if (_sprHead) _sprHead->SetColor(kWhite);
  ShowBar(_barHp, true);
  ShowBar(_barMp, true);
}

void ViewHeroSkillItem::onClickSkillItem() {
  // The callback runs before the prompt stops, so PromptShown still answers true inside it if the
  // prompt was showing.
  if (_onClickItem) _onClickItem();
  StopMpMaxAnim();
}

// A press marks the touch as inside the button, which OnDrag relies on. The release is passed on
// first, then clears the marks and ends the prompt.
void ViewHeroSkillItem::OnPress(bool pressed) {
  if (_onPress) _onPress(pressed);
  if (pressed) {
    _isDragInSelf = true;
    return;
  }
  _isStartDrag = false;
  _isDragInSelf = false;
  StopMpMaxAnim();
}

bool ViewHeroSkillItem::PointerOnSelf() const {
  const auto* widget = GetComponent<widgets::UIWidget>().Get();
  const widgets::UICamera* camera = widgets::UICamera::FindCameraForLayer(gameObject().layer());
  if (!camera) camera = widgets::UICamera::first();
  // Without a widget or a camera the touch counts as outside, so a drag aims at once.
  if (!widget || !camera) return false;
  const glm::vec3 at = camera->ScreenToWorldPoint(glm::vec3(widgets::UICamera::lastEventPosition, 0));
  const auto corners = widget->worldCorners();
  // The smallest and largest coordinates are gathered over all corners, so their order does not
  // matter. Corners from -1 to 1 on both axes hold a touch at (0.5, 1) and not one at (0.5, 1.2);
  // the edge counts as inside.
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (const glm::vec3& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  return at.x >= left && at.x <= right && at.y >= bottom && at.y <= top;
}

void ViewHeroSkillItem::OnDrag(const glm::vec2&) {
  _isStartDrag = true;
  // This goes one way: once the touch has left, it stays outside until the next press, so sliding
  // back over the button does not interrupt the aiming.
  if (_isDragInSelf) _isDragInSelf = PointerOnSelf();
  if (_isDragInSelf) return;
  auto camera = engine::Camera::main();
  if (!camera || !_onDragItem) return;
  const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(widgets::UICamera::lastEventPosition, 0));
  engine::RaycastHit hit;
  // A ray that hits nothing reports nothing, so the listener keeps the last ground point it was
  // given.
  if (engine::Physics::Raycast(ray, hit)) _onDragItem(hit.point);
}
