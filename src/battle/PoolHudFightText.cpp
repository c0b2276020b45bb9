/*
 * Shows fight numbers with reused labels, held in two pools that share nothing but the label type
 * and the panel. AddFightText takes a label from the stack through Get, places it and writes its
 * content, and Release hides it and puts it back. The list pool instead hands out elements that
 * own a label and collects them again in UpdateHudTextClear once the label is marked m_remove.
 */
#include "battle/PoolHudFightText.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "ui/UIFollowTarget.h"
#include "ui/UIManager.h"

namespace {

engine::Transform* HudTextPanel() {
  auto ui = UIManager::Instance();
  return ui && ui->m_hudTextPanel ? ui->m_hudTextPanel.Get() : nullptr;
}

struct ManagePool {
  SSList::SList<HudFightTextObj> pool;
};

}  // namespace

PoolHudFightText& PoolHudFightText::Instance() {
  return ClientState<PoolHudFightText>();
}

void PoolHudFightText::Init() {
  Instance().Pool.clear();
}

void PoolHudFightText::AddFightText(glm::vec3 position, const std::string& content, SKILL_HURT_TYPE hurtType,
                                    int camp) {
  auto ui = UIManager::Instance();
  if (!ui) return;
  engine::Ref<HudFightText> label = Instance().Get();
  if (!label) return;
  engine::Transform& shown = label->transform();
  if (engine::Transform* panel = HudTextPanel()) shown.SetParent(panel, true);
  // Set after the parent, so a reused label has local scale 1 whatever it had before.
  shown.SetLocalScale({1, 1, 1});
  shown.SetPosition(UIFollowTarget::UIToWorldPos(position));
  label->InitContent(hurtType, content, camp);
}

engine::Ref<HudFightText> PoolHudFightText::Get() {
  engine::Ref<HudFightText> label;
  // A label whose object went with its interface is dropped.
  while (!label && !Pool.empty()) {
    label = Pool.back();
    Pool.pop_back();
    if (label && label->IsDestroyed) label = nullptr;
  }
  // Reached with an empty label only when the stack ran out; made counts these new labels and not
  // the reused ones.
  if (!label) {
    label = GlobalData::NEWUI<HudFightText>(HudTextPanel());
    if (!label) return label;
    ++made;
  }
  label->InitHudFightText();
  return label;
}

// Each label must be given back once per use: the stack does not look for duplicates, and a second
// push would let two numbers share one label.
void PoolHudFightText::Release(const engine::Ref<HudFightText>& label) {
  if (!label) return;
  label->gameObject().SetActive(false);
  Pool.push_back(label);
}

HudFightTextObj::HudFightTextObj() {
  m_hudFightText = GlobalData::NEWUI<HudFightText>(HudTextPanel());
  if (m_hudFightText) m_hudFightText->gameObject().SetActive(false);
}

SSList::SList<HudFightTextObj>& HudFightTextManage::m_hudFightManagePool() {
  return ClientState<ManagePool>().pool;
}

engine::Ref<HudFightText> HudFightTextManage::GetNewHudFight() {
  auto& pool = m_hudFightManagePool();
  pool.InitPool(20, true);
  auto* element = pool.Pop();
  // An element whose label could not be made gives an empty reference.
  if (!element || !element->baseElement.m_hudFightText) return {};
  element->baseElement.m_hudFightText->InitHudFightText();
  return element->baseElement.m_hudFightText;
}

void HudFightTextManage::UpdateHudTextClear() {
  auto& pool = m_hudFightManagePool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    const auto& label = element->baseElement.m_hudFightText;
    // Labels still in use are passed over; an element without a label is pushed back like a
    // finished one.
    if (label && !label->m_remove) continue;
    if (label) label->OnClear(false);
    pool.Push(element);
  }
}

void HudFightTextManage::ClearHudTextManage() {
  auto& pool = m_hudFightManagePool();
  auto& seek = pool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    if (const auto& label = element->baseElement.m_hudFightText) label->OnClear(true);
  }
  // Comes last, because the loop above reaches the labels through the busy list that this call
  // empties.
  pool.ClearAllBusy();
}
