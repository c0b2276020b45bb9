// The profile's flag windows: the settings page (199) showing the player's national flag, the
// flag choice (200) and its cells. Flags come from the flag table and are changed through the
// flag manager.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/MailMapTables.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/PopupPanel.h"

// Loads the row's flag icon ("Icon_Flag/" + sprite) from the image pool into the widget.
void LoadFlagIcon(const FlagData& row, const engine::Ref<widgets::UITexture>& widget);

class ViewSettings : public PopupPanel {
 public:
  ViewSettings() = default;
  ViewSettings(const ViewSettings& other) : PopupPanel(other) {}

  static engine::Ref<ViewSettings> ShowView();
  void Refresh();

  engine::Ref<widgets::UIButton> _btnFlag;
  engine::Ref<widgets::UITexture> _textureFlag;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

class ViewFlagItem : public engine::Behaviour {
 public:
  ViewFlagItem() = default;
  ViewFlagItem(const ViewFlagItem& other)
      : engine::Behaviour(other), labNamePath(other.labNamePath), sprFlagPath(other.sprFlagPath) {}

  void Init(const std::shared_ptr<FlagData>& data) { _data = data; }
  void Refresh();

  engine::Ref<widgets::UILabel> LabName;
  engine::Ref<widgets::UITexture> SprFlag;
  engine::Ref<widgets::UIButton> Btn;
  std::shared_ptr<FlagData> _data;
  std::function<void(const std::shared_ptr<FlagData>&)> OnClick;

  // Template references: paths from the cell object.
  std::string labNamePath = "LabName";
  std::string sprFlagPath = "SprFlag";

 protected:
  void Awake() override;
  void Start() override;
};

class ViewFlag : public PopupPanel {
 public:
  ViewFlag() = default;
  ViewFlag(const ViewFlag& other) : PopupPanel(other) {}

  static engine::Ref<ViewFlag> ShowView();
  static void CloseView();
  // The wait before cell i appears (the first twenty at once).
  static float CellDelay(int i);

  engine::Ref<widgets::UIGrid> _grid;
  engine::Ref<engine::GameObject> _objItem;
  std::vector<std::shared_ptr<FlagData>> _lstData;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { StopAllCoroutines(); }

 private:
  void MakeCell(const std::shared_ptr<FlagData>& row);
  engine::Task MakeCellLater(std::shared_ptr<FlagData> row, float delay);
  void Choose(const std::shared_ptr<FlagData>& row);
};
