// The conversation window with hero portraits (173): each line lights the portrait of its
// speaker and greys the other side's speaker; a side keeps its speaker until another is set.
#pragma once

#include <memory>

#include "quest/ViewGuideTalk.h"

class RpgHeroClientData;
namespace widgets {
class UITexture;
}  // namespace widgets

class ViewGeneralTalk : public ViewGuideTalk {
 public:
  ViewGeneralTalk() = default;
  ViewGeneralTalk(const ViewGeneralTalk& other) : ViewGuideTalk(other) {}

  // Opens window 173 with the line and the action.
  static engine::Ref<ViewGeneralTalk> ShowView(std::shared_ptr<DialogConfigData> line, Action callBack);

  // Sets the speakers of this line and of the next one, colours both portraits, shows the text.
  void UpdateTalk(const std::shared_ptr<DialogConfigData>& line) override;
  void CloseView() override;
  // For the speaking side: the name and the portrait "Icon_Tachie/<hero id>" (loaded unless the
  // texture already shows that hero).
  void InitHeroTalk(const engine::Ref<widgets::UITexture>& texture, int side,
                    const std::shared_ptr<RpgHeroClientData>& speaker, bool speaking);
  // White while speaking, grey otherwise.
  static void UpdateColor(const engine::Ref<widgets::UITexture>& texture, bool speaking);

  engine::Ref<widgets::UILabel> _labName;               // "Child/Lab_Name"
  engine::Ref<engine::Transform> _tsLeftHero;           // "UI Root (3D)/left"
  engine::Ref<engine::Transform> _tsRightHero;          // "UI Root (3D)/right"
  engine::Ref<widgets::UITexture> _leftTexture;         // "Child/Left"
  engine::Ref<widgets::UITexture> _rightTexture;        // "Child/Right"
  std::shared_ptr<RpgHeroClientData> _leftClientData;   // speaker on the left
  std::shared_ptr<RpgHeroClientData> _rightClientData;  // speaker on the right

 protected:
  void Awake() override;
  // Only the stored line; no guide character.
  void Start() override;

 private:
  void SetSpeaker(int pos, int npcId);
};
