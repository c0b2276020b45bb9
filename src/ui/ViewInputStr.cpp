/*
 * Runs a text dialog with a confirm and a cancel button. ShowInputOption obtains the window from
 * the registry, replaces empty captions with defaults and passes everything to Init, which wires
 * the buttons for this request. Each button runs its callback, if there is one, and then closes
 * the window.
 */
#include "ui/ViewInputStr.h"

#include "data/LanguageString.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

engine::Ref<ViewInputStr> ViewInputStr::ShowInputOption(OnSure onSure, OnCancel onCancle,
                                                        const std::string& content, std::string tilttle,
                                                        std::string sure, std::string cancle) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewInputStr>(UIMANAGE_MUTEX::UIMANAGE_ViewInPut,
                                                    ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (!window) return {};
  // The default is looked up here because Init shows the title as given. A caller's own title must
  // therefore be finished text, while button captions may be language keys.
  if (tilttle.empty()) tilttle = LanguageString::GetLang("TS_tip_002");
  if (sure.empty()) sure = LanguageString::GetLang("Button_000");
  if (cancle.empty()) cancle = LanguageString::GetLang("JZui_006");
  window->Init(std::move(onSure), std::move(onCancle), content, tilttle, sure, cancle);
  return window;
}

void ViewInputStr::Awake() {
  _btnSure = TsTools::FindChildCom<widgets::UIButton>(&transform(), "BG/Type0/Btn_Sure");
  _btnCancle = TsTools::FindChildCom<widgets::UIButton>(&transform(), "BG/Type0/Btn_Cancle");
  _labContent = TsTools::FindChildCom<widgets::UILabel>(&transform(), "BG/Lab_Content");
  _labSure = TsTools::FindChildCom<widgets::UILabel>(&transform(), "BG/Type0/Btn_Sure/Lab_Sure");
  _labCancle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "BG/Type0/Btn_Cancle/Lab_Cancle");
  _labTittle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "BG/Lab_Tittle");
  _input = TsTools::FindChildCom<widgets::UIInput>(&transform(), "BG/Input");
  if (auto row = transform().Find("BG/Type0")) type0 = engine::Ref<engine::GameObject>(&row->gameObject());
  // Players' texts are shown as typed: no mark-up is read from them.
  if (_labContent) _labContent->supportEncoding = false;
}

void ViewInputStr::Init(OnSure onSure, OnCancel onCancle, const std::string& content,
                        const std::string& tittle, const std::string& sure, const std::string& cancle) {
  engine::Ref<ViewInputStr> self(this);
  if (_btnSure) {
    // Init can run again on the same window, so the previous request's handler is removed first;
    // otherwise one press would run the old callback as well.
    _btnSure->onClick.Clear();
    _btnSure->onClick
        .Add([self, onSure] {
          if (!self) return;
          if (onSure) onSure(self->Content());
          self->Close();
        })
        .Release();
  }
  if (_btnCancle) {
    _btnCancle->onClick.Clear();
    _btnCancle->onClick
        .Add([self, onCancle] {
          if (!self) return;
          if (onCancle) onCancle();
          self->Close();
        })
        .Release();
  }
  // The label takes the text only where the template has no input field.
  if (_input)
    _input->Set(content, false);
  else if (_labContent)
    _labContent->SetText(content);
  if (_labTittle) _labTittle->SetText(tittle);
  // A caption is looked up as a key; a text that is no key is shown as it is.
  if (_labSure) _labSure->SetText(LanguageString::GetLang(sure));
  if (_labCancle) _labCancle->SetText(LanguageString::GetLang(cancle));
  ShowType(0);
}

void ViewInputStr::ShowType(int index) {
  // Both buttons sit under BG/Type0, so any index but 0 hides them.
  if (type0) type0->SetActive(index == 0);
}

std::string ViewInputStr::Content() const {
  // Reads from the same widget that Init prefers, so an unedited dialog hands back the text it was
  // opened with; with neither widget the result is empty.
  if (_input) return _input->value();
  return _labContent ? _labContent->text() : std::string();
}
