/*
 * Runs two popups: a window with three tabs and a welcome popup that leads into it. Awake looks up
 * the child objects by path, and in the tabbed window Start then connects the tab buttons, whose
 * clicks end in OpenViewLeague. That method keeps the selected tab in currentPanelType and sets
 * panels, buttons and title from it. The welcome popup goes through OpenTab, which opens the
 * tabbed window on the wanted tab and then hides the popup.
 */
#include "alliance/ViewJoinOrCreatAllianc.h"

#include "alliance/AllianceWindow.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"

namespace {

constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_AlianceJoiinCreatView;
constexpr UIMANAGE_MUTEX kWelcome = UIMANAGE_MUTEX::UIMANAGE_Welcome_AliancejoinView;

}  // namespace

engine::Ref<ViewJoinOrCreatAllianc> ViewJoinOrCreatAllianc::ShowView() {
  return ShowAllianceWindow<ViewJoinOrCreatAllianc>(kId);
}

void ViewJoinOrCreatAllianc::HideView() {
  HideAllianceWindow(kId);
}

void ViewJoinOrCreatAllianc::Awake() {
  const engine::Transform* tr = &transform();
  lab_Title = TsTools::FindChildCom<widgets::UILabel>(tr, "Title");
  const char* panels[] = {"Panels/Join", "Panels/Create", "Panels/Apply"};
  const char* buttons[] = {"Buttons/join", "Buttons/create", "Buttons/apply"};
  // One index serves both path lists, Panels, optionsBtn and Titles, so their order must follow
  // JoingCreateApply. A child missing from the template leaves its reference empty, which the
  // later code checks for.
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    if (const auto panel = tr->Find(panels[i]))
      Panels[i] = engine::Ref<engine::GameObject>(&panel->gameObject());
    optionsBtn[i] = TsTools::FindChildCom<widgets::UIButton>(tr, buttons[i]);
  }
}

void ViewJoinOrCreatAllianc::Start() {
  PopupPanel::Start();
  if (optionsBtn[0]) optionsBtn[0]->onClick.Add(this, &ViewJoinOrCreatAllianc::Type_JoingAliance_Click);
  if (optionsBtn[1]) optionsBtn[1]->onClick.Add(this, &ViewJoinOrCreatAllianc::Type_CreateAliacne_Click);
  if (optionsBtn[2]) optionsBtn[2]->onClick.Add(this, &ViewJoinOrCreatAllianc::Type_Apply_Click);
}

void ViewJoinOrCreatAllianc::OpenViewLeague(JoingCreateApply type) {
  // currentPanelType starts as Type_Max, so the first real tab gets past this test and sets up the
  // window.
  if (type == currentPanelType) return;
  currentPanelType = type;
  const int selected = static_cast<int>(type);
  for (int i = 0; i < 3; ++i) {
    const bool on = i == selected;
    if (Panels[i]) Panels[i]->SetActive(on);
    if (const auto& button = optionsBtn[i]) {
      // Child 0 is the unselected mark, hence the inverted flag; the count test keeps GetChild(0)
      // off a button without children.
      if (button->transform().childCount() > 0) button->transform().GetChild(0)->gameObject().SetActive(!on);
      button->normalSprite = on ? "lianmeng_img_xuanzhongtap" : "lianmeng_img_weixuanzhongtap";
    }
    if (on && lab_Title) lab_Title->SetText(LanguageString::GetLang(Titles[static_cast<std::size_t>(i)]));
  }
}

void ViewJoinOrCreatAllianc::Close() {
  PopupPanel::Close();
  HideView();
}

engine::Ref<WelcomeAliancejoinView> WelcomeAliancejoinView::ShowView() {
  return ShowAllianceWindow<WelcomeAliancejoinView>(kWelcome);
}

void WelcomeAliancejoinView::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_Title_Label = TsTools::FindChildCom<widgets::UILabel>(tr, "Title");
  m_Lable_1 = TsTools::FindChildCom<widgets::UILabel>(tr, "Label_1");
  m_Lable_2 = TsTools::FindChildCom<widgets::UILabel>(tr, "Label_2");
  m_Lable_3 = TsTools::FindChildCom<widgets::UILabel>(tr, "Label_3");
  m_Lable_4 = TsTools::FindChildCom<widgets::UILabel>(tr, "Label_4");
  m_JoinAliance_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Join");
  m_CreatAliance_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Create");
  if (m_JoinAliance_Btn) m_JoinAliance_Btn->onClick.Add(this, &WelcomeAliancejoinView::OnJoinAlianceBtnClick);
  if (m_CreatAliance_Btn)
    m_CreatAliance_Btn->onClick.Add(this, &WelcomeAliancejoinView::OnCreatAlianceBtnClick);
}

void WelcomeAliancejoinView::OpenTab(JoingCreateApply type) {
  // The welcome popup is hidden even when the tabbed window could not be shown.
  if (const auto view = ViewJoinOrCreatAllianc::ShowView()) view->SetViewLeague(type);
  HideAllianceWindow(kWelcome);
}

void WelcomeAliancejoinView::OnJoinAlianceBtnClick() {
  OpenTab(JoingCreateApply::Type_JoingAliance);
}

void WelcomeAliancejoinView::OnCreatAlianceBtnClick() {
  OpenTab(JoingCreateApply::Type_CreateAliacne);
}
