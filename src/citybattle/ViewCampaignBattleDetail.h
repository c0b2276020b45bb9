// The scouting report of a city area's defenders (28): the advice with the enemy leader, the
// wall's strength, the traps, the heroes and the soldiers, as rows of a scrolling table.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/proto/response.pb.h"
#include "ui/PopupPanel.h"
#include "ui/StatisticsRows.h"

class BattleConfigData;
class CityAreaData;
class ViewCampaignBattle;
namespace widgets {
class UIGrid;
class UILabel;
class UITable;
}  // namespace widgets

class ViewCampaignBattleDetail : public PopupPanel {
 public:
  ViewCampaignBattleDetail() = default;
  ViewCampaignBattleDetail(const ViewCampaignBattleDetail& other) : PopupPanel(other) {}

  static engine::Ref<ViewCampaignBattleDetail> ShowMarchDetailInfo(
      const std::shared_ptr<CityAreaData>& battleConfig,
      const std::optional<response::CityAreaBattleResp>& march);
  // Without an answer the report stands on a wall of 1000 with no traps or soldiers.
  void Init(const std::shared_ptr<CityAreaData>& battleData,
            const std::optional<response::CityAreaBattleResp>& marchInfo);

  engine::Ref<StatisticsGridContent> _gridSectionTittle, _gridSectionItem;
  engine::Ref<StatisticsHeroContent> _gridHeroItem;
  engine::Ref<widgets::UITable> _grid;
  engine::Ref<widgets::UIGrid> _gridHeroLst;
  engine::Ref<widgets::UILabel> _labTips;
  engine::Ref<ViewCampaignBattle> _battleBaseInfo;  // set in the template, or none
  std::shared_ptr<BattleConfigData> _battleData;
  response::CityAreaBattleResp _campaignInfo;
  std::shared_ptr<CityAreaData> _cityAreaData;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // A copy of a row template in the table, with its translated key and its value.
  void AddRow(const engine::Ref<StatisticsGridContent>& form, const std::string& key,
              const std::string& value);
  // A title without value, and a row with a translated value and a colour.
  void AddTitle(const std::string& key);
  void AddRow(const std::string& key, const std::string& valueKey, const widgets::Color& color);
  // Moves an object into the table and lays it out again.
  void MoveIntoTable(engine::Transform& child);
};
