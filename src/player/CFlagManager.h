// The national flags: the flag table's rows and the flag of the device's country. The flag
// windows grow with the settings feature.
#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"

class CFlagManager : public Singleton<CFlagManager> {
 public:
  // The id of the flag row whose `country` is the upper-cased ISO country code of the device
  // (the activity's "GetNationIso", asked once and kept); 0 when no row matches or the device
  // gives no code.
  int GetNativeFlagCode();

  std::optional<std::string> m_nationIso;  // the device's answer, once asked
};
