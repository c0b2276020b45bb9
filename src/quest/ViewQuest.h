// The older tabbed quest window (7): a toggle per tab under "Draggable/Tabs" shows or hides its
// page under "Draggable/Panels", made on its first showing. Nothing opens it.
#pragma once

#include <map>

#include "platform/engine/GameObject.h"
#include "ui/EmTabType.h"
#include "ui/PopupPanel.h"

class ViewQuest : public PopupPanel {
 public:
  ViewQuest() = default;
  ViewQuest(const ViewQuest& other) : PopupPanel(other) {}

  void ChangePanel(EmTabType tab, bool show);

  std::map<EmTabType, engine::Ref<engine::GameObject>> m_pages;

 protected:
  void Awake() override;
};

// The older window's pages: no behaviour of their own.
class ViewQuestTurf : public engine::Behaviour {
 public:
  ViewQuestTurf() = default;
  ViewQuestTurf(const ViewQuestTurf& other) : engine::Behaviour(other) {}
};
class ViewQuestAdmin : public engine::Behaviour {
 public:
  ViewQuestAdmin() = default;
  ViewQuestAdmin(const ViewQuestAdmin& other) : engine::Behaviour(other) {}
};
