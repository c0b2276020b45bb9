/*
 * Opens the tips window through the shared alliance helper, then switches it to the wanted panel.
 * Setting a type redraws at once, so a window already open can be moved to another panel.
 */
#include "alliance/AllPopTips.h"

#include "alliance/AllianceWindow.h"

engine::Ref<AllPopTips> AllPopTips::ShowPopTips(AllPopTips_type type) {
  auto tips = ShowAllianceWindow<AllPopTips>(UIMANAGE_MUTEX::UIMANAGE_AllPopTips);
  if (tips) tips->SetType(type);
  return tips;
}

void AllPopTips::Awake() {
  const auto panels = transform().Find("Panels");
  if (!panels) return;
  // Slots equal the enum values because RefreshView indexes Panels with the type itself.
  const std::pair<std::size_t, const char*> slots[] = {
      {0, "Aliance_Help"}, {1, "Alaince_Gift"}, {3, "Alaince_Apply"}};
  for (const auto& [slot, path] : slots)
    if (const auto panel = panels->Find(path))
      Panels[slot] = engine::Ref<engine::GameObject>(&panel->gameObject());
}

void AllPopTips::SetType(AllPopTips_type type) {
  NowType = type;
  RefreshView();
}

void AllPopTips::RefreshView() {
  for (const auto& panel : Panels)
    if (panel) panel->SetActive(false);
  const auto slot = static_cast<std::size_t>(NowType);
  // The bound rejects PopTipsMax, whose value 4 equals the array size.
  if (slot < Panels.size() && Panels[slot]) Panels[slot]->SetActive(true);
}
