/*
 * Fills the attribute page from the hero's record and explains a row when it is tapped. Refresh
 * asks CCharacterPropMgr for the values, updates the three fixed base rows and rebuilds the combat
 * rows from a hidden template. Rows keep their texts as strings, so a tap hands them to the one
 * shared tip without computing anything again. A button switches between the base block and the
 * combat block.
 */
#include "hero/ViewHeroDetailPropInfo.h"

#include <cmath>
#include <utility>

#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "hero/CCharacterPropMgr.h"
#include "hero/UserHeroExt.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"

namespace {

struct PropKeys {
  const char* name;
  const char* desc;
  const char* effect;
};

// Init passes these keys to GetLang without a null test, so a type outside the three yields empty
// strings, not null pointers.
PropKeys BaseKeys(EmPropType type) {
  switch (type) {
    case EmPropType::Strength: return {"YXsx_004", "YXsx_tip_03", "YXsx_tip_04"};
    case EmPropType::Agility: return {"YXsx_005", "YXsx_tip_05", "YXsx_tip_06"};
    case EmPropType::Intelligence: return {"YXsx_006", "YXsx_tip_07", "YXty_000"};
  }
  return {"", "", ""};
}

// The name and description keys of a combat attribute; null for one without keys.
std::pair<const char*, const char*> DetailKeys(AttribValue attr) {
  // In the YXsx pairs the description number is the name number plus 14: HP has 008 and 022,
  // HitRating 019 and 033. The numbers do not follow the case order throughout.
  switch (attr) {
    case AttribValue_HP: return {"YXsx_008", "YXsx_022"};
    case AttribValue_PhysicAttack: return {"YXsx_009", "YXsx_023"};
    case AttribValue_MagicAttack: return {"YXsx_010", "YXsx_024"};
    case AttribValue_PhysicDefend: return {"YXsx_011", "YXsx_025"};
    case AttribValue_MagicDefend: return {"YXsx_012", "YXsx_026"};
    case AttribValue_PhysicCrit: return {"YXsx_013", "YXsx_027"};
    case AttribValue_MagicCrit: return {"YXsx_014", "YXsx_028"};
    case AttribValue_HPRecover: return {"YXsx_015", "YXsx_029"};
    case AttribValue_AngerRecover: return {"YXsx_016", "YXsx_030"};
    case AttribValue_Vampire: return {"YXsx_017", "YXsx_031"};
    case AttribValue_Dodge: return {"YXsx_018", "YXsx_032"};
    case AttribValue_PhysicPThrough: return {"YXsx_020", "YXsx_034"};
    case AttribValue_MagicPThrough: return {"YXsx_021", "YXsx_035"};
    case AttribValue_HitRating: return {"YXsx_019", "YXsx_033"};
    case AttribValue_HpRecoverBySec: return {"每秒生命恢复", "每秒生命恢复能力"};
    case AttribValue_HurtImmune: return {"直接伤害", "直接打出的伤害值"};
    default: return {nullptr, nullptr};
  }
}

}  // namespace

// ---- [SECTION] Rows and tip -------------------------------------------------------------------

void HeroPropRow::Awake() {
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _labValue = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Value");
  _labUpValue = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_UpValue");
  BtnSelf = gameObject().GetComponent<widgets::UIButton>();
}

// Called by Init and again by Start: an Init that comes before Awake finds no labels, and the
// stored texts are then drawn at Start.
void HeroPropRow::Refresh() {
  if (_labName) _labName->SetText(Name);
  if (_labValue) _labValue->SetText(Value);
  if (_labUpValue) _labUpValue->SetText(_upValue);
}

void ViewHeroPropItem::Init(EmPropType type, int value, float upValue) {
  const PropKeys keys = BaseKeys(type);
  Name = LanguageString::GetLang(keys.name);
  Desc = LanguageString::GetLang(keys.desc);
  DescEffect = LanguageString::GetLang(keys.effect);
  Value = std::to_string(value);
  _upValue = text::ToString(upValue, "0.00");
  Refresh();
}

