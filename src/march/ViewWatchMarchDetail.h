// The army and hero section of the watchtower's detail window, and its hero cells: troop totals,
// troop lines and heroes of a march towards the player, each shown only from the tower level
// that reveals it.
#pragma once

#include <memory>
#include <vector>

#include "data/CharacterTables.h"
#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class StatisticsGridContent;
namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

class WatchMarchHeroContent : public engine::Behaviour {
 public:
  WatchMarchHeroContent() = default;
  WatchMarchHeroContent(const WatchMarchHeroContent& other) : engine::Behaviour(other) {}  // finds its own

  // A hero of the march at a tower level: portrait always, level from 19, quality and troop
  // specialty from 23.
  void Init(std::shared_ptr<RpgHeroClientData> data, const common::UserHero& hero, int lev);

  engine::Ref<widgets::UISprite> SprPhotoIcon;   // "SprPhotoIcon"
  engine::Ref<widgets::UISprite> Spr_RankBg;     // "TsRank/Spr_RankBg"
  engine::Ref<widgets::UISprite> Spr_RankLevel;  // "TsRank/Spr_RankLevel"
  engine::Ref<widgets::UISprite> Spr_Quality;    // "Spr_Quality"
  engine::Ref<widgets::UILabel> Lab_Lev;         // "Lab_Lev"
  engine::Ref<widgets::UISprite> Spr_LeadType;   // "Spr_LeadType"
  common::UserHero DataHero;
  std::shared_ptr<RpgHeroClientData> ClientData;
  engine::Ref<engine::Transform> TsRank;  // "TsRank"

 private:
  void FindWidgets();
  bool m_found = false;
};

class ViewWatchMarchDetail : public PopupPanel {
 public:
  ViewWatchMarchDetail() = default;
  ViewWatchMarchDetail(const ViewWatchMarchDetail& other) : PopupPanel(other) {}  // finds its own

  // Lays out the section for a record at a tower level, replacing what an earlier one laid out.
  void Init(const world::WatchtowerInfo& info, int level);

  engine::Ref<StatisticsGridContent> _gridSectionTittle;  // "_gridSectionTittle": a title line
  engine::Ref<StatisticsGridContent> _gridSectionItem;    // "_gridSectionItem": a content line
  engine::Ref<WatchMarchHeroContent> _gridHeroItem;       // "HeroList/_gridHeroItem": a hero cell
  engine::Ref<widgets::UIGrid> _grid;                     // "_grid"
  engine::Ref<widgets::UIGrid> _gridHeroLst;              // "HeroList/_gridHeroLst"

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();
  void Line(const engine::Ref<StatisticsGridContent>& line, const std::string& key, const std::string& value);

  bool m_found = false;
  std::vector<engine::Ref<engine::Transform>> m_lines;  // the lines and cells made for the shown record
};
