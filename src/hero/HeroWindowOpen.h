// How the hero windows open: through the window registry under the UI's centre anchor, and, for
// those that show a hero model, closing the model window with them.
#pragma once

#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"

// Shows window T of that id under the centre anchor with the remove time, at no offset.
template <class T>
engine::Ref<T> OpenCentred(UIMANAGE_MUTEX id, float removeTime = 0.0f) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->template ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, removeTime, 0.0f, 0.0f);
}

// When the window closes, the model window it holds (its _viewModel) closes and is forgotten.
template <class W>
void CloseModelOnClose(W& window) {
  engine::Ref<W> self(&window);
  window.onClose
      .Add([self] {
        if (!self || !self->_viewModel) return;
        self->_viewModel = {};
        ViewShowHeroModel::CloseShowModel();
      })
      .Release();
}
