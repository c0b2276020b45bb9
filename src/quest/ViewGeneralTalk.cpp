/*
 * Opens the portrait window and works out for each line who stands on which side before the base
 * class writes the text. ShowView stores the first line, Start shows it, and the inherited OnClick
 * calls UpdateTalk again for each line that follows. The two speaker rows persist between lines,
 * so a side that a line does not name keeps its hero and only changes colour. Names and colours
 * change at once, while pictures arrive through a load callback.
 */
#include "quest/ViewGeneralTalk.h"

#include <string>

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {
// About 0.63, used for red, green and blue alike with alpha 1, so a silent hero darkens but stays
// opaque.
constexpr float kGrey = 160.0f / 255.0f;
}  // namespace

engine::Ref<ViewGeneralTalk> ViewGeneralTalk::ShowView(std::shared_ptr<DialogConfigData> line,
                                                       Action callBack) {
  auto registry = UINodeManager::Instance();
  // The empty result tells ViewGuideTalk::ShowView that no window opened, and it then runs the
  // action itself.
  if (!registry) return {};
  auto window =
      registry->ShowUINodes<ViewGeneralTalk>(UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk, nullptr, 0.0f);
  if (window) window->Init(std::move(line), std::move(callBack));
  return window;
}

void ViewGeneralTalk::Awake() {
  // Has to come first: the base sets _tsChild, which the lookups below search in.
  ViewGuideTalk::Awake();
  _labName = TsTools::FindChildCom<widgets::UILabel>(_tsChild, "Lab_Name");
  _tsLeftHero = transform().Find("UI Root (3D)/left");
  _tsRightHero = transform().Find("UI Root (3D)/right");
  _leftTexture = TsTools::FindChildCom<widgets::UITexture>(_tsChild, "Left");
  _rightTexture = TsTools::FindChildCom<widgets::UITexture>(_tsChild, "Right");
}

void ViewGeneralTalk::Start() {
  UpdateTalk(_dialogConfigData);
}

// An id of 0 or less, an id without a row, or a pos other than 0 and 1 leaves both sides as they
// were.
void ViewGeneralTalk::SetSpeaker(int pos, int npcId) {
  if (npcId <= 0) return;
  auto speaker = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, npcId);
  if (!speaker) return;
  if (pos == 0) _leftClientData = std::move(speaker);
  if (pos == 1) _rightClientData = std::move(speaker);
}

void ViewGeneralTalk::UpdateTalk(const std::shared_ptr<DialogConfigData>& line) {
  if (line) {
    SetSpeaker(line->pos, line->npc_id);
    // The next speaker is set early so that the listening side is coloured too. With this line by
    // hero 5 at pos 0 and the next by hero 7 at pos 1, the left turns white and the right grey;
    // InitHeroTalk requests hero 7's picture only when that hero speaks.
    if (auto next = line->NextDialog()) SetSpeaker(next->pos, next->npc_id);
    const int speaking = line->npc_id;
    if (_leftClientData) {
      const bool isSpeaking = speaking == _leftClientData->id;
      InitHeroTalk(_leftTexture, 0, _leftClientData, isSpeaking);
      UpdateColor(_leftTexture, isSpeaking);
    }
    if (_rightClientData) {
      const bool isSpeaking = speaking == _rightClientData->id;
      InitHeroTalk(_rightTexture, 1, _rightClientData, isSpeaking);
      UpdateColor(_rightTexture, isSpeaking);
    }
  }
  ViewGuideTalk::UpdateTalk(line);
}

void ViewGeneralTalk::InitHeroTalk(const engine::Ref<widgets::UITexture>& texture, int side,
                                   const std::shared_ptr<RpgHeroClientData>& speaker, bool speaking) {
  if (!speaking || !speaker) return;
  if (_labName) _labName->SetText(LanguageString::GetLang(speaker->name));
  const std::string id = std::to_string(speaker->id);
  if (texture && texture->gameObject().name() == id) {
    UpdateColor(texture, true);
    return;
  }
  if (texture) texture->gameObject().SetActive(false);
  // Sides 0 and 1 select the window's own textures; another side falls back to the texture passed
  // in.
  engine::Ref<widgets::UITexture> shown = side == 0 ? _leftTexture : side == 1 ? _rightTexture : texture;
  if (!shown) return;
  shown->gameObject().SetActive(true);
  // The callback holds the texture's reference, not the window. A load that yields no picture
  // leaves the texture with what it had.
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      "Icon_Tachie/" + id, [shown](const std::shared_ptr<HandlerParam>& param) {
        auto picture = param ? param->assetObj.As<engine::Texture2D>() : engine::Ref<engine::Texture2D>();
        if (shown && picture) shown->SetMainTexture(picture);
      });
}

void ViewGeneralTalk::UpdateColor(const engine::Ref<widgets::UITexture>& texture, bool speaking) {
  if (!texture) return;
  texture->SetColor(speaking ? widgets::Color(1.0f, 1.0f, 1.0f, 1.0f)
                             : widgets::Color(kGrey, kGrey, kGrey, 1.0f));
}

void ViewGeneralTalk::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk, 0.0f);
}
