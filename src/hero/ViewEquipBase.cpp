/*
 * Draws one piece of equipment in a list, and in the derived view also its buffs, its material
 * progress and a forge button. Awake looks up the child widgets by name, Init stores the equipment
 * and counts the materials the bag covers, and Start fills the widgets from both. Init therefore
 * has to run before Start, which draws nothing without data. Widgets that were not found are
 * skipped, so a layout may leave some out.
 */
#include "hero/ViewEquipBase.h"

#include "core/GlobalData.h"
#include "data/EquipmentTables.h"
#include "data/LanguageString.h"
#include "hero/EquipBufferData.h"
#include "hero/EquipCells.h"
#include "hero/ForgeType.h"
#include "hero/ViewFoundryEquipment.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "player/CItemManage.h"
#include "player/CUserGeneralManage.h"
#include "ui/TsTools.h"

namespace {
constexpr widgets::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Takes the bytes as red, green, blue, alpha from the highest down: 0x9900ffff gives 0.6, 0, 1, 1.
widgets::Color Hex(unsigned rgba) {
  auto byte = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f; };
  return {byte(24), byte(16), byte(8), byte(0)};
}
}  // namespace

widgets::Color ViewEquipBase::GetQualityColor(int quality) {
  switch (quality) {
    case 1: return widgets::kWhite;
    case 2: return kGreen;
    case 3: return {0.0f, 0.0f, 1.0f, 1.0f};
    case 4: return Hex(0x9900ffffu);
    case 5: return Hex(0xff6600ffu);
    default:
      engine::Debug::LogError("equipment quality " + std::to_string(quality) + " has no colour: drawn white");
      return widgets::kWhite;
  }
}

void ViewEquipBase::Awake() {
  _sprIcon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "icon");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "name");
  _labLevType = TsTools::FindChildCom<widgets::UILabel>(&transform(), "lev_type");
}

void ViewEquipBase::Start() {
  if (!_data) return;
  if (_sprIcon) _sprIcon->SetSpriteName(_data->icon);
  if (_sprQuality) _sprQuality->SetSpriteName(std::to_string(_data->quality));
  if (_labName) {
    _labName->SetText(LanguageString::GetLang(_data->name));
    _labName->SetColor(GetQualityColor(_data->quality));
  }
  if (!_labLevType) return;
  const auto& general = CUserGeneralManage::UserGeneral();
  // An unknown lord counts as level 0, so a positive level requirement is then shown as not met.
  const int lordLevel = general ? general->level() : 0;
  const std::string caption = LanguageString::GetLang("TS_tip_016");
  const std::string part = LanguageString::GetLang("equip_type_" + std::to_string(_data->type));
  const std::string level = std::to_string(_data->lord_level);
  // The required level is wrapped in a red colour tag while the lord is below it: a lord at 12
  // sees 20 in red, and a lord at exactly 20 sees it plain.
  _labLevType->SetText(lordLevel < _data->lord_level ? caption + "[ff0000]" + level + "[-][" + part + "]"
                                                     : caption + level + "[" + part + "]");
}

void ViewEquipBase_DuanzaoPreview::Awake() {
  ViewEquipBase::Awake();
  const engine::Transform* root = &transform();
  _gridMat = TsTools::FindChildCom<widgets::UIGrid>(root, "Grid_Mat");
  _gridBuff = TsTools::FindChildCom<widgets::UIGrid>(root, "Grid_Buff");
  _spr = root->Find("Item");
  _buffContent = TsTools::FindChildCom<EquipAttrGridContent>(root, "EquipAttrGridContent");
  _check = root->Find("Ts_CanForge");
  _btnForge = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_DuanZao");
  // The mark and the buff row are templates: they stay hidden, and Start activates the copies it
  // makes of them.
  if (_spr) _spr->gameObject().SetActive(false);
  if (_buffContent) _buffContent->gameObject().SetActive(false);
  if (_btnForge) _btnForge->gameObject().SetActive(true);
}

void ViewEquipBase_DuanzaoPreview::Init(const std::shared_ptr<EquipmentData>& data,
                                        const engine::Ref<widgets::UITable>& tab, int filterBuffId) {
  _data = data;
  _tab = tab;
  _filterBuffId = filterBuffId;
  // Reset first, so that data without a material list ends with 0 of 0, which Start treats as
  // ready to forge.
  _hasMatNum = 0;
  _needMatNum = 0;
  const auto* materials = data ? data->DicCreateMat() : nullptr;
  if (!materials) return;
  _needMatNum = static_cast<int>(materials->size());
  // Counts kinds of material, not pieces: needing 3 of one and 2 of another while holding 5 and 1
  // gives 1 of 2.
  for (const auto& [id, count] : *materials)
    if (CItemManage::GetItemCount(id) >= count) ++_hasMatNum;
}

void ViewEquipBase_DuanzaoPreview::Start() {
  ViewEquipBase::Start();
  // The base Start returns early without data, but that ends only the base call, so the test is
  // repeated here.
  if (!_data) return;
  if (_buffContent && _gridBuff) {
    int index = 0;
    for (const auto& [buffId, effect] : _data->DicBufferEffects()) {
      auto copy = GlobalData::CloneItem(&_gridBuff->transform(), &_buffContent->transform());
      if (!copy) continue;
      copy->gameObject().SetActive(true);
      if (auto row = copy->gameObject().GetComponent<EquipAttrGridContent>()) {
        // The buff the list is filtered by stands out in green, both its name and its value.
        const widgets::Color color = buffId == _filterBuffId ? kGreen : widgets::kWhite;
        row->SetKeyColor(color);
        row->SetColor(color);
        row->SetValue(effect.ValueStr());
        row->SetKey(LanguageString::GetLang(effect.EffectName()));
        row->SetIsShowBg(index % 2 == 1);
      }
      // Advances only for copies that were made, so the alternating backgrounds stay regular when
      // a clone fails.
      ++index;
      _gridBuff->Reposition();
      if (_tab) _tab->Reposition();
    }
  }
  if (_check) _check->gameObject().SetActive(_hasMatNum >= _needMatNum);
  // Marks are drawn only while something is short. With 1 of 3 kinds covered, three marks appear
  // and the last two have their first child hidden; they show how many kinds are covered, not
  // which ones.
  if (_hasMatNum < _needMatNum && _spr && _gridMat) {
    for (int i = 0; i < _needMatNum; ++i) {
      auto mark = GlobalData::CloneItem(&_gridMat->transform(), _spr.Get());
      if (!mark) continue;
      mark->gameObject().SetActive(true);
      if (i >= _hasMatNum && mark->childCount() > 0) mark->GetChild(0)->gameObject().SetActive(false);
    }
    _gridMat->Reposition();
    if (_tab) _tab->Reposition();
  }
  // Added after the data check, so a view started without equipment gets no click handler.
  if (_btnForge) _btnForge->onClick.Add(this, &ViewEquipBase_DuanzaoPreview::OnForgeClick);
}

void ViewEquipBase_DuanzaoPreview::OnForgeClick() {
  ViewFoundryEquipment::ShowViewFoundryEquipment(_data, ForgeType::Forge);
}
