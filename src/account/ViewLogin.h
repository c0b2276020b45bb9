// The login window. A normal start logs in at once with the window's defaults (the release game
// server, port 9933 and the device's account id): the boot flow makes the window from its
// template, hides its children (ReleaseSet) and starts its login task. The visible form (server
// address, port, account id, a server list, a language list, a clear-account button and a
// social-login button) is a developer form: it is served only when the client configuration
// turns it on ("LoginDeveloperForm"), never in a release run.
//
// The login task checks the network, pings the server (3 s at most), stores the account id and
// connects (Global::SetClientConnect); the login request goes out when the connection reports
// success and the login reply destroys the window.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "assets/ViewVersion.h"
#include "data/LanguageString.h"
#include "platform/engine/Task.h"
#include "ui/PopupPanel.h"

namespace response {
class LoginResponse;
}
namespace widgets {
class UIButton;
class UIInput;
class UILabel;
class UIPopupList;
class UISlider;
class UISprite;
class UIToggle;
}  // namespace widgets

class ViewLogin : public PopupPanel {
 public:
  static constexpr int kReleasePort = 9933;
  static constexpr float kPingLimit = 3.0f;  // seconds a ping may take
  // Settings store keys.
  static constexpr const char* kAccountKey = "qyr_account_uid";  // written at each login, never read
  static constexpr const char* kNewAccountKey = "NewAccount";    // 100: a new account was asked for
  static constexpr int kNewAccountValue = 100;
  static constexpr const char* kPlatformNameKey = "pfname";  // the bound platform ...
  static constexpr const char* kPlatformIdKey = "pfId";      // ... and its user id
  // Client configuration keys.
  static constexpr const char* kDeveloperFormSetting = "LoginDeveloperForm";  // "1": the form is served
  static constexpr const char* kReleaseHostSetting = "LoginServerHost";
  static constexpr const char* kTestServerSetting = "LoginTestServer";  // 1 to 4: "name|host"
  static constexpr const char* kFixedTestHostSetting = "LoginFixedTestHost";

  // The live window, or absent.
  static engine::Ref<ViewLogin>& Instance();

  // The release server: the configured host and 9933, unless the executable set another.
  static std::pair<std::string, int> ReleaseServer();
  static void SetReleaseServer(std::string host, int port);
  // Whether the developer form is served: the executable's choice when it made one, else the
  // configuration's (off unless "1").
  static bool DeveloperForm();
  static void SetDeveloperForm(bool on);

  // The boot flow's login: the window from its template below the loading screen; with the
  // resources up to date (start), its children hidden and its login task started on boot.
  static void OpenForBoot(engine::Behaviour& boot, bool start);
  // Login steps: the window goes once the reply's managers are filled; a reply that could not be
  // applied shows the login button again.
  static void LoginReceive(const response::LoginResponse& reply);
  static void LoginFailed();

  // ---- [SECTION] Operations ----
  // The set-up, once (isInit).
  void init();
  // The login task: started by the login button, by RetryLogin and by the boot flow.
  engine::Task Login();
  // The retry button of the version window's message: starts the login task again.
  void RetryLogin(BundlePart part);
  // Hides every direct child of the window.
  void ReleaseSet();
  // The social-login callback: on a successful log-in, shows its user id in the account
  // input's label (the login reads the input's value, which it leaves alone).
  void LoginDelegate(bool success);
  void ShowLoading(bool show);
  // The tip of the progress (p x (tips - 1) / 100) and the bar at (100 - p) / 100.
  void SetLoadingPercentage(int p);
  // The language of the texts: simplified Chinese when the device's language is, else English;
  // the loading tips follow.
  void InitLanguageType();
  // The clear-account button: every setting is deleted, "qyr_account_uid" is stored empty and a
  // new account id mixed from the time and the device id is proposed in the account input.
  void ClearAccount();
  // The new account id: each 16-bit unit of t up to the shorter length becomes d[i] | t[i], or
  // ((d[i] >> 1) | (t[i] >> 1)) & 0x7FFF when that passes 'z'; the rest of t stays.
  static std::string MixAccountId(std::string_view t, std::string_view d);

  // ---- [SECTION] Widgets (from the template) ----
  engine::Ref<widgets::UIInput> _inIp;                    // "Input_Ip": server host or address
  engine::Ref<widgets::UIInput> _inPort;                  // "Input_Port": decimal port
  engine::Ref<widgets::UIInput> _inUid;                   // "Input_Uid": account id of the login
  engine::Ref<widgets::UIButton> _btnLogin;               // "Btn_Login"
  engine::Ref<widgets::UIButton> _btnClearAccount;        // "Btn_ClearAccount"
  engine::Ref<widgets::UILabel> _labWarning;              // "Lab_Warning": cleared when a login starts
  engine::Ref<widgets::UIToggle> _togIp;                  // "Tog_Ip": not used
  engine::Ref<widgets::UIPopupList> _ipList;              // "IpPopupList": "label:host:port" entries
  engine::Ref<widgets::UILabel> _labServerName;           // "Lab_ServerName"
  engine::Ref<widgets::UIPopupList> m_languagePopulList;  // "LanguagePopupList"
  engine::Ref<widgets::UISlider> BarLoadingProcess;       // "Bar_LoadingProcess"
  engine::Ref<widgets::UILabel> LabLoadingTips;           // "Lab_LoadingTips"
  engine::Ref<widgets::UISprite> SprBeginGame;            // "Spr_BeginGame": not used
  engine::Ref<widgets::UIButton> FaceBookLogin;           // "Btn_FaceBookLogin"

  // ---- [SECTION] State ----
  std::map<std::string, LANGUAGE_TYPE> LanguageDic;  // list text -> language
  std::string uid;                                   // account id of the current attempt
  std::string diviceID;                              // device id read at set-up
  bool isInit = false;                               // set-up done
  bool _loadingFinish = true;                        // nothing clears it
  float _processCurStep = 0;                         // not used
  float _processStep = 100;                          // not used
  std::array<std::string, 7> _tips = {"Loading",     "Loading",     "Loading_002", "Loading_003",
                                      "Loading_004", "Loading_005", "Loading_006"};

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FindWidgets();
  void OnClickLogin();     // the login task starts; the button hides
  void OnClickFaceBook();  // the social log-in, answered by LoginDelegate
  void OnIpListChange();
  // The version window's message with its retry button.
  void ShowNetMessage(bool noNetwork);
};
