// The national flags: the flag table in display order, the device's country, the mapping
// between flag ids and country codes, and the player's change of flag.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "net/proto/request.pb.h"

class FlagData;

class CFlagManager : public Singleton<CFlagManager> {
 public:
  // The flag rows by `index` ascending (equal indexes in table order); built once.
  const std::vector<std::shared_ptr<FlagData>>& GetFlagClientData();
  // The row of that id; a new empty row when none.
  std::shared_ptr<FlagData> GetFlagClientData(int code);
  // The `country` of that row (empty without one).
  std::string GetFlagIso(int code);
  // The row of the player's own flag (the profile's nationalFlag); a new empty row when none.
  std::shared_ptr<FlagData> GetFlagServerData();
  // The device's country code, asked once ("GetNationIso" of the activity): a failed call logs
  // "iso load fail" and gives "UN"; an empty or "UN" answer takes the country of a random row
  // other than the last (the first row of a table of one; "UN" for an empty table).
  const std::string& GetNationISO();
  std::string GetNativeISOUpper();
  // The id of the first ordered row whose country is exactly iso; 0 when none.
  int GetFlagCode(const std::string& iso);
  // GetFlagCode of the upper-cased device country (the login request's nationalFlag).
  int GetNativeFlagCode();
  // Sends the target's id as command 506; a reply with a profile calls back true, shows the
  // toast "setting_ui_016" and takes the profile (UserProfileChange). No target: the HUD text
  // "更换旗帜错误" and no callback.
  void UpdateFlag(const FlagData* target, std::function<void(bool)> callback);

  request::IdReq req;     // the one request of every flag change
  std::string nationIso;  // the device's country once found, empty before

 private:
  std::optional<std::vector<std::shared_ptr<FlagData>>> _lstFlagDatas;
  bool m_nationIsoFound = false;  // nationIso holds the answer of the run
};
