// The incoming-march warning HUD (window 211): the table of the marches the watchtower reports,
// a badge with their number and the icon of the most pressing one, and the way into the
// watchtower window. The only store of watchtower reports; its change event tells the watchtower
// window what changed.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ClientContext.h"
#include "march/EmMarch.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

// The reports by march id, walked in the order they were first added.
class WarningMarchTable {
 public:
  using Entry = std::pair<int64_t, world::WatchtowerInfo>;

  world::WatchtowerInfo* Find(int64_t marchId);
  const world::WatchtowerInfo* Find(int64_t marchId) const;
  bool ContainsKey(int64_t marchId) const { return m_index.contains(marchId); }
  void Add(const world::WatchtowerInfo& info);
  void Remove(int64_t marchId);
  void Clear();
  std::size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

 private:
  std::vector<Entry> m_entries;                      // in the order added
  std::unordered_map<int64_t, std::size_t> m_index;  // march id -> index in m_entries
};

class ViewWaringMarch : public PopupPanel {
 public:
  // change 1: a warning was added; 2: a warning was replaced by a newer report; 0: a warning is
  // being removed.
  using OnChangeWaringMarch = engine::Event<ViewWaringMarch, void(int, const world::WatchtowerInfo&)>;
  static constexpr int kRemoved = 0;
  static constexpr int kAdded = 1;
  static constexpr int kReplaced = 2;
  static constexpr float kRemoveTime = 5.0f;

  ViewWaringMarch() = default;
  ViewWaringMarch(const ViewWaringMarch& other) : PopupPanel(other) {}  // finds its own widgets

  // Opens the HUD under the centre anchor unless one exists (the home city's entry).
  static void ShowViewWaringMarch();
  // The live HUD, or absent.
  static engine::Ref<ViewWaringMarch>& Instance() { return ClientState<Slot>().instance; }
  // The warnings of the newest HUD (they stay when it is destroyed, until the next one).
  static const WarningMarchTable& DicWarningMarch() { return ClientState<Slot>().table; }
  // Raised on every change of the table.
  static OnChangeWaringMarch& onChangeWaringMarch() { return ClientState<Slot>().onChange; }

  // Applies one report: adds, replaces or removes its warning, then updates the badge.
  void UpdateWaringQue(world::WatchtowerInfo info);
  // Whether the report heads for the point of one of the player's own marches still on its way
  // while its owner is hostile; that march is copied into own.
  static bool IsConflictWithUserMarch(const world::WatchtowerInfo& temp, world::MarchInfo& own);
  // The badge icon of a kind; kinds without an icon leave it as it is.
  void SetSprType(EmMarchType type);
  // The count, the badge's visibility and its icon.
  void UpdateWaringEffect();

  engine::Ref<widgets::UIButton> BtnTower;      // "BtnTower"
  engine::Ref<widgets::UILabel> LabWarningNum;  // "_tsWarning/LabWarningNum"
  engine::Ref<engine::Transform> _tsWarning;    // "_tsWarning"
  engine::Ref<widgets::UISprite> SprType;       // "_tsWarning/SprType"

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Removes the warnings that are returning or whose time is up, then updates the badge.
  void Update() override;

 private:
  struct Slot {
    engine::Ref<ViewWaringMarch> instance;
    WarningMarchTable table;
    OnChangeWaringMarch onChange;
  };
  static WarningMarchTable& Table() { return ClientState<Slot>().table; }
  void Raise(int change, const world::WatchtowerInfo& info);

  std::unordered_map<int64_t, int64_t> _dicConflicMarchId;
  std::vector<int64_t> _lstFinishIds;
};
