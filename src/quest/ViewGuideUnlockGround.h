// The announcement of a city area to conquer (175): one line whose text names the area and the
// leader of its battle, confirmed with "Btn_Sure". Kept for reuse for 5 s after it closes.
#pragma once

#include <memory>

#include "quest/ViewGuideTalk.h"

class CityAreaData;

class ViewGuideUnlockGround : public ViewGuideTalk {
 public:
  ViewGuideUnlockGround() = default;
  ViewGuideUnlockGround(const ViewGuideUnlockGround& other) : ViewGuideTalk(other) {}

  // Opens window 175 with the line and the action (no city area).
  static engine::Ref<ViewGuideUnlockGround> ShowView(std::shared_ptr<DialogConfigData> line, Action callBack);
  // Opens window 175 for the area with the line dialogId.
  static engine::Ref<ViewGuideUnlockGround> ShowView(std::shared_ptr<CityAreaData> area, int dialogId,
                                                     Action callBack);
  using ViewGuideTalk::Init;
  void Init(std::shared_ptr<CityAreaData> area, std::shared_ptr<DialogConfigData> line, Action callBack);

  // The action, then the close; lines are not chained here.
  void OnClick() override;
  // The line's text as a format: {0} the area's name, {1} its battle's leader (empty without an area).
  void UpdateTalk(const std::shared_ptr<DialogConfigData>& line) override;
  // Returns the dialogue box, then hides the window with remove time 5.
  void CloseView() override;

  engine::Ref<widgets::UIButton> _btnSure;      // "Child/Btn_Sure"
  std::shared_ptr<CityAreaData> _cityAreaData;  // the area announced, if any

 protected:
  void Awake() override;
  void Start() override;
};