// An attribute without keys still gets a row: its name comes from AttribValueName and its
// description stays empty. _upValue is not set here, so a growth label on such a row is blank.
void ViewHeroDetailPropItem::Init(AttribValue attr, float value) {
  const auto [name, desc] = DetailKeys(attr);
  Name = name ? LanguageString::GetLang(name) : AttribValueName(attr);
  Desc = desc ? LanguageString::GetLang(desc) : "";
  Value = text::ToString(value);
  Refresh();
}

void ViewShowPropTips::Awake() {
  if (!Content) Content = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Content");
  _btnClose = gameObject().GetComponent<widgets::UIButton>();
  // Hidden, not destroyed, because ShowProptips reuses the same tip for the next row.
  if (_btnClose) _btnClose->onClick.Add([this] { gameObject().SetActive(false); }).Release();
}

void ViewShowPropTips::Start() {
  if (Content) Content->SetText(_content);
}

// The text is stored as well as drawn, so Start can show it if Content was still null here. Name
// "A", value "12", description "B" and no extra give "A 12", "B" and a blank third line.
void ViewShowPropTips::InitSkillData(const std::string& attrName, const std::string& value,
                                     const std::string& desc, const std::string& extraDesc) {
  _content = attrName + " " + value + "\n" + desc + "\n" + extraDesc + "\n";
  if (Content) Content->SetText(_content);
}

// ---- [SECTION] The page -----------------------------------------------------------------------

void ViewHeroDetailPropInfo::Awake() {
  _tsBasePropInfo = transform().Find("BasePropInfo");
  _tsDetailInfo = transform().Find("DetailPropInfo");
  if (_tsBasePropInfo) {
    _labHeroDesc = TsTools::FindChildCom<widgets::UILabel>(_tsBasePropInfo, "ScrollView/Lab_HeroDesc");
    _propStrength = TsTools::FindChildCom<ViewHeroPropItem>(_tsBasePropInfo, "Prop_Strength");
    _propAgility = TsTools::FindChildCom<ViewHeroPropItem>(_tsBasePropInfo, "Prop_Agility");
    _propIntelligence = TsTools::FindChildCom<ViewHeroPropItem>(_tsBasePropInfo, "Prop_Intelligence");
  }
  _tsShowPropTips = TsTools::FindChildCom<ViewShowPropTips>(&transform(), "ViewShowPropTips");
  if (_tsDetailInfo)
    _tabDetailProp = TsTools::FindChildCom<widgets::UIGrid>(_tsDetailInfo, "Scroll View/Tab_DetailProp");
  _objDetailItem = TsTools::FindChildCom<ViewHeroDetailPropItem>(&transform(), "ViewHeroDetailPropItem");
  _btnChgPropInfo = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_ChgPropInfo");
  // The template stays hidden and is used for cloning; the page opens on the base block.
  if (_objDetailItem) _objDetailItem->gameObject().SetActive(false);
  if (_tsBasePropInfo) _tsBasePropInfo->gameObject().SetActive(true);
  if (_tsDetailInfo) _tsDetailInfo->gameObject().SetActive(false);
}

// Wired in Start since BtnSelf is filled by each row's own Awake, which may run after the page's.
void ViewHeroDetailPropInfo::Start() {
  for (const auto& row : {_propStrength, _propAgility, _propIntelligence}) {
    if (!row || !row->BtnSelf) continue;
    engine::Ref<ViewHeroPropItem> item = row;
    row->BtnSelf->onClick
        .Add([this, item] {
          if (item) ShowProptips(*item);
        })
        .Release();
  }
  if (_btnChgPropInfo)
    _btnChgPropInfo->onClick
        .Add([this] {
          if (!_tsBasePropInfo || !_tsDetailInfo) return;
          // Read before either block changes: with the base block shown, detail goes on and base
          // off; the next tap reverses both.
          const bool baseShown = _tsBasePropInfo->gameObject().activeSelf();
          _tsDetailInfo->gameObject().SetActive(baseShown);
          _tsBasePropInfo->gameObject().SetActive(!baseShown);
        })
        .Release();
}

