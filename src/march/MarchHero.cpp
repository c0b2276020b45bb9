/*
 * Moves a march's figure by elapsed time and removes it at the end. Walk fixes the timetable,
 * Update advances it frame by frame, and Finish takes the figure out of MapManager's table and
 * destroys it with its arrow. The march record has to be set before Walk, which reads its type and
 * state to decide on a fight. Walk can be called again on a figure still under way, as the map
 * does when a newer record is drawn.
 */
#include "march/MarchHero.h"

#include <algorithm>
#include <glm/common.hpp>

#include "core/ClientContext.h"
#include "core/SceneServices.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/ViewMarchReturnTips.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {
struct InstanceSlot {
  engine::Ref<MarchHero> instance;
};
constexpr const char* kFightClip = "attack_01";
}  // namespace

engine::Ref<MarchHero>& MarchHero::Instance() {
  return ClientState<InstanceSlot>().instance;
}

void MarchHero::ShowViewMarchReturnTips() {
  if (m_marchInfo.ByteSizeLong() != 0) ViewMarchReturnTips::ShowViewMarchReturnTips(m_marchInfo);
}

void MarchHero::ShowViewMarchReturnTips(engine::GameObject& figure) {
  auto hero = figure.GetComponent<MarchHero>();
  // The object handed in may lie below the one that carries the walker, so its parents are
  // searched next.
  if (!hero) hero = figure.GetComponentInParent<MarchHero>();
  if (hero) hero->ShowViewMarchReturnTips();
}

void MarchHero::Walk(const glm::vec3& from, const glm::vec3& to, float left) {
  const auto kind = static_cast<EmMarchType>(m_marchInfo.marchtype());
  const bool attack = kind == EmMarchType::Attack_Npc_City || kind == EmMarchType::Attack_Monster ||
                      kind == EmMarchType::Z_Coming;
  // The comparison is strict: with exactly 3 s left there would be no time to walk, so the figure
  // walks those 3 s and does not fight. With 10 s left an attack walks for 7, fights from there,
  // fades from 9 and is gone at 10.
  m_fights =
      left > kFightSeconds && attack && m_marchInfo.state() == static_cast<int>(EmMarchState::MARCHING);
  m_from = from;
  m_to = to;
  m_moveSeconds = m_fights ? left - kFightSeconds : left;
  m_fadeAfter = left - kFadeSeconds;
  m_elapsed = 0.0f;
  m_walking = true;
  m_arrived = false;
  transform().SetPosition(from);
}

bool MarchHero::WalksOnAfter(float seconds) const {
  return m_walking && !m_arrived && m_moveSeconds > 0.0f && (m_elapsed + seconds) / m_moveSeconds < 1.0f;
}

void MarchHero::Update() {
  if (!m_walking) return;
  m_elapsed += engine::Time::deltaTime();
  // A walk of no length counts as complete at once, which also avoids a division by zero.
  const float share = m_moveSeconds > 0.0f ? std::min(1.0f, m_elapsed / m_moveSeconds) : 1.0f;
  transform().SetPosition(glm::mix(m_from, m_to, share));
  // The arrived flag lets this branch run once per walk; later frames of a fight go straight to
  // the fade check.
  if (!m_arrived && share >= 1.0f) {
    m_arrived = true;
    if (!m_fights) {
      Finish();
      return;
    }
    PlayFight();
  }
  if (!m_fights || m_elapsed < m_fadeAfter) return;
  const float faded = (m_elapsed - m_fadeAfter) / kFadeSeconds;
  SetAlpha(std::max(0.0f, 1.0f - faded));
  if (faded >= 1.0f) Finish();
}

void MarchHero::PlayFight() {
  for (auto& animation : gameObject().GetComponentsInChildren<engine::Animation>(true)) {
    if (!animation->GetClip(kFightClip)) continue;
    animation->SetWrapMode(kFightClip, engine::WrapMode::Loop);
    animation->Play(kFightClip);
  }
}

void MarchHero::SetAlpha(float alpha) {
  m_alpha = alpha;
  for (auto& renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
    for (auto& material : renderer->materials()) {
      glm::vec4 color = material->GetColor("_Color");
      color.a = alpha;
      material->SetColor("_Color", color);
    }
  }
}

void MarchHero::Finish() {
  // Stops further steps, since the object lives on until the frame's end and Finish must not run
  // twice.
  m_walking = false;
  SceneServices::Run(SceneService::CityBattleInitStart);
  engine::Ref<engine::GameObject> self(&gameObject());
  if (MapManager::marchingHero() == self) MapManager::marchingHero().Reset();
  auto& drawn = MapManager::DicPathGuids();
  // A newer drawing of the same march may already have its own entry here, so the entry is erased
  // only if it still holds this figure.
  if (auto found = drawn.find(m_marchInfo.marchid()); found != drawn.end() && found->second.ObjHero == self)
    drawn.erase(found);
  if (m_arrow) engine::Object::Destroy(m_arrow);
  engine::Object::Destroy(self);
}

void MarchHero::OnDestroy() {
  Instance().Reset();
}
