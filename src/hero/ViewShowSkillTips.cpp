/*
 * Fills two skill tip windows, one for legion skills and one for battle skills. InitSkillData
 * stores the texts in fields and calls RefreshUI, which writes them to the labels; both run Awake
 * first, so data may arrive before the engine has woken the window. Each window registers itself
 * in Awake and withdraws in OnDestroy, and the static CloseView hides the registered one. The
 * legion window also blinks the value of the given level, while the battle window fits its
 * background to the text.
 */
#include "hero/ViewShowSkillTips.h"

#include <algorithm>
#include <cmath>

#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/HeroTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "ui/TsTools.h"

namespace {
struct SkillTipsState {
  engine::Ref<ViewShowMarchSkillTips> legion;
  engine::Ref<ViewShowSkillTips> battle;
};
constexpr widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kBlinkFrom = 0.3f;
constexpr float kBlinkSeconds = 1.0f;
constexpr int kBackgroundMargin = 150;

template <class T>
engine::Ref<T> Find(const engine::Component& owner, std::string_view path) {
  return TsTools::FindChildCom<T>(&owner.transform(), path);
}
}  // namespace

engine::Ref<ViewShowMarchSkillTips>& ViewShowMarchSkillTips::Instance() {
  return ClientState<SkillTipsState>().legion;
}

void ViewShowMarchSkillTips::CloseView() {
  if (auto& tips = Instance()) tips->gameObject().SetActive(false);
}

void ViewShowMarchSkillTips::Awake() {
  // InitSkillData and RefreshUI call this too; a second pass would append the value labels to
  // _labJunTuanValues again.
  if (m_awake) return;
  m_awake = true;
  _labName = Find<widgets::UILabel>(*this, "Lab_Name");
  _labCtrlType = Find<widgets::UILabel>(*this, "Lab_CtrlType");
  _sprIcon = Find<widgets::UISprite>(*this, "Spr_Icon");
  _labSkillDesc = Find<widgets::UILabel>(*this, "Lab_SkillDesc");
  _labSkillEffect = Find<widgets::UILabel>(*this, "Lab_SkillEffect");
  _labLockTips = Find<widgets::UILabel>(*this, "Lab_LockTips");
  // The list keeps the child order, and InitSkillData pairs it by index with the values; a child
  // without a "Label" still takes its position, so the later ones do not shift.
  if (auto values = transform().Find("JunTuanValues"))
    for (int at = 0; at < values->childCount(); ++at)
      _labJunTuanValues.push_back(TsTools::FindChildCom<widgets::UILabel>(values->GetChild(at), "Label"));
  _btnClose = Find<widgets::UIButton>(*this, "Container");
  Instance() = engine::Ref<ViewShowMarchSkillTips>(this);
}

void ViewShowMarchSkillTips::Start() {
  if (_btnClose)
    _btnClose->onClick
        .Add([this] {
          gameObject().SetActive(false);
          StopBlink();
        })
        .Release();
  RefreshUI();
}

void ViewShowMarchSkillTips::OnDestroy() {
  if (Instance().Get() == this) Instance() = {};
}

void ViewShowMarchSkillTips::StopBlink() {
  if (!_curTween) return;
  // The loop can stop at any alpha between 0.3 and 1, so the sprite is made opaque again before
  // the tween goes.
  if (auto sprite = _curTween->gameObject().GetComponent<widgets::UISprite>()) sprite->SetAlpha(1.0f);
  engine::Object::Destroy(_curTween);
  _curTween = {};
}

void ViewShowMarchSkillTips::InitSkillData(int lev, bool islock, int unlockRank,
                                           std::shared_ptr<LegionSkillClientData> skillData,
                                           std::string desc) {
  Awake();
  // A null skill or the id already held ends the call before any field changes.
  if (!skillData || (CurLegionSkillData && CurLegionSkillData->id == skillData->id)) return;
  IsLock = islock;
  UnLockRank = unlockRank;
  CurLegionSkillData = std::move(skillData);
  Name = LanguageString::GetLang(CurLegionSkillData->name);
  CtrlType = LanguageString::GetLang("JTJN_type_" + CurLegionSkillData->skill_type);
  Desc = std::move(desc);
  Icon = CurLegionSkillData->icon;
  // _curTween holds one tween; the old one has to end before its reference is overwritten, or its
  // row would go on blinking.
  StopBlink();
  const auto values = SplitListText(CurLegionSkillData->buff_value, '|');
  const int count = static_cast<int>(values.size());
  for (int at = 0; at < count && at < static_cast<int>(_labJunTuanValues.size()); ++at) {
    const auto& label = _labJunTuanValues[static_cast<std::size_t>(at)];
    if (!label) continue;
    // Values are hundredths of a percent: 150 shows as 1.5%. A piece that is skipped leaves its
    // label's text alone.
    float value = 0.0f;
    if (ListPieceFloatOrSkip(values[static_cast<std::size_t>(at)], "legion_skill_client.buff_value", value))
      label->SetText(text::ToString(value / 100.0f) + "%");
  }
  // Turns the 1-based level into an index within the values: with 5 values, level 3 gives 2, level
  // 0 gives 0 and level 9 gives 4. The inner max keeps the upper bound at 1 for an empty list, as
  // std::clamp needs a lower bound no greater than the upper.
  const int blink = std::clamp(lev, 1, std::max(count, 1)) - 1;
  if (blink < static_cast<int>(_labJunTuanValues.size()) &&
      _labJunTuanValues[static_cast<std::size_t>(blink)]) {
    // The tween sits on the label's parent, the child of "JunTuanValues", so StopBlink looks for
    // the sprite there.
    auto* parent = _labJunTuanValues[static_cast<std::size_t>(blink)]->transform().parent();
    if (parent) {
      _curTween = widgets::TweenAlpha::Begin(parent->gameObject(), kBlinkSeconds, 1.0f);
      _curTween->from = kBlinkFrom;
      _curTween->style = widgets::UITweener::Style::Loop;
    }
  }
  RefreshUI();
}