void ViewHeroDetailPropInfo::ShowProptips(const ViewHeroPropItem& propItem) {
  if (!_tsShowPropTips) return;
  // Activated before the text is set, so that the tip's Awake can find Content first.
  _tsShowPropTips->gameObject().SetActive(true);
  _tsShowPropTips->InitSkillData(propItem.Name, propItem.Value, propItem.Desc, propItem.DescEffect);
}

void ViewHeroDetailPropInfo::ShowProptips(const ViewHeroDetailPropItem& propItem) {
  if (!_tsShowPropTips) return;
  _tsShowPropTips->gameObject().SetActive(true);
  _tsShowPropTips->InitSkillData(propItem.Name, propItem.Value, propItem.Desc, "");
}

void ViewHeroDetailPropInfo::Refresh() {
  if (!ClientHeroData || !UserHeroData) return;
  common::ClientUserHero& hero = *UserHeroData;
  // The order must match EmPropType, as the index i is cast to it below: 0 strength, 1 agility, 2
  // intelligence.
  const std::pair<ViewHeroPropItem*, std::pair<AttribValue, AttribType>> base[] = {
      {_propStrength.Get(), {AttribValue_Str, AttribType_Str}},
      {_propAgility.Get(), {AttribValue_Dex, AttribType_Dex}},
      {_propIntelligence.Get(), {AttribValue_Int, AttribType_Int}}};
  for (int i = 0; i < 3; ++i) {
    const auto& [row, types] = base[i];
    // The cast cuts the fraction, so 57.9 shows as 57, while the combat rows further down round
    // up.
    const auto value = static_cast<int>(CCharacterPropMgr::GetAttributeSelf(hero, types.first, true));
    const float grow = CCharacterPropMgr::GetBasePropGrow(hero, types.second);
    if (row) row->Init(static_cast<EmPropType>(i), value, grow);
  }
  if (_labHeroDesc) _labHeroDesc->SetText(LanguageString::GetLang(ClientHeroData->description));
  // The last redraw's copies go first, even when the grid or template is missing; otherwise each
  // redraw would add another set of rows.
  GlobalData::DestroyItemList(m_rows);
  if (!_tabDetailProp || !_objDetailItem) return;
  // Walks the enum by number, so its numbering sets both which attributes can appear and the order
  // of their rows.
  for (int type = AttribValue_HP; type <= AttribValue_HurtImmune; ++type) {
    const auto attr = static_cast<AttribValue>(type);
    const float value = CCharacterPropMgr::GetAttributeSelf(hero, attr, true);
    // The negated test skips NaN as well as zero and negative values.
    if (!(value > 0.0f)) continue;
    auto copy = GlobalData::CloneItem(&_tabDetailProp->transform(), &_objDetailItem->transform());
    if (!copy) continue;
    // Recorded before the component check, so a copy without a row component is still removed by
    // the next redraw.
    m_rows.push_back(copy);
    // The copy comes from a hidden template; activating it lets its Awake find the labels and
    // BtnSelf that Init and the tap need.
    copy->gameObject().SetActive(true);
    auto row = copy->gameObject().GetComponent<ViewHeroDetailPropItem>();
    if (!row) continue;
    // Rounding up keeps a small value visible: 0.2 passes the test above and shows as 1, not 0.
    row->Init(attr, std::ceil(value));
    if (row->BtnSelf)
      row->BtnSelf->onClick
          .Add([this, row] {
            if (row) ShowProptips(*row);
          })
          .Release();
  }
  _tabDetailProp->Reposition();
}
