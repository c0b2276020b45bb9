// The medal path window, its medal tip and the new-hero window (declared with the medal views).
#include <algorithm>

#include "battle/ViewGetPathInLevel.h"
#include "core/Global.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "hero/HeroWindowOpen.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroMedals.h"
#include "hero/ViewSelectDiamonOrFree.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/SpinWithMouse.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/ItemTips.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"

// ---- [SECTION] The medal tip ------------------------------------------------------------------

void ViewRpgItemDetailTipMedal::Awake() {
  // A tip that is already set is kept; the lookup only fills an empty reference.
  if (!_viewDetailTip)
    _viewDetailTip = TsTools::FindChildCom<ViewRpgItemDetailTip>(&transform(), "ViewRpgItemDetailTip");
  _btnPreviewTop = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_PreviewTop");
  _btnClose = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Close");
  if (_btnClose) _btnClose->onClick.Add([this] { gameObject().SetActive(false); }).Release();
  if (_btnPreviewTop)
    _btnPreviewTop->onClick
        .Add([this] {
          // Nothing can be previewed until Init has stored a hero.
          if (!userHero) return;
          ViewGetPathInLevelMedal::CloseGetPath();
          // The open hero detail is closed first, because the preview is shown through the same
          // hero detail view at the end.
          ViewHeroDetail::ClosHeroDetail();
          // A new hero object is filled with the same hero id and the highest level, quality and
          // rank. The player's own record is only read, so the preview cannot change it.
          auto top = std::make_shared<common::ClientUserHero>();
          top->record.set_heroid(userHero->record.heroid());
          top->record.set_level(UserHeroManager::MaxLev());
          top->record.set_quality(UserHeroManager::MaxQuality());
          top->record.set_rank(UserHeroManager::MaxRank());
          ViewHeroDetail::ShowHeroDetailInfo(top, true);
        })
        .Release();
}

// A null hero leaves the tip on the previous one. The hero is stored before the check for the
// inner tip, so the preview button works even when that tip is missing.
void ViewRpgItemDetailTipMedal::Init(const HeroPtr& hero) {
  if (!hero) return;
  userHero = hero;
  if (!_viewDetailTip) return;
  _viewDetailTip->ClientData = hero->HeroMedal();
  _viewDetailTip->Refresh();
  // Added after Refresh, so the skill text follows what has been drawn for the medal.
  _viewDetailTip->AppendDesc(GetSkillDesc(*hero));
}

// Builds the troop type line, a heading and one line for each legion skill that has a row. The
// green tag opened before the skills is closed by the first "[-]" after them, so a hero without a
// client row still yields balanced tags.
std::string ViewRpgItemDetailTipMedal::GetSkillDesc(common::ClientUserHero& hero) {
  std::string text = "兵种:" + hero.LeadArmyType() + "\n";
  text += LanguageString::GetLang("YXjn_000") + ":\n";
  text += "[00ff00]";
  if (const auto& row = hero.ClientData()) {
    // Each skill id is paired with the name of the config constant that holds its unlock rank, so
    // the two have to be changed together.
    const std::pair<int, const char*> skills[] = {{row->corpsSkillType2, "hero_legion_skill_unlock_2"},
                                                  {row->corpsSkillType3, "hero_legion_skill_unlock_3"},
                                                  {row->corpsSkillType4, "hero_legion_skill_unlock_4"}};
    for (const auto& [id, constant] : skills) {
      // A negative id means that the hero has no skill in this place.
      if (id < 0) continue;
      const auto skill = TableTool<LegionSkillClientData>::GetTableDataRow(TableType::LegionSkillData, id);
      if (skill)
        text +=
            GetSkillValue(hero.record.quality(), Global::getIntConstantConfigParam(constant), *skill) + "\n";
    }
  }
  text += "[-][ffff00]" + LanguageString::GetLang("当进化至金色时强度") + "\n[-]";
  return text;
}

std::string ViewRpgItemDetailTipMedal::GetSkillValue(int rank, int unlockRank,
                                                     const LegionSkillClientData& skill) {
  // 100 is the kind used when the skill names no buff type (-1) or when the buff row is not found.
  int kind = 100;
  if (skill.buff_type != -1)
    if (const auto buff =
            TableTool<EffectBuffData>::GetTableDataRow(TableType::EffectBuffData, skill.buff_type))
      kind = buff->value_type;
  std::string value;
  if (!skill.buff_value.empty()) {
    // The text holds one value per quality: with "500|1000|1500", quality 3 gives index 2 and so
    // 1500. A quality above the list takes the last value, so quality 6 also reads 1500 here.
    const auto parts = SplitListText(skill.buff_value, '|');
    // Qualities start at 1; a lower one reads the first value, never a place before the list.
    const int at = std::clamp(rank - 1, 0, static_cast<int>(parts.size()) - 1);
    const int number = ListPieceInt(parts[static_cast<std::size_t>(at)], "buff_value");
    // Kinds 100 and 10000 both divide by 100 in the end, but the first works in whole numbers and
    // the second keeps the fraction: 1500 gives 15% under kind 100, and 250 gives 2.5% under kind
    // 10000. With another kind the number is printed as it is.
    if (kind == 100)
      value = std::to_string(number / 100) + "%";
    else if (kind == 10000)
      value = text::ToString(static_cast<float>(number * 100) / 10000.0f) + "%";
    else
      value = std::to_string(number);
  }
  return LanguageString::GetLang("YXty_003") + std::to_string(unlockRank) + ":" +
         LanguageString::GetLang(skill.des) + "\t+" + value;
}

