/*
 * Passes the transform to follow from the show call to the flag through one ClientState slot,
 * which OnDestroy empties.
 */
#include "city/BuildUpFlagView.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "platform/engine/Input.h"

namespace {
struct FlagState {
  engine::Ref<engine::Transform> buildTr;
};
}  // namespace

engine::Ref<engine::Transform>& BuildUpFlagView::buildTr() {
  return ClientState<FlagState>().buildTr;
}

void BuildUpFlagView::ShowBuildUpFlagView(const engine::Ref<engine::Transform>& p_buildTr) {
  // Set before the flag is requested, because both OnEnable and the callback below read the slot
  // rather than this parameter.
  buildTr() = p_buildTr;
  GlobalData::NEWUI<BuildUpFlagView>([](const engine::Ref<BuildUpFlagView>& flag) {
    if (flag) flag->SetTarget(buildTr());
  });
}

void BuildUpFlagView::OnEnable() {
  SetTarget(buildTr());
}

void BuildUpFlagView::Update() {
  if (engine::Input::GetMouseButtonDown(0))
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

void BuildUpFlagView::OnDestroy() {
  buildTr().Reset();
}
