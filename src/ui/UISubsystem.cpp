// Registers the UI framework: the widget toolkit's types and the framework's own components and
// windows, so that window templates and scene data can name them.
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/widgets/Widgets.h"
#include "ui/HudText.h"
#include "ui/MultipleSelectBase.h"
#include "ui/ProgressBars.h"
#include "ui/StatisticsRows.h"
#include "ui/TipsView.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIFollowTarget.h"
#include "ui/UIManager.h"
#include "ui/UIManager3D.h"
#include "ui/UINodeManager.h"
#include "ui/ViewBackground.h"
#include "ui/ViewBlankBackground.h"
#include "ui/ViewCalculator.h"
#include "ui/ViewInputName.h"
#include "ui/ViewInputStr.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewNotifyNode.h"
#include "ui/ViewShowHeroModel.h"
#include "ui/ViewSureOption.h"
#include "ui/ViewTipsPanel.h"

using engine::ComponentRegistry;

namespace {

// The template paths of a tip's widgets and its placement direction.
template <class T>
void TipProperties(ComponentRegistry::TypeBuilder<T> builder) {
  // Makes a setter from a pointer to one of TipsView's string members. The inner lambda copies the
  // pointer, so the setter stays usable after path has returned. Since tip.*field is applied to a
  // T, T has to be TipsView or a class derived from it. Each text is taken as it stands, so these
  // setters return true even for an empty path.
  auto path = [](std::string TipsView::*field) {
    return [field](T& tip, std::string_view text) {
      tip.*field = text;
      return true;
    };
  };
  // The three path setters only store text and look no widget up. "direct" differs: its text is
  // parsed, and the setter returns the parser's result, so it can report a value that does not
  // parse.
  builder.Property("titleLabel", path(&TipsView::titleLabelPath))
      .Property("contentLabel", path(&TipsView::contentLabelPath))
      .Property("bkgroundSprite", path(&TipsView::bkgroundSpritePath))
      .Property("direct",
                [](T& tip, std::string_view text) { return engine::ParsePropertyValue(text, tip.direct); });
}

}  // namespace

// Fills the component registry first, then the slots of the scene services that are current at the
// time of the call. The string beside each type is the name that data refers to; it is separate
// from the C++ name, so a class can be renamed as long as its string stays.
void RegisterUISubsystem() {
  widgets::RegisterTypes();
  ComponentRegistry::Register<UINodeManager>("UINodeManager");
  // Keys and member names need not agree: "buildHead" is bound to buildHeadPath, while
  // "ShowLogConsole" is spelled the same on both sides. Data has to use the key.
  ComponentRegistry::Register<UIManager>("UIManager")
      .Field("hudTextPanel", &UIManager::hudTextPanelPath)
      .Field("buildHead", &UIManager::buildHeadPath)
      .Field("ShowLogConsole", &UIManager::ShowLogConsole)
      .Field("storeAddress", &UIManager::storeAddress)
      .Field("applicationId", &UIManager::applicationId);
  ComponentRegistry::Register<UIManager3D>("UIManager3D").Field("camera", &UIManager3D::cameraPath);
  ComponentRegistry::Register<ViewBackground>("ViewBackground");
  RegisterWindowType<ViewBlankBackground>("ViewBlankBackground");
  RegisterWindowType<ViewTipsPanel>("ViewTipsPanel");
  RegisterWindowType<ViewSureOption>("ViewSureOption");
  RegisterWindowType<ViewMessagePanel>("ViewMessagePanel");
  ComponentRegistry::Register<MessageItem>("MessageItem");
  ComponentRegistry::Register<HudText>("HudText");
  // Both tip types get the same four properties; T is deduced from the builder that
  // RegisterWindowType returns.
  TipProperties(RegisterWindowType<TipsView>("TipsView"));
  TipProperties(RegisterWindowType<ViewTextTips>("ViewTextTips"));
  ComponentRegistry::Register<ViewMainOptionMenu>("ViewMainOptionMenu");
  ComponentRegistry::Register<ViewNotifyOptionMenu>("ViewNotifyOptionMenu")
      .Field("IsMain", &ViewNotifyOptionMenu::IsMain);
  RegisterWindowType<MultipleSelectBase>("MultipleSelectBase");
  RegisterWindowType<ViewCalculator>("ViewCalculator");
  RegisterWindowType<ViewShowHeroModel>("ViewShowHeroModel")
      .Field("CamModel", &ViewShowHeroModel::camModelPath)
      .Field("Cam3DUI", &ViewShowHeroModel::cam3DUIPath);
  RegisterWindowType<ViewInputName>("ViewInputName");
  RegisterWindowType<ViewInputStr>("ViewInputStr");
  ComponentRegistry::Register<StatisticsGridContent>("StatisticsGridContent");
  ComponentRegistry::Register<StatisticsHeroContent>("StatisticsHeroContent");
  ComponentRegistry::Register<ViewNotifyNodeCnt>("ViewNotifyNodeCnt");
  ComponentRegistry::Register<ViewNotifyNodeMark>("ViewNotifyNodeMark");
  ComponentRegistry::Register<ViewNotifyNodeMenu>("ViewNotifyNodeMenu")
      .Field("IsAlwaysShow", &ViewNotifyNodeMenu::IsAlwaysShow);
  ComponentRegistry::Register<ProgressCityItem>("ProgressCityItem");
  ComponentRegistry::Register<ProgressCommonItem>("ProgressCommonItem");
  ComponentRegistry::Register<ProgressScienceUpPanel>("ProgressScienceUpPanel");
  ComponentRegistry::Register<ProgressShelteringItem>("ProgressShelteringItem");
  ComponentRegistry::Register<ProgressUpPanelBuildItem>("ProgressUpPanelBuildItem");
  ComponentRegistry::Register<ProgressUpScienceItem>("ProgressUpScienceItem");
  ComponentRegistry::Register<ViewProgressSpeedUp>("ViewProgressSpeedUp");
  ComponentRegistry::Register<ViewProgressUpTrainSolider>("ViewProgressUpTrainSolider");
  ComponentRegistry::Register<ViewProgressUpTreatSolider>("ViewProgressUpTreatSolider");

  // Widgets that follow a point of the 3D scene.
  ComponentRegistry::Register<UIFollowTarget>("UIFollowTarget");

  // What the scenes and the map navigation ask of the option menu and the model display.
  auto& scenes = SceneServices::Current().services;
  // The instance is fetched when the service is called, not captured here, so registration can run
  // before a menu exists. A call made while there is none does nothing.
  scenes[SceneService::CloseMenuAndUI] = [] {
    if (auto menu = ViewMainOptionMenu::Instance()) menu->CloseMenuAndUI();
  };
  // Stored as a plain function with no object bound to it, so it has to be callable without an
  // instance.
  scenes[SceneService::CloseShowModel] = &ViewShowHeroModel::CloseShowModel;
  // Showing asks UIManager and does not test for a ViewMainOptionMenu first, whereas closing and
  // hiding act on the menu's own instance and are skipped without one.
  scenes[SceneService::ShowOptionMenu] = [] {
    if (auto ui = UIManager::Instance()) ui->ShowOptionMenu(true);
  };
  scenes[SceneService::HideMainOptionMenu] = [] {
    if (auto menu = ViewMainOptionMenu::Instance()) menu->Show(false);
  };
}
