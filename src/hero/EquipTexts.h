// The texts the foundry's windows share: an equipment's quality frame, its part name, the line
// of lord level and part, and its effect lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class EquipmentData;

namespace EquipTexts {

// "zhuangbei_img_0{0}" with the quality + 2, formatted once per quality (main thread).
const std::string& QualitySprite(int quality);
// The part-name key of an equipment type: "equip_type_1" to "equip_type_6" (empty outside).
std::string PartKey(int type);
// "{0}{1}[{2}]": the lord-level caption, the row's lord_level and its localised part name.
std::string LordLevelLine(const EquipmentData& row);
// One "{0}+{1}" line per entry of a buff text: the localised effect name and the value as a
// whole number. Entries of fewer than two fields, fields that are not numbers and effects
// without a display row are left out.
std::vector<std::string> EffectLines(std::string_view buff);

}  // namespace EquipTexts
