/*
 * Serves flag rows from one lazily sorted list that is scanned linearly for both id and country
 * lookups. The device's country is resolved separately and kept for the run; upper-cased, it is
 * matched against the rows to give the native flag's id. A flag change sends the chosen id to the
 * server, and the local profile changes only once a reply carrying a profile arrives.
 */
#include "player/CFlagManager.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <variant>

#include "core/Global.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Debug.h"
#include "player/CUserProfile.h"
#include "ui/UIManager.h"
#include "ui/ViewMessagePanel.h"

namespace {
void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}
}  // namespace

const std::vector<std::shared_ptr<FlagData>>& CFlagManager::GetFlagClientData() {
  // The optional tells "not built yet" from "built but empty", so an empty table is not read again
  // on each call.
  if (!_lstFlagDatas) {
    auto rows = TableTool<FlagData>::GetTableData(TableType::Flag);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->index < b->index; });
    _lstFlagDatas = std::move(rows);
  }
  return *_lstFlagDatas;
}

std::shared_ptr<FlagData> CFlagManager::GetFlagClientData(int code) {
  for (const auto& row : GetFlagClientData())
    if (row->id == code) return row;
  // Never null, so GetFlagIso can dereference the result unchecked.
  return std::make_shared<FlagData>();
}

std::string CFlagManager::GetFlagIso(int code) {
  return GetFlagClientData(code)->country;
}

std::shared_ptr<FlagData> CFlagManager::GetFlagServerData() {
  return GetFlagClientData(CUserProfile::UserNationFlag());
}

const std::string& CFlagManager::GetNationISO() {
  if (m_nationIsoFound) return nationIso;
  std::string code;
  try {
    const android::JavaValue answer = android::JavaBridge::Current().CallActivity("GetNationIso");
    // An answer that is not a string leaves code empty and so falls to the random pick below.
    if (const auto* text = std::get_if<std::string>(&answer)) code = *text;
  } catch (const android::JavaException& ex) {
    engine::Debug::LogWarning(std::string("iso load fail ") + ex.what());
    code = "UN";
  }
  if (code.empty() || code == "UN") {
    // In table order; the last row is never picked, but a table of one row still gives it.
    const auto rows = TableTool<FlagData>::GetTableData(TableType::Flag);
    code = "UN";
    if (!rows.empty()) {
      // The distribution includes both bounds: 5 rows give last = 3, so indexes 0 to 3 can be
      // drawn.
      const std::size_t last = rows.size() > 1 ? rows.size() - 2 : 0;
      std::mt19937 random{std::random_device{}()};
      code = rows[std::uniform_int_distribution<std::size_t>(0, last)(random)]->country;
    }
  }
  nationIso = code;
  m_nationIsoFound = true;  // fixed for the run, also when the row picked has no country
  return nationIso;
}

std::string CFlagManager::GetNativeISOUpper() {
  std::string code = GetNationISO();
  // Taking unsigned char matters: toupper is undefined for the negative values a plain char may
  // hold.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  return code;
}

int CFlagManager::GetFlagCode(const std::string& iso) {
  // The match is case-sensitive, which is why GetNativeFlagCode passes the upper-cased code.
  for (const auto& row : GetFlagClientData())
    if (row->country == iso) return row->id;
  return 0;
}

int CFlagManager::GetNativeFlagCode() {
  return GetFlagCode(GetNativeISOUpper());
}

void CFlagManager::UpdateFlag(const FlagData* target, std::function<void(bool)> callback) {
  if (target == nullptr) {
    HudText("更换旗帜错误");
    return;
  }
  req.set_id(target->id);
  // Copied out because the reply handler runs later, when target may no longer exist.
  const int id = target->id;
  Global::SendData(req, Network::TCPGameServerCmds::Flag_Update,
                   [callback, id](Network::SocketConnectEventArgs* e) {
                     const auto profile = Network::DataHelper::BytesToObject<response::UserProfile>(
                         e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
                     if (!profile) {
                       HudText("更换旗帜错误:_code:" + std::to_string(id));
                       if (callback) callback(false);
                       return;
                     }
                     if (callback) callback(true);
                     if (auto panel = ViewMessagePanel::Instance())
                       panel->ShowMessage(LanguageString::GetLang("setting_ui_016"));
                     // Runs after the callback and the toast, so the callback is called before the
                     // new profile is taken.
                     CUserProfile::UpdateData(*profile);
                   });
}
