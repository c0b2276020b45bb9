// One stage link of the drop-source panel: the stage's number, its chapter kind, its boss icon
// (white when the player has reached the stage, gray otherwise) and a button that opens the
// stage's preview with the player's record, asked for with command 124. The medal window's
// variant is always gray and disabled and adds the challenges used of those allowed.
#pragma once

#include <memory>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

class PveChapterClientData;
class PveLevelClientData;
class RpgMonsterClientData;
namespace response {
class LoginResponse;
class UserPveList;
}  // namespace response
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

class ViewGetPathInLevelItem : public engine::Behaviour {
 public:
  ViewGetPathInLevelItem() = default;
  ViewGetPathInLevelItem(const ViewGetPathInLevelItem& other) : engine::Behaviour(other) {}

  virtual void Init(int levelId, bool active);
  virtual void Refresh();
  // The link's tap: asks for the stage's chapter (command 124) unless a request is under way.
  void OnClickLink();
  // The reply: the preview of the stage with the player's record of it (none without one).
  void OnReceiveStageInfo(const response::UserPveList& list);
  bool IsLoading() const { return isLoading; }
  int LevelId() const { return _levelId; }

  // A login: requests of the old connection are never answered, so no link waits any more.
  static void LoginReceive(const response::LoginResponse& reply);

  std::shared_ptr<PveLevelClientData> LevelData;
  std::shared_ptr<PveChapterClientData> ChapterData;
  std::shared_ptr<RpgMonsterClientData> BossData;  // the stage's boss
  engine::Ref<widgets::UIButton> BtnLink;
  engine::Ref<widgets::UILabel> LabLvelNo, LabType;
  engine::Ref<widgets::UISprite> SprBg, Spr_Boss, Spr_Border;

 protected:
  void Awake() override;
  void Start() override;
  int _levelId = 0;

 private:
  void StopLoading();
  bool _active = false;
  bool isLoading = false;
  engine::Subscription m_refused, m_reset;
};

class ViewGetPathInLevelItem_Medal : public ViewGetPathInLevelItem {
 public:
  ViewGetPathInLevelItem_Medal() = default;
  ViewGetPathInLevelItem_Medal(const ViewGetPathInLevelItem_Medal& other) : ViewGetPathInLevelItem(other) {}

  void Init(int levelId, bool active) override;
  void Refresh() override;

  engine::Ref<widgets::UILabel> Lab_ProcessState;

 protected:
  void Awake() override;
};
