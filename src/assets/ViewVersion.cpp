/*
 * Keeps the state of the version window as plain members that the start-up check sets. The latest
 * window to wake is the one instance() returns, and a message holds its callback until onClickOk
 * runs it with the part last set by initPart.
 */
#include "assets/ViewVersion.h"

#include "core/ClientContext.h"
#include "platform/engine/Debug.h"

namespace {

struct ViewVersionState {
  engine::Ref<ViewVersion> instance;
};

}  // namespace

engine::Ref<ViewVersion> ViewVersion::instance() {
  return ClientState<ViewVersionState>().instance;
}

void ViewVersion::Awake() {
  ClientState<ViewVersionState>().instance = engine::Ref<ViewVersion>(this);
}

void ViewVersion::OnEnable() {
  if (m_enabledOnce) return;
  m_enabledOnce = true;
  initPart0();
}

void ViewVersion::OnDestroy() {
  auto& state = ClientState<ViewVersionState>();
  // An older window that goes away must not clear the slot of a newer one.
  if (state.instance.Get() == this) state.instance.Reset();
}

void ViewVersion::showMessage(const std::string& msg, const std::string& btnStr,
                              UpdateResourceDelegate okClick) {
  engine::Debug::Log("ViewVersion message: " + msg + " [" + btnStr + "]");
  m_message = msg;
  m_buttonText = btnStr;
  MessagePanel = true;
  onOkClickCallBack = std::move(okClick);
}

void ViewVersion::onClickOk() {
  MessagePanel = false;
  // Runs a copy, because the action may call showMessage and replace the stored callback while it
  // is still running.
  if (UpdateResourceDelegate action = onOkClickCallBack) action(m_DownloadPart);
}

void ViewVersion::initPart(BundlePart part) {
  m_DownloadPart = part;
  hidePanel();
}

void ViewVersion::hidePanel() {
  MessagePanel = false;
  ProcessTips = false;
  SliderPanel = false;
  ProcessContent = false;
}

void ViewVersion::progressCallBack(float value, const std::string&, const std::string& sizeTips,
                                   const std::string& downLoadSpeed) {
  m_ProcessSlider = value;
  m_SliderSlider = value;
  const float hundred = value * 100.0f;  // single precision, fraction dropped
  m_ProcessValue = std::to_string(static_cast<int>(hundred)) + "%";
  m_ProcessDownloadSpeed = downLoadSpeed;
  m_SliderDownloadsize = sizeTips;
  if (messageText.empty()) return;
  // Below 0.6 each tenth has its own tip: 0.25 gives 25 and index 2. From 0.6 on the last tip
  // stays. The line below limits the index for shorter lists.
  const std::size_t index =
      value < 0.6f ? static_cast<std::size_t>(static_cast<int>(hundred) / 10) : messageText.size() - 1;
  m_SliderFilename = messageText[std::min(index, messageText.size() - 1)];
}
