// The count window of hero experience items (window 37): how many to feed the hero, and the
// level and fill the experience reaches, bounded by the level cap of the lord's level.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "player/ViewMultipleSelectItemBase.h"

namespace common {
struct ClientUserHero;
}

class ViewMultipleSelectExpItem : public ViewMultipleSelectItemBase {
 public:
  ViewMultipleSelectExpItem() = default;
  ViewMultipleSelectExpItem(const ViewMultipleSelectExpItem& other)
      : ViewMultipleSelectItemBase(other),
        labTipsPath(other.labTipsPath),
        labExpStatePath(other.labExpStatePath),
        sprHeadPath(other.sprHeadPath),
        sprQualityPath(other.sprQualityPath) {}

  // Opens window 37 (centre anchor, remove time 0: made anew for each opening) for the hero,
  // with the count at maxCount.
  static engine::Ref<ViewMultipleSelectExpItem> ShowMutiSelectExpItem(
      int itemID, std::shared_ptr<common::ClientUserHero> heroData, int maxCount, CancelAction cancleBack,
      SureAction sureBack);

  void SelectChange(int64_t p_selectCount) override;
  // (per - 0.004999) x 100 to the nearest whole number, thousands grouped, then "%".
  static std::string FormatPercent(float per);

  engine::Ref<widgets::UILabel> _labTips, _labExpState;
  engine::Ref<widgets::UISprite> _sprHead, _sprQuality;
  std::shared_ptr<common::ClientUserHero> HeroData;
  int maxLev = 60;
  int64_t maxNeed = 0;

  // The template's paths of the four widgets.
  std::string labTipsPath = "Top/Tips";
  std::string labExpStatePath = "ExpState";
  std::string sprHeadPath = "Hero/HeadSprite";
  std::string sprQualityPath = "Hero/QualitySprite";

 protected:
  void Awake() override;
  // The hero's name, head and quality; no opening animation, sound or open notice.
  void Start() override;
};
