// The hero campaign's pieces of the hero picker: its grid item (head, level, rank, quality and
// the chosen mark) and its slot, which shows the chosen hero's model.
#pragma once

#include <string>

#include "hero/ViewSelectHero.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class ViewHeroDataItem : public ViewHeroDataItemBase {
 public:
  ViewHeroDataItem() = default;
  ViewHeroDataItem(const ViewHeroDataItem& other) : ViewHeroDataItemBase(other) {}

  void Init(const HeroPtr& userHero, const OnSelectHero& callback) override;
  void RefreshUI() override;

  engine::Ref<widgets::UILabel> _labLev;
  engine::Ref<widgets::UISprite> _sprHead, _sprRank, _QualityBG;
  engine::Ref<engine::Transform> TsSelect;
  HeroPtr _heroData;

 protected:
  void Awake() override;
};

class ViewHeroSelectItem : public ViewSelectHeroItemBase {
 public:
  static constexpr const char* kModelSuffix = "_Flow";

  ViewHeroSelectItem() = default;
  ViewHeroSelectItem(const ViewHeroSelectItem& other) : ViewSelectHeroItemBase(other) {}

  void SetUI() override;
  // Places a loaded model in the slot, or destroys it when the slot was emptied meanwhile.
  void CreateHeroCallBack(const engine::Ref<engine::GameObject>& model);

  engine::Ref<widgets::UILabel> _labLev;
  engine::Ref<engine::Transform> m_select;
  engine::Ref<engine::GameObject> m_hero;
  std::string modelName;

 protected:
  void Awake() override;
  void OnDisable() override;
};
