// The attribute page of the hero detail window: strength, agility and intelligence with their
// growth, the hero's description, a row per combat attribute above 0, and the tip of a row.
#pragma once

#include <string>
#include <vector>

#include "data/AttribValue.h"
#include "hero/PageBaseRpgHero.h"

namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
}  // namespace widgets

enum class EmPropType { Strength = 0, Agility = 1, Intelligence = 2 };

// A row's labels "Lab_Name", "Lab_Value", "Lab_UpValue", the button on its root and its texts.
class HeroPropRow : public engine::Behaviour {
 public:
  HeroPropRow() = default;
  HeroPropRow(const HeroPropRow& other) : engine::Behaviour(other) {}

  void Refresh();

  engine::Ref<widgets::UILabel> _labName, _labValue, _labUpValue;
  engine::Ref<widgets::UIButton> BtnSelf;
  std::string Name, Value, Desc, DescEffect;

 protected:
  void Awake() override;
  void Start() override { Refresh(); }
  std::string _upValue;
};

// A base attribute row: the value and its growth per level ("0.00").
class ViewHeroPropItem : public HeroPropRow {
 public:
  ViewHeroPropItem() = default;
  ViewHeroPropItem(const ViewHeroPropItem& other) : HeroPropRow(other) {}
  void Init(EmPropType type, int value, float upValue);
};

// A combat attribute row: the value in the default number format.
class ViewHeroDetailPropItem : public HeroPropRow {
 public:
  ViewHeroDetailPropItem() = default;
  ViewHeroDetailPropItem(const ViewHeroDetailPropItem& other) : HeroPropRow(other) {}
  void Init(AttribValue attr, float value);
};

// The tip of a row: three lines in the linked label "Content"; a touch hides it.
class ViewShowPropTips : public engine::Behaviour {
 public:
  ViewShowPropTips() = default;
  ViewShowPropTips(const ViewShowPropTips& other) : engine::Behaviour(other) {}

  void InitSkillData(const std::string& attrName, const std::string& value, const std::string& desc,
                     const std::string& extraDesc);

  std::string _content;
  engine::Ref<widgets::UILabel> Content;
  engine::Ref<widgets::UIButton> _btnClose;

 protected:
  void Awake() override;
  void Start() override;
};

class ViewHeroDetailPropInfo : public PageBaseRpgHero {
 public:
  ViewHeroDetailPropInfo() = default;
  ViewHeroDetailPropInfo(const ViewHeroDetailPropInfo& other) : PageBaseRpgHero(other) {}

  void Refresh() override;
  // The tip of a base row (its effect on the third line) or of a detail row (an empty third line).
  void ShowProptips(const ViewHeroPropItem& propItem);
  void ShowProptips(const ViewHeroDetailPropItem& propItem);

  engine::Ref<engine::Transform> _tsBasePropInfo, _tsDetailInfo;
  engine::Ref<widgets::UILabel> _labHeroDesc;
  engine::Ref<ViewHeroPropItem> _propStrength, _propAgility, _propIntelligence;
  engine::Ref<ViewShowPropTips> _tsShowPropTips;
  engine::Ref<widgets::UIGrid> _tabDetailProp;
  engine::Ref<ViewHeroDetailPropItem> _objDetailItem;
  engine::Ref<widgets::UIButton> _btnChgPropInfo;
  std::vector<engine::Ref<engine::Transform>> m_rows;  // the detail rows made by the last redraw

 protected:
  void Awake() override;
  void Start() override;
};
