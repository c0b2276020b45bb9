/*
 * Shows a window with a title and a text: the registry supplies it, Awake finds its labels, and
 * Init then writes both texts.
 */
#include "ui/ViewTipsPanel.h"

#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

engine::Ref<ViewTipsPanel> ViewTipsPanel::ShowSureOption(const std::string& title,
                                                         const std::string& content) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto panel = registry->ShowUINodes<ViewTipsPanel>(UIMANAGE_MUTEX::UIMANAGE_ViewTipsPanel,
                                                    ui ? ui->CenterAnchor() : nullptr, 0.0f);
  // The texts are set on each call, so a window that is shown again does not keep its former ones.
  if (panel) panel->Init(title, content);
  return panel;
}

void ViewTipsPanel::Init(const std::string& title, const std::string& content) {
  if (m_titleLabel) m_titleLabel->SetText(title);
  if (m_contentLabel) m_contentLabel->SetText(content);
}

void ViewTipsPanel::Awake() {
  // Set first, as both label searches start from it.
  tr = engine::Ref<engine::Transform>(&transform());
  m_titleLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Tittle");
  m_contentLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Content");
}
