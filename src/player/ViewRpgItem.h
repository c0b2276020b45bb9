// The hero window's item page: five tabs of hero items (consumables, fragments, compose books,
// medals, trophies), each a grid page whose cells appear in a short staggered cascade, page of
// twenty by page of twenty.
#pragma once

#include <map>
#include <vector>

#include "hero/PageBaseRpgHero.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/CItemCell.h"
#include "player/ViewRpgGood.h"
#include "ui/EmTabType.h"

class PageBaseRpgItem : public engine::Behaviour {
 public:
  PageBaseRpgItem() = default;
  PageBaseRpgItem(const PageBaseRpgItem& other)
      : engine::Behaviour(other),
        PageType(other.PageType),
        PageColNum(other.PageColNum),
        PageHorNum(other.PageHorNum),
        DelayHor(other.DelayHor),
        DelayCol(other.DelayCol) {}

  // The bag entries of the bag tab `type`, by bag order; their number. `category` is not used.
  virtual int InitData(int category, int type);
  // The wait before cell i appears: the page's cascade, the same for every page.
  float CellDelay(int i) const;

  engine::Ref<engine::Transform> tr, grid;
  engine::Ref<widgets::UIGrid> _tabItem;
  std::vector<CItemCell*> itemCellList;
  EmTabType PageType = EmTabType::RpgItem_Consumable;
  engine::Ref<ViewRpgGood> _objRpgGood;
  int PageColNum = 5;
  int PageHorNum = 4;
  float DelayHor = 0.005f;
  float DelayCol = 0.001f;
  engine::Ref<widgets::UILabel> _labTips;
  int loadIndex = 0;
  int itemCount = 0;
  int pageCount = 0;
  float delayPage = 0.0f;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void Schedule(int start, int end);
  engine::Task MakeCell(int index, float delay);
  std::vector<bool> m_made;  // the cells made, by index: a rescheduled cascade makes none twice
  bool m_started = false;
};

// A page of the hero window (it keeps every operation of the page base).
class ViewRpgItem : public PageBaseRpgHero {
 public:
  ViewRpgItem() = default;
  ViewRpgItem(const ViewRpgItem& other) : PageBaseRpgHero(other) {}

  void ChangePanel(EmTabType tabType, bool isShow);

  std::map<EmTabType, engine::Ref<PageBaseRpgItem>> _dicPanels;
  engine::Ref<engine::Transform> _tsPanelsRoot, _tsTabRoot;

 protected:
  void Awake() override;
};
