/*
 * Builds a resource overview from child widgets and keeps it current through game events. Awake
 * maps the counters it finds by resource type and applies capacity, food colour and visibility;
 * Start wires the buttons and draws the diamonds. While the window is enabled, buff, army,
 * resource and building events redraw just the part they affect. The questionnaire button takes a
 * separate path: a confirmation, a fetch on a worker thread polled by a coroutine, then the
 * fetched address handed to the OpenURL hook.
 */
#include "player/ViewResOwnInfo.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "city/CBuildingManage.h"
#include "core/ClientConfig.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/SkillTables.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/http/HttpClient.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "player/QyrPayCon.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr std::size_t kMaxQuestionnaireBytes = 4096;  // one address

struct Counter {
  ResourceType type;
  const char* name;    // below "Res"
  const char* unlock;  // the constant setting of its citadel level
};
// Ties a resource to its child under "Res" and to the setting that unlocks it. Awake and
// UpdateVisibility both walk this table, so a new counter needs all three values.
constexpr Counter kCounters[] = {
    {ResourceType::FOOD, "food", "food_unlock"},       {ResourceType::WOOD, "wood", "wood_unlock"},
    {ResourceType::STONE, "stone", "stone_unlock"},    {ResourceType::ORE, "ore", "ore_unlock"},
    {ResourceType::SILVER, "silver", "silver_unlock"},
};

// The citadel's level as the server counts it: the first built headquarters; 0 without.
int CitadelLevel() {
  const auto* citadel = CBuildingManage::GetUserBuildingByType(CObjectType_Citadel);
  return citadel ? citadel->level() : 0;
}

// Searching backwards from position 0 makes this a prefix test. It is case-sensitive, and leading
// whitespace makes it fail.
bool IsHttps(const std::string& address) {
  return address.rfind("https://", 0) == 0;
}

}  // namespace

void ViewResOwnInfo::Show(bool value) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  if (!value) {
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewResOwnInfo, 5.0f);
    return;
  }
  auto ui = UIManager::Instance();
  // A missing UI manager or anchor gives a null parent; the window is requested all the same.
  engine::Transform* topRight = ui && ui->m_anchorTopRight ? &ui->m_anchorTopRight->transform() : nullptr;
  registry->ShowUINodes<ViewResOwnInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewResOwnInfo, topRight, 5.0f);
}

void ViewResOwnInfo::Awake() {
  const engine::Transform* self = &transform();
  labDiamond = TsTools::FindChildCom<widgets::UILabel>(self, "Diamond/Lab_Diamond");
  btnAddDmd = TsTools::FindChildCom<widgets::UIButton>(self, "Diamond/Btn_Add_Dmd");
  grid = TsTools::FindChildCom<widgets::UIGrid>(self, "Res");
  btnAsk = TsTools::FindChildCom<widgets::UIButton>(self, "RightBtn/btnAsk");
  btnHelp = TsTools::FindChildCom<widgets::UIButton>(self, "RightBtn/btnHelp");
  for (const Counter& counter : kCounters) {
    auto item = TsTools::FindChildCom<ResItem>(self, std::string("Res/") + counter.name);
    // A counter without its child never enters dicRes, and the updates then pass over it.
    if (!item) continue;
    item->Init(counter.type);
    dicRes[counter.type] = item;
  }
  // These three read dicRes, so they must follow the loop that fills it.
  UpdateCapacity();
  UpdateOutput();
  UpdateVisibility();
}

void ViewResOwnInfo::Start() {
  PopupPanel::Start();
  if (btnAddDmd) btnAddDmd->onClick.Add([] { QyrPayCon::OpenExchangeInforView(); }).Release();
  if (btnHelp)
    btnHelp->onClick
        .Add([] {
          ViewSureOption::ShowSureOption(
              [] {
                if (const auto& show = UIHooks::Current().ShowMurel) show();
              },
              {}, LanguageString::String("backup_helptxt"), LanguageString::String("backup_help"), "");
        })
        .Release();
  if (btnAsk)
    btnAsk->onClick
        .Add([this] {
          // The fetch starts from the confirmation's callback, not from the click on the button
          // itself.
          ViewSureOption::ShowSureOption([this] { AskQuestionnaire(); }, {},
                                         LanguageString::String("backup_asktxt"),
                                         LanguageString::String("backup_ask"), "");
        })
        .Release();
  RefreshDiamond();
}

void ViewResOwnInfo::OnEnable() {
  ProductBufferManage::onBuffChange().Add(this, &ViewResOwnInfo::OnBuffChange);
  GlobalData::onUpdayeArmy().Add(this, &ViewResOwnInfo::UpdateOutput);
  GlobalData::ResourceChangeCallBack().Add(this, &ViewResOwnInfo::RefreshDiamond);
  CBuildingManage::BuildChangeCallBack().Add(this, &ViewResOwnInfo::OnBuildChange);
}

