// The two small row components of the detail and statistics windows: a key and value line, and
// a hero head with its quality and rank. Windows clone them from a template row per line.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/CharacterTables.h"
#include "net/proto/common.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

// A key and value line: labels "Lab_Key" and "Lab_Value", found on first use.
class StatisticsGridContent : public engine::Behaviour {
 public:
  StatisticsGridContent() = default;
  StatisticsGridContent(const StatisticsGridContent& other)
      : engine::Behaviour(other) {}  // finds its own labels

  // A shown copy of a template row added under the grid, its key the text of `key`; absent
  // without a template or grid.
  static engine::Ref<StatisticsGridContent> AddRow(engine::Transform* grid,
                                                   const engine::Ref<StatisticsGridContent>& templateRow,
                                                   const std::string& key);

  void SetKey(const std::string& text);
  void SetValue(const std::string& text);
  void SetColor(const widgets::Color& color);
  void SetKeyColor(const widgets::Color& color);

 private:
  widgets::UILabel* Label(engine::Ref<widgets::UILabel>& label, const char* name);

  engine::Ref<widgets::UILabel> _labKey, _labValue;
};

// A hero head: the head sprite ("Spr_Head" anywhere below the row), and the rank
// background, rank and quality sprites ("Spr_RankBg", "Spr_RankLevel", "Spr_Quality") where
// the template has them; filled on its first frame.
class StatisticsHeroContent : public engine::Behaviour {
 public:
  StatisticsHeroContent() = default;
  // A copy finds the sprites of its own tree and is filled by its own Init.
  StatisticsHeroContent(const StatisticsHeroContent& other) : engine::Behaviour(other) {}

  void Init(std::shared_ptr<CharacterClientData> data) { ClientData = std::move(data); }
  void Init(const common::UserHero& battleHero);

  engine::Ref<widgets::UISprite> SprPhotoIcon, Spr_RankBg, Spr_RankLevel, Spr_Quality;
  std::optional<common::UserHero> DataHero;
  std::shared_ptr<CharacterClientData> ClientData;

 protected:
  void Awake() override;
  void Start() override;
};
