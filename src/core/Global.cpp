#include "core/Global.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "data/InvariantNumber.h"
#include "data/ItemTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"

namespace {

// The caches and the connection-loss event of one client context.
struct GlobalState {
  std::map<std::string, std::string> DicConstantConfig;
  std::map<int, response::UserPveList> DicChapterData;
  request::LoginReq LastLoginRequest;
  engine::Delegate<void()> DisconnectCallBack;
};

// What the client's socket threads read of Global: made before the client and destroyed after
// it, so no socket thread finds it gone.
struct ConnectionFlags {
  std::atomic<bool> IsNeedReconnect{false};
  std::atomic<std::thread::id> s_mainThread{};
};

// The connection of one client context. Made after the states its socket threads reach, so the
// context destroys it (and its destructor stops and joins those threads) before them.
struct ConnectionState {
  ConnectionState() {
    ClientState<ConnectionFlags>();
    Network::SocketEventManage::BusyCount();  // the event record pool
    Network::PlayerNetwork::Instance();       // the receiver of the messages
  }
  Network::TCPClient client{1};
};

GlobalState& State() {
  return ClientState<GlobalState>();
}

}  // namespace

// ---- [SECTION] State of the current context ----

std::map<std::string, std::string>& Global::DicConstantConfig() {
  return State().DicConstantConfig;
}

std::map<int, response::UserPveList>& Global::DicChapterData() {
  return State().DicChapterData;
}

request::LoginReq& Global::LastLoginRequest() {
  return State().LastLoginRequest;
}

engine::Delegate<void()>& Global::DisconnectCallBack() {
  return State().DisconnectCallBack;
}

std::atomic<bool>& Global::IsNeedReconnect() {
  return ClientState<ConnectionFlags>().IsNeedReconnect;
}

std::atomic<std::thread::id>& Global::s_mainThread() {
  return ClientState<ConnectionFlags>().s_mainThread;
}

Network::TCPClient& Global::GetTcpClient() {
  return ClientState<ConnectionState>().client;
}

// ---- [SECTION] Constant table ----

std::string Global::getConstantConfigParam(const std::string& key) {
  std::map<std::string, std::string>& cache = DicConstantConfig();
  if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
  const auto row = TableTool<DataConfigData>::GetTableDataRow(TableType::ConstantData, key);
  if (!row) return {};
  cache[key] = row->value;
  return row->value;
}

int Global::getIntConstantConfigParam(const std::string& key) {
  const std::string value = getConstantConfigParam(key);
  if (value.empty()) return 0;
  int number = 0;
  const NumberParse result = ParseInvariantInt(value, number);
  if (result == NumberParse::Ok) return number;
  engine::Debug::LogError("转换 int->" + key + "错误" + NumberParseMessage(result, true));
  return 0;
}

// ---- [SECTION] Table look-ups ----

std::shared_ptr<EffectBuffData> Global::getEffectBuffData(int id) {
  return TableTool<EffectBuffData>::GetTableDataRow(TableType::EffectBuffData, id);
}

std::shared_ptr<ItemClientData> Global::getItemClientData(int id) {
  return TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, id);
}

std::vector<std::shared_ptr<ItemData>> Global::GetShopItemDataByType(int type) {
  std::vector<std::shared_ptr<ItemData>> items = TableTool<ItemData>::GetTableData(TableType::ItemServerData);
  std::erase_if(items, [type](const std::shared_ptr<ItemData>& item) {
    if (item->type != type) return true;
    const auto display = getItemClientData(item->id);
    return !display || display->lv_sale == -1;
  });
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a->para2 < b->para2; });
  return items;
}

// ---- [SECTION] Campaign chapters ----

void Global::AddChapterData(const response::UserPveList& chapter) {
  DicChapterData()[chapter.mapid()] = chapter;
}

const response::UserPveList* Global::GetChapterData(int mapId) {
  const std::map<int, response::UserPveList>& chapters = DicChapterData();
  const auto found = chapters.find(mapId);
  return found == chapters.end() ? nullptr : &found->second;
}
