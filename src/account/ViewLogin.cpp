/*
 * Prepares the login form and runs the login task that ends in a server connection. init finds the
 * widgets and reads settings and device id once; Start and Login both call it, and whichever comes
 * first does the work. Login then passes reachability, ping and input checks and stores the
 * account id before it calls Global::SetClientConnect. A network failure goes to the version
 * window, whose retry button starts a fresh Login. The login reply and its failure reach the
 * window through Instance, which init sets and OnDestroy clears.
 */
#include "account/ViewLogin.h"

#include <charconv>

#include "core/ClientConfig.h"
#include "core/ClientContext.h"
#include "core/FacebookSdkUtil.h"
#include "core/Game.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/ViewLoadingMap.h"
#include "data/InvariantNumber.h"
#include "platform/engine/Connectivity.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatException.h"
#include "platform/widgets/Widgets.h"
#include "player/CFlagManager.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {

// ---- UTF-16 units of the account id mix ----

std::u16string ToUtf16(std::string_view text) {
  // The lead byte decides the length: 110xxxxx takes two bytes, 1110xxxx three, 11110xxx four. A
  // stray continuation byte, or a lead with too few bytes after it, gives U+FFFD and moves on by
  // one byte, so the loop ends on malformed text too.
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t code = 0xFFFD;
    std::size_t length = 1;
    if (byte < 0x80) {
      code = byte;
    } else if ((byte >> 5) == 0x6 && i + 1 < text.size()) {
      // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
      code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      length = 2;
    } else if ((byte >> 4) == 0xE && i + 2 < text.size()) {
      code = ((byte & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
      length = 3;
    } else if ((byte >> 3) == 0x1E && i + 3 < text.size()) {
      code = ((byte & 0x07u) << 18) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 12) |
             ((static_cast<unsigned char>(text[i + 2]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(text[i + 3]) & 0x3Fu);
      length = 4;
    }
    i += length;
    if (code >= 0x10000) {
      // Code points above U+FFFF need two units. U+1F600 less 0x10000 is 0xF600; its upper ten
      // bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t code) {
  // Expects a code point up to U+10FFFF that is no surrogate, which ToUtf8 ensures. Example: 0xE9
  // gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// A unit that is half of a pair without its other half becomes U+FFFD.
std::string ToUtf8(const std::u16string& units) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      // Reverses the split in ToUtf16: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      // The extra step of i passes over the low half, which would otherwise be taken for a lone
      // one.
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit < 0xE000) {
      // MixAccountId can leave such a half when its loop stops inside a pair of t: the high half
      // has been mixed into a plain unit while the low half stays.
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string InputValue(const engine::Ref<widgets::UIInput>& input) {
  return input ? input->value() : std::string();
}

void SetInput(const engine::Ref<widgets::UIInput>& input, const std::string& value) {
  if (input) input->SetValue(value);
}

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

}  // namespace

// ============================================================================================
// [SECTION] Configuration
// ============================================================================================

namespace {
struct ViewLoginState {
  engine::Ref<ViewLogin> instance;                     // Instance
  std::pair<std::string, int> releaseOverride{"", 0};  // set by the executable
  std::optional<bool> developerForm;                   // set by the executable
};
ViewLoginState& State() {
  return ClientState<ViewLoginState>();
}
}  // namespace

engine::Ref<ViewLogin>& ViewLogin::Instance() {
  return State().instance;
}

std::pair<std::string, int> ViewLogin::ReleaseServer() {
  // An empty host means no override, so setting one falls back to the configured host and the
  // standard port, whatever port came with it.
  if (!State().releaseOverride.first.empty()) return State().releaseOverride;
  return {ClientConfig::Get(kReleaseHostSetting), kReleasePort};
}

void ViewLogin::SetReleaseServer(std::string host, int port) {
  State().releaseOverride = {std::move(host), port};
}

void ViewLogin::SetDeveloperForm(bool on) {
  State().developerForm = on;
}

bool ViewLogin::DeveloperForm() {
  // An explicit false is a choice as well and keeps the form off even if the configuration turns
  // it on.
  if (const auto& developerForm = State().developerForm) return *developerForm;
  const std::string value = ClientConfig::Get(kDeveloperFormSetting);
  // The match is exact: "1" and "true" count, "True" does not.
  return value == "1" || value == "true";
}

// ============================================================================================
// [SECTION] Lifecycle and set-up
// ============================================================================================

void ViewLogin::Start() {
  // Not the first-show step of a registry window: the login window is made by the boot flow,
  // has no window id and plays no opening.
  init();
}

void ViewLogin::OnDestroy() {
  if (Instance().Get() == this) Instance().Reset();
}

void ViewLogin::FindWidgets() {
  // The names must match the template's objects. The code that uses these references tests them
  // first, so an empty one skips its step.
  const engine::Transform* root = &transform();
  _inIp = TsTools::FindChildCom<widgets::UIInput>(root, "Input_Ip");
  _inPort = TsTools::FindChildCom<widgets::UIInput>(root, "Input_Port");
  _inUid = TsTools::FindChildCom<widgets::UIInput>(root, "Input_Uid");
  _btnLogin = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Login");
  _btnClearAccount = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_ClearAccount");
  _labWarning = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Warning");
  _togIp = TsTools::FindChildCom<widgets::UIToggle>(root, "Tog_Ip");
  _ipList = TsTools::FindChildCom<widgets::UIPopupList>(root, "IpPopupList");
  _labServerName = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_ServerName");
  m_languagePopulList = TsTools::FindChildCom<widgets::UIPopupList>(root, "LanguagePopupList");
  BarLoadingProcess = TsTools::FindChildCom<widgets::UISlider>(root, "Bar_LoadingProcess");
  LabLoadingTips = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_LoadingTips");
  SprBeginGame = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_BeginGame");
  FaceBookLogin = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_FaceBookLogin");
}

void ViewLogin::init() {
  // Start and Login may both get here; the early return keeps the handlers from being added twice
  // and the one-time mark below from being read again after its reset.
  if (isInit) return;
  isInit = true;
  FindWidgets();
  Instance() = engine::Ref<ViewLogin>(this);
  engine::Application::SetRunInBackground(true);
  const bool developer = DeveloperForm();

  // The server list: the release server, then (developer form only) the test servers.
  const auto [releaseHost, releasePort] = ReleaseServer();
  if (_ipList) {
    _ipList->Clear();
    // Entries read label:host:port, and OnIpListChange cuts them at the first two colons, so
    // neither the label nor the host may contain one.
    _ipList->AddItem("正式一区:" + releaseHost + ":" + std::to_string(releasePort));
    if (developer) {
      static constexpr int kTestPorts[] = {9933, 9935, 9935, 9935};
      for (int i = 0; i < 4; ++i) {
        // Server i + 1 takes the port at position i. A setting "S1|host" for the first becomes
        // "S1:host:9933"; one without a bar, such as an empty one, adds no entry.
        std::string entry = ClientConfig::Get(kTestServerSetting + std::to_string(i + 1));
        const auto bar = entry.find('|');
        if (bar == std::string::npos) continue;
        entry[bar] = ':';
        _ipList->AddItem(entry + ":" + std::to_string(kTestPorts[i]));
      }
      const std::string fixedHost = ClientConfig::Get(kFixedTestHostSetting);
      if (!fixedHost.empty()) _ipList->AddItem("固定测试服:" + fixedHost + ":9933");
    }
  }
  SetInput(_inIp, releaseHost);
  SetInput(_inPort, std::to_string(releasePort));

  if (m_languagePopulList) {
    m_languagePopulList->Clear();
    m_languagePopulList->AddItem("简体中文");
    m_languagePopulList->AddItem("English");
  }
  LanguageDic = {{"简体中文", LANGUAGE_TYPE::CN}, {"English", LANGUAGE_TYPE::EN}};

  if (developer && FaceBookLogin) FaceBookLogin->onClick.Add(this, &ViewLogin::OnClickFaceBook);

  // The mark works once: 100 makes this run a new-account run, and the 0 written back keeps the
  // next start from being one. Without the key, IsNewAccount is left as it is.
  if (engine::SettingsStore::HasKey(kNewAccountKey)) {
    GlobalData::IsNewAccount() = engine::SettingsStore::GetInt(kNewAccountKey) == kNewAccountValue;
    engine::SettingsStore::SetInt(kNewAccountKey, 0);
  }

  if (developer && _btnClearAccount) _btnClearAccount->onClick.Add(this, &ViewLogin::ClearAccount);
  if (developer && _ipList) _ipList->onChange.Add(this, &ViewLogin::OnIpListChange);

  // A device whose Java side lacks the id method fails the first read; the engine's identifier
  // is then in the cache, and the set-up goes on with it.
  try {
    diviceID = GlobalData::DeviceID();
  } catch (const std::exception& ex) {
    engine::Debug::LogException(std::string("DeviceID: ") + ex.what());
    diviceID = GlobalData::DeviceID();
  }
  // Outside the developer form Login uses this device id as the account id and ignores the input.
  uid = diviceID;
  SetInput(_inUid, diviceID);

  if (_btnLogin) _btnLogin->onClick.Add(this, &ViewLogin::OnClickLogin);
  InitLanguageType();
}

void ViewLogin::OnClickLogin() {
  // Hiding the button keeps a second press from starting a parallel login; LoginFailed shows it
  // again.
  StartCoroutine(Login());
  if (_btnLogin) _btnLogin->gameObject().SetActive(false);
}

void ViewLogin::OnClickFaceBook() {
  // The answer may come after the window is gone, so the callback tests this reference instead of
  // relying on a bare this.
  engine::Ref<ViewLogin> self(this);
  FacebookSdkUtil::login([self](bool success) {
    if (self) self->LoginDelegate(success);
  });
}

void ViewLogin::OnIpListChange() {
  const std::string entry = _ipList ? _ipList->value() : std::string();
  // Example: in "S1:host:9933" the colons are at 2 and 7, which gives the label "S1", the host
  // "host" and the port "9933". An entry with fewer than two colons changes nothing.
  const auto first = entry.find(':');
  const auto second = first == std::string::npos ? std::string::npos : entry.find(':', first + 1);
  if (second == std::string::npos) return;
  SetInput(_inIp, entry.substr(first + 1, second - first - 1));
  SetInput(_inPort, entry.substr(second + 1));
  if (_labServerName) _labServerName->SetText(entry.substr(0, first));
  // A connection to the previously chosen server must not outlive the choice; the next login
  // connects to the new address.
  Global::GetTcpClient().Disconnect();
}

void ViewLogin::InitLanguageType() {
  // Both languages fill all seven slots, because SetLoadingPercentage picks a tip by its position.
  if (Game::IsChineseSimple()) {
    LanguageString::languageType() = LANGUAGE_TYPE::CN;
    _tips = {"加载中", "加载中", "加载配置", "加载场景", "加载建筑", "初始化中", "加载完成"};
  } else {
    LanguageString::languageType() = LANGUAGE_TYPE::EN;
    _tips = {"Loading",         "Loading",     "Load Configuration…", "Load Resources…",
             "Load Resources…", "Initialize…", "Entering game…"};
  }
}

// ============================================================================================
// [SECTION] The login task
// ============================================================================================

engine::Task ViewLogin::Login() {
  co_await engine::WaitForEndOfFrame();
  // The boot flow starts this task right after making the window, possibly before Start has run,
  // and the steps below need the device id and the language.
  init();
  if (engine::Connectivity::internetReachability() == engine::NetworkReachability::NotReachable) {
    ShowNetMessage(true);
    co_return;
  }
  // Without the developer form the window's defaults are used, whatever the inputs hold.
  const bool developer = DeveloperForm();
  const auto [releaseHost, releasePort] = ReleaseServer();
  const std::string ip = developer ? InputValue(_inIp) : releaseHost;
  const std::string port = developer ? InputValue(_inPort) : std::to_string(releasePort);

  engine::Ping ping(ip);
  float elapsed = 0;
  // The limit is tested after the frame wait and before isDone is asked again. At 0.5 s a frame,
  // six frames add up to 3.0, which is still allowed, and the seventh, at 3.5, ends the attempt
  // even if the ping finished in that frame.
  while (!ping.isDone()) {
    elapsed += engine::Time::deltaTime();
    co_await engine::WaitForNextFrame();
    if (elapsed > kPingLimit) {
      ShowNetMessage(false);
      co_return;
    }
  }

  uid = developer ? InputValue(_inUid) : diviceID;
  engine::Debug::Log("点击登陆:" + uid);
  if (port.empty() || ip.empty()) {
    HudText("[ff0000]请输入IP和端口[-]");
    co_return;
  }
  if (!_loadingFinish) {
    HudText("加载完成后再尝试！");
    co_return;
  }

  if (_labWarning) _labWarning->SetText("");
  // Both global ids are handed the account id of this attempt, which in the developer form may be
  // a typed one; the member diviceID keeps the id read at set-up.
  GlobalData::Uuid() = uid;
  GlobalData::SetDeviceID(uid);
  engine::SettingsStore::SetString(kAccountKey, uid);
  // The name key stands for the pair: if it exists, the id is read with it; otherwise both globals
  // keep their values.
  if (engine::SettingsStore::HasKey(kPlatformNameKey)) {
    GlobalData::pfName() = engine::SettingsStore::GetString(kPlatformNameKey);
    GlobalData::pfId() = engine::SettingsStore::GetString(kPlatformIdKey);
  }
  GlobalData::NativeFlagCode() = CFlagManager::GetInstance().GetNativeFlagCode();
  engine::Debug::Log("请求登陆服务器:" + diviceID);
  int portNumber = 0;
  // A port text that does not parse throws out of the task here, before any connection is made but
  // after the account id was stored.
  if (ParseInvariantInt(port, portNumber) != NumberParse::Ok)
    throw text::FormatException("ViewLogin: the port \"" + port + "\" is not a decimal integer");
  Global::SetClientConnect(ip, portNumber);
}

void ViewLogin::RetryLogin(BundlePart) {
  // A retry repeats the whole task, so reachability and ping are checked again and, in the
  // developer form, the inputs are read afresh. Which bundle part the message reports makes no
  // difference.
  StartCoroutine(Login());
}

void ViewLogin::ShowNetMessage(bool noNetwork) {
  // init has set the language by now, since Login calls it before it can fail. Chinese names the
  // two causes apart; other languages get one text for both.
  const bool chinese = LanguageString::languageType() == LANGUAGE_TYPE::CN;
  const std::string message = chinese ? (noNetwork ? "当前设备没有网络" : "无法连接到服务器") : "Net Error";
  const std::string button = chinese ? "重试" : "Retry";
  auto version = ViewVersion::instance();
  if (!version) {
    engine::Debug::LogWarning("ViewLogin: no version window to show \"" + message + "\"");
    return;
  }
  engine::Ref<ViewLogin> self(this);
  version->showMessage(message, button, [self](BundlePart part) {
    if (self) self->RetryLogin(part);
  });
}

// ============================================================================================
// [SECTION] Other operations
// ============================================================================================

void ViewLogin::ReleaseSet() {
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(false);
}

void ViewLogin::LoginDelegate(bool success) {
  const std::string id = FacebookSdkUtil::userId();
  // A log-in that succeeds without a user id is treated like a failed one and leaves the label
  // alone.
  if (!success || id.empty()) return;
  if (_inUid && _inUid->label) _inUid->label->SetText(id);
}

void ViewLogin::ShowLoading(bool show) {
  if (BarLoadingProcess) BarLoadingProcess->gameObject().SetActive(show);
  if (LabLoadingTips) LabLoadingTips->gameObject().SetActive(show);
}

void ViewLogin::SetLoadingPercentage(int p) {
  try {
    // With seven tips the factor is 6 and the division truncates: 50 gives 300 / 100 = 3, 99 gives
    // 5, and only 100 reaches the last tip, 6. Slightly wrong values still find a tip; -17 gives
    // -1 and 117 gives 7, and these throw.
    const int index = p * (static_cast<int>(_tips.size()) - 1) / 100;
    if (index < 0 || index >= static_cast<int>(_tips.size()))
      throw std::out_of_range("ViewLogin: no loading tip for " + std::to_string(p) + "%");
    if (LabLoadingTips)
      LabLoadingTips->SetText(LanguageString::GetLang(_tips[static_cast<std::size_t>(index)]));
  } catch (const std::exception& ex) {
    // The exception ends here, so a missing tip costs only the text and the bar below is still
    // set.
    engine::Debug::LogException(ex.what());
  }
  // The value falls as loading advances: 0% sets 1.0, 25% sets 0.75 and 100% sets 0.0.
  if (BarLoadingProcess) BarLoadingProcess->SetValue(static_cast<float>(100 - p) / 100.0f);
}

void ViewLogin::ClearAccount() {
  // The wipe precedes the write, which it would otherwise undo. No login starts here: the new id
  // only goes into the input, where the next developer-form login reads it.
  engine::SettingsStore::DeleteAll();
  engine::SettingsStore::SetString(kAccountKey, "");
  const std::string t = std::to_string(text::DateTime::Now().Ticks());
  SetInput(_inUid, MixAccountId(t, GlobalData::DeviceID()));
}

std::string ViewLogin::MixAccountId(std::string_view t, std::string_view d) {
  std::u16string time = ToUtf16(t);
  const std::u16string device = ToUtf16(d);
  // The result has as many UTF-16 units as t. An empty d leaves t unchanged, and units of d beyond
  // the length of t are ignored.
  const std::size_t n = std::min(time.size(), device.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned int c = static_cast<unsigned int>(device[i]) | static_cast<unsigned int>(time[i]);
    // Example: '6' (0x36) with 'a' (0x61) gives 0x77, 'w', which stays. '7' (0x37) with 'x' (0x78)
    // gives 0x7F, above 122, so the halves 0x1B and 0x3C are joined to 0x3F, '?'. Halved units are
    // at most 0x7FFF, so no mixed unit falls into the surrogate range.
    if (c > 122)
      c = ((static_cast<unsigned int>(device[i]) >> 1) | (static_cast<unsigned int>(time[i]) >> 1)) & 0x7FFFu;
    time[i] = static_cast<char16_t>(c);
  }
  return ToUtf8(time);
}

// ============================================================================================
// [SECTION] Boot and login reply
// ============================================================================================

void ViewLogin::OpenForBoot(engine::Behaviour& boot, bool start) {
  // The window is made without a parent and moved below the loading screen only if that exists.
  engine::Ref<ViewLogin> login = GlobalData::NEWUI<ViewLogin>(static_cast<engine::Transform*>(nullptr));
  if (!login) return;
  if (auto loading = ViewLoadingMap::Instance())
    GlobalData::AddChild(&loading->transform(), &login->transform(), false, -1);
  // The task runs on boot, not on the window. Without start the children stay as the template has
  // them, and the login waits for its button.
  if (start) {
    login->ReleaseSet();
    boot.StartCoroutine(login->Login());
  }
}

void ViewLogin::LoginReceive(const response::LoginResponse& /*reply*/) {
  // Destroying the object leads to OnDestroy, which clears Instance; after that, a further reply
  // finds no window and does nothing.
  if (auto login = Instance()) engine::Object::Destroy(engine::Ref<engine::GameObject>(&login->gameObject()));
}

void ViewLogin::LoginFailed() {
  // Undoes the hiding by OnClickLogin, so the player can try again after a reply that failed.
  if (auto login = Instance(); login && login->_btnLogin) login->_btnLogin->gameObject().SetActive(true);
}
