#include "city/BuildInfoView.h"

#include "city/BuildInfoViewManage.h"
#include "city/CBuilding.h"
#include "data/BuildingTables.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/ChildrenNamed.h"
#include "ui/UIFollowTarget.h"

namespace {

constexpr float kHeadOffset = 60.0f;  // the view sits this many UI units above the building

// Shows or hides a widget's object when that changes, without taking a handle to the object.
template <class W>
void SetShown(const engine::Ref<W>& widget, bool value) {
  W* shown = widget.Get();
  if (shown && shown->gameObject().activeSelf() != value) shown->gameObject().SetActive(value);
}

}  // namespace

// A view copied from its template (which never wakes) finds all its parts here; one copied from
// a woken view has them remapped already.
void BuildInfoView::Awake() {
  engine::Transform& self = transform();
  if (!tr) tr = engine::Ref<engine::Transform>(&self);
  if (!uiFollowTarget) {
    uiFollowTarget = GetComponent<UIFollowTarget>();
    if (!uiFollowTarget) uiFollowTarget = gameObject().AddComponent<UIFollowTarget>();
  }
  if (m_icon && m_buildName) return;
  const auto [icon, name] =
      ChildrenNamed<2>(self, {std::string_view("Icon"), std::string_view("BuildNameLabel")});
  if (!m_icon && icon) m_icon = icon->gameObject().GetComponent<widgets::UISprite>();
  if (!m_buildName && name) m_buildName = name->gameObject().GetComponent<widgets::UILabel>();
}

// A copy of the template holds none of the four: Remap passes absent handles by.
void BuildInfoView::RemapReferences(const engine::InstanceMap& map) {
  map.Remap(tr);
  map.Remap(uiFollowTarget);
  map.Remap(m_icon);
  map.Remap(m_buildName);
}

void BuildInfoView::SetBuilding(CBuilding* building) {
  m_cBuilding = building;
  ReSetIcon();
  if (building != nullptr && building->BuildingGObject() && uiFollowTarget) {
    uiFollowTarget->SetTarget(engine::Ref<engine::Transform>(&building->BuildingGObject()->transform()));
    uiFollowTarget->SetOffset(0.0f, kHeadOffset, 0.0f);
  }
}

void BuildInfoView::ReSetIcon(const BuildInfoViewManage::RunningKinds& running) {
  if (!gameObject().activeSelf()) Show(true);
  int icon = 0;
  const bool shown =
      m_cBuilding != nullptr && BuildInfoViewManage::BuildTypeIcon(*m_cBuilding, icon, running);
  SetShown(m_icon, shown);
  if (shown && m_icon) m_icon->SetSpriteName(iconArr[static_cast<std::size_t>(icon)]);
}

void BuildInfoView::Show(bool value) {
  gameObject().SetActive(value);
}

void BuildInfoView::ShowName(bool value) {
  const auto des = m_cBuilding != nullptr ? m_cBuilding->GetBuildingDesData() : nullptr;
  const bool shown = des != nullptr && value;
  SetShown(m_buildName, shown);
  if (!shown || !m_buildName) return;
  m_buildName->SetText(LanguageString::GetLang(des->name));
  if (des->offset.empty()) return;
  const auto parts = SplitListText(des->offset, '_');
  if (parts.size() < 2) return;
  const float x = static_cast<float>(ListPieceInt(parts[0], "offset"));
  const float y = static_cast<float>(ListPieceInt(parts[1], "offset"));
  m_buildName->transform().SetLocalPosition(glm::vec3(x, y, 0.0f));
}