// Mirrors OnEnable pair by pair. A handler added there but not removed here would still be called
// while the window is disabled, and enabling would add it again.
void ViewResOwnInfo::OnDisable() {
  ProductBufferManage::onBuffChange().Remove(this, &ViewResOwnInfo::OnBuffChange);
  GlobalData::onUpdayeArmy().Remove(this, &ViewResOwnInfo::UpdateOutput);
  GlobalData::ResourceChangeCallBack().Remove(this, &ViewResOwnInfo::RefreshDiamond);
  CBuildingManage::BuildChangeCallBack().Remove(this, &ViewResOwnInfo::OnBuildChange);
}

void ViewResOwnInfo::UpdateCapacity() {
  for (const auto& [type, item] : dicRes)
    if (item)
      item->UpdateMaxNum(ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_CAPACITY, "Resource",
                                                                   static_cast<int>(type)));
}

void ViewResOwnInfo::UpdateOutput() {
  // Looked up with find, because indexing would insert an empty entry when the food counter is
  // absent.
  const auto food = dicRes.find(ResourceType::FOOD);
  if (food != dicRes.end() && food->second) food->second->UpdateColor();
}

void ViewResOwnInfo::UpdateVisibility() {
  const int level = CitadelLevel();
  for (const Counter& counter : kCounters) {
    const auto item = dicRes.find(counter.type);
    if (item == dicRes.end() || !item->second) continue;
    // Reaching the level is enough: with a setting of 6, level 5 hides the counter and level 6
    // shows it. Without a citadel the level is 0, so a positive setting hides it.
    item->second->gameObject().SetActive(level >= Global::getIntConstantConfigParam(counter.unlock));
  }
  // Requested after the loop, so the layout works with the final set of shown counters.
  if (grid) grid->repositionNow = true;
}

void ViewResOwnInfo::RefreshDiamond() {
  const auto& role = GlobalData::RoleData();
  // Until the role data is loaded the label keeps its present text.
  if (role && role->Loaded && labDiamond)
    labDiamond->SetText(diamondText.Of(role->Diamond, StringUtils::FormatDiamon));
}

void ViewResOwnInfo::OnBuffChange(const common::BuffInfo& buff) {
  // A buff id without a table row is ignored, since its type decides what to redraw.
  const auto row = Global::getEffectBuffData(buff.buffid());
  if (!row) return;
  const auto type = static_cast<BufferType>(row->type);
  // Output and upkeep buffs both lead to the food counter's colour; capacity buffs change the
  // maximums instead. Other types need no redraw here.
  if (type == BufferType::RESOURCE_OUTPUT || type == BufferType::UPKEEP_REDUCTION)
    UpdateOutput();
  else if (type == BufferType::RESOURCE_CAPACITY)
    UpdateCapacity();
}

void ViewResOwnInfo::OnBuildChange(int /*position*/) {
  UpdateVisibility();
}

void ViewResOwnInfo::AskQuestionnaire() {
  StartCoroutine(Questionnaire());
}

engine::Task ViewResOwnInfo::Questionnaire() {
  const std::string endpoint = ClientConfig::Get(kQuestionnaireSetting);
  if (!IsHttps(endpoint)) {
    engine::Debug::LogError("Questionnaire: the endpoint setting is not an https address: " + endpoint);
    co_return;
  }
  // The request runs on a thread of its own, which a window closed meanwhile does not wait for.
  struct Answer {
    std::atomic<bool> done{false};
    http::Response response;
  };
  auto answer = std::make_shared<Answer>();
  // The thread holds its own reference to the answer and a copy of the endpoint, so both stay
  // valid even if the coroutine ends before the request does.
  std::thread([answer, endpoint] {
    http::Options options;
    options.maxBodyBytes = kMaxQuestionnaireBytes;
    answer->response = http::HttpClient::Get(endpoint, options);
    // Set last: the loop below leaves the response alone until it sees this flag, and the atomic
    // store makes the completed response visible to it.
    answer->done = true;
  }).detach();
  while (!answer->done) co_await engine::WaitForNextFrame{};
  const http::Response& response = answer->response;
  if (!response.ok()) {
    engine::Debug::LogWarning("Questionnaire: the request failed: " + response.error);
    co_return;
  }
  OpenQuestionnaire(response.body);
}

bool ViewResOwnInfo::OpenQuestionnaire(std::string answer) {
  // Stripped before the test, because a line break in front of the address would fail the prefix
  // check.
  std::erase(answer, '\n');
  if (!IsHttps(answer)) {
    engine::Debug::LogError("Questionnaire: not an https address, not opened: " + answer);
    return false;
  }
  if (const auto& open = UIHooks::Current().OpenURL) open(answer);
  return true;
}
