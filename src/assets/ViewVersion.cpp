#include "assets/ViewVersion.h"

#include "core/ClientContext.h"
#include "platform/engine/Debug.h"

namespace {

struct ViewVersionState {
  engine::Ref<ViewVersion> instance;
};

}  // namespace

engine::Ref<ViewVersion>& ViewVersion::instance() {
  return ClientState<ViewVersionState>().instance;
}

void ViewVersion::Awake() {
  instance() = engine::Ref<ViewVersion>(this);
}

void ViewVersion::OnDestroy() {
  if (instance().Get() == this) instance().Reset();
}

void ViewVersion::showMessage(const std::string& msg, const std::string& btnStr,
                              UpdateResourceDelegate okClick) {
  engine::Debug::Log("ViewVersion message: " + msg + " [" + btnStr + "]");
  m_message = msg;
  m_buttonText = btnStr;
  m_messageShown = true;
  m_okClick = std::move(okClick);
}

void ViewVersion::ClickOk() {
  m_messageShown = false;
  if (UpdateResourceDelegate action = m_okClick) action(m_part);
}