void ViewShowMarchSkillTips::RefreshUI() {
  Awake();
  if (_labName) _labName->SetText(Name);
  if (_labCtrlType) _labCtrlType->SetText(CtrlType);
  if (_labSkillDesc) _labSkillDesc->SetText(Desc);
  if (_sprIcon) _sprIcon->SetSpriteName(Icon);
  if (_labLockTips) {
    _labLockTips->SetColor(kRed);
    _labLockTips->SetText(IsLock ? StringUtils::Format(LanguageString::GetLang("legion_ui_002"), UnLockRank)
                                 : std::string());
  }
}

engine::Ref<ViewShowSkillTips>& ViewShowSkillTips::Instance() {
  return ClientState<SkillTipsState>().battle;
}

void ViewShowSkillTips::CloseView() {
  if (auto& tips = Instance()) tips->gameObject().SetActive(false);
}

void ViewShowSkillTips::Awake() {
  if (m_awake) return;
  m_awake = true;
  _labName = Find<widgets::UILabel>(*this, "Lab_Name");
  _labCtrlType = Find<widgets::UILabel>(*this, "Lab_CtrlType");
  _sprIcon = Find<widgets::UISprite>(*this, "Spr_Icon");
  _labSkillDesc = Find<widgets::UILabel>(*this, "Tab_SkillEffect/Lab_SkillDesc");
  _labSkillEffect = Find<widgets::UILabel>(*this, "Tab_SkillEffect/Lab_SkillEffect");
  _labSkillEffectNext = Find<widgets::UILabel>(*this, "Tab_SkillEffect/Lab_SkillEffectNext");
  _labLock = Find<widgets::UILabel>(*this, "Lab_Lock");
  _tabSkillEffect = Find<widgets::UITable>(*this, "Tab_SkillEffect");
  _ImgBg = Find<widgets::UISprite>(*this, "Img_Bg");
  _btnClose = Find<widgets::UIButton>(*this, "Container");
  if (_btnClose) _btnClose->onClick.Add([this] { gameObject().SetActive(false); }).Release();
  Instance() = engine::Ref<ViewShowSkillTips>(this);
}

void ViewShowSkillTips::OnDestroy() {
  if (Instance().Get() == this) Instance() = {};
}

// The two leading numbers are ignored. The same skill given twice is redrawn, since the id is not
// compared here.
void ViewShowSkillTips::InitSkillData(int, int, const std::shared_ptr<SkillData>& skillData, int skillLock) {
  Awake();
  if (!skillData) return;
  Name = LanguageString::GetLang(skillData->name);
  CtrlType = LanguageString::GetLang(skillData->typeText);
  Desc = DescEffect = DescEffectNext = Name;
  Icon = skillData->icon;
  SkillLock = skillLock;
  RefreshUI();
}

void ViewShowSkillTips::RefreshUI() {
  Awake();
  const std::pair<engine::Ref<widgets::UILabel>*, const std::string*> texts[] = {
      {&_labName, &Name},
      {&_labCtrlType, &CtrlType},
      {&_labSkillDesc, &Desc},
      {&_labSkillEffect, &DescEffect},
      {&_labSkillEffectNext, &DescEffectNext}};
  for (const auto& [label, value] : texts)
    if (*label) (*label)->SetText(*value);
  if (_sprIcon) _sprIcon->SetSpriteName(Icon);
  // A SkillLock below 1 means no lock and clears the label; 5 puts 5 in place of {0}.
  if (_labLock)
    _labLock->SetText(SkillLock < 1
                          ? std::string()
                          : StringUtils::Format(LanguageString::GetLang("英雄等级达到{0}可解锁"), SkillLock));
  if (!_tabSkillEffect) return;
  // The new texts may have changed the labels' heights, so the table is laid out before its bounds
  // are measured.
  _tabSkillEffect->Reposition();
  auto* parent = _tabSkillEffect->transform().parent();
  if (!_ImgBg || !parent) return;
  const auto bounds = widgets::CalculateRelativeWidgetBounds(*parent, _tabSkillEffect->transform());
  // The fraction of the height is cut off before the margin is added: a table 212.7 high gives 212
  // + 150 = 362.
  _ImgBg->SetHeight(static_cast<int>(std::trunc(bounds.size().y)) + kBackgroundMargin);
}