// ---- [SECTION] The medal path window ----------------------------------------------------------

engine::Ref<ViewGetPathInLevelMedal> ViewGetPathInLevelMedal::ShowMedalPath(const HeroPtr& heroData,
                                                                            int ownNum, int needNum) {
  // Opening comes first, then Init fills the window with the hero and the counts, and only then is
  // it placed over the hero model. If it cannot be opened, the empty reference goes back to the
  // caller.
  auto window = OpenCentred<ViewGetPathInLevelMedal>(UIMANAGE_MUTEX::UIMANAGE_ViewGetPathInLevelMedal);
  if (!window) return window;
  window->Init(heroData, ownNum, needNum);
  PlaceOverHeroModel(window->transform(), true);
  return window;
}

void ViewGetPathInLevelMedal::CloseGetPath() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewGetPathInLevelMedal, 5.0f);
}

void ViewGetPathInLevelMedal::Awake() {
  _viewGetPath = TsTools::FindChildCom<ViewGetPathInLevel>(&transform(), "ViewGetPathInLevel");
  _viewMedalDetailTips =
      TsTools::FindChildCom<ViewRpgItemDetailTipMedal>(&transform(), "ViewRpgItemDetailTipMedal");
  _labEquipName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_EquipName");
  _labOwnState = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_OwnState");
  _btnInfo = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Info");
  _btnShowTips = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Tips");
  _imgHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Head");
  _imgHeadBg = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Img_Head_Bg");
  // The tip stays hidden until one of the two buttons wired in Start asks for it.
  if (_viewMedalDetailTips) _viewMedalDetailTips->gameObject().SetActive(false);
}

void ViewGetPathInLevelMedal::Start() {
  PopupPanel::Start();
  // Both buttons open the same tip, and either of them may be missing from the template.
  for (const auto& button : {_btnInfo, _btnShowTips}) {
    if (!button) continue;
    button->onClick
        .Add([this] {
          if (!_viewMedalDetailTips) return;
          // Switched on before Init, because Init can draw the medal only when the tip's Awake has
          // found its inner view. HeroData is read at the time of the click, so the tip shows the
          // hero of the latest Init.
          _viewMedalDetailTips->gameObject().SetActive(true);
          _viewMedalDetailTips->Init(HeroData);
        })
        .Release();
  }
  // Init draws as well, so the labels are filled whichever of the two runs last.
  Refresh();
}

// A null hero also clears ClientData. Refresh then returns early and the labels keep what they
// showed before.
void ViewGetPathInLevelMedal::Init(const HeroPtr& heroData, int ownNum, int needNum) {
  HeroData = heroData;
  ClientData = heroData ? heroData->HeroMedal() : nullptr;
  OwnNum = ownNum;
  NeedNum = needNum;
  if (_viewGetPath) _viewGetPath->Init(ClientData);
  Refresh();
}

void ViewGetPathInLevelMedal::Refresh() {
  if (!ClientData) return;
  if (_labEquipName) _labEquipName->SetText(LanguageString::GetLang(ClientData->name));
  const std::string own = std::to_string(OwnNum);
  const std::string need = std::to_string(NeedNum);
  // Only a shortfall is coloured: 3 of 10 gives a red 3 before "/10", while 10 of 10 and 12 of 10
  // stay plain.
  if (_labOwnState)
    _labOwnState->SetText(OwnNum < NeedNum ? "[ff0000]" + own + "[-]/" + need : own + "/" + need);
  if (_imgHead) _imgHead->SetSpriteName(ClientData->icon);
  if (_imgHeadBg) _imgHeadBg->SetSpriteName(ItemClientDataExtent::GetQualityName(*ClientData, nullptr));
}

// ---- [SECTION] The new-hero window ------------------------------------------------------------

engine::Ref<ViewGotNewHero> ViewGotNewHero::ShowNewHero(int heroId) {
  auto window = OpenCentred<ViewGotNewHero>(UIMANAGE_MUTEX::UIMANAGE_ViewGotNewHero);
  if (window) window->Init(heroId);
  return window;
}

void ViewGotNewHero::Awake() {
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Anchor/Lab_Name");
  _labNickName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Anchor/Lab_NickName");
  // Only the component is looked up here. What it turns is set in Init, once there is a model.
  if (auto drag = transform().Find("DragHero"))
    _dragHero = drag->gameObject().GetComponent<widgets::SpinWithMouse>();
}

// An id without a table row leaves the window open, with no model shown and no names written,
// since Start tests the same row.
void ViewGotNewHero::Init(int heroId) {
  HeroClientData = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, heroId);
  if (!HeroClientData) return;
  // The model view is fetched once and reused by later calls.
  if (!_viewModel) _viewModel = ViewShowHeroModel::ShowModel();
  if (_viewModel) {
    _viewModel->ShowCenterNewHero(HeroClientData->model, glm::vec3(0.0f));
    // Has to follow ShowCenterNewHero, so that dragging turns the hero just put on show.
    if (_dragHero) _dragHero->target = engine::Ref<engine::Transform>(_viewModel->TsShowNewHero());
  }
  CloseModelOnClose(*this);
}

void ViewGotNewHero::Start() {
  PopupPanel::Start();
  if (!HeroClientData) return;
  if (_labName) _labName->SetText(LanguageString::GetLang(HeroClientData->name));
  if (_labNickName) _labNickName->SetText(LanguageString::GetLang(HeroClientData->title));
}
