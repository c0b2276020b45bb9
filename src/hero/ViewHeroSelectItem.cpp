/*
 * Draws the hero campaign's picker cell and the slot that shows the chosen hero as a model. SetUI
 * turns m_heroId into its table row and then keeps, replaces or loads the model; a load ends in
 * CreateHeroCallBack, possibly after the slot was emptied. ClientData is the sign for that: SetUI
 * sets it, disabling clears it, and the callback tests it when the model arrives.
 */
#include "hero/ViewHeroSelectItem.h"

#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/Layers.h"
#include "ui/TsTools.h"

namespace {
const glm::vec3 kModelPosition{0.0f, -150.0f, -100.0f};
const glm::vec3 kModelRotation{0.0f, 180.0f, 0.0f};
constexpr float kModelScale = 140.0f;
}  // namespace

void ViewHeroDataItem::Awake() {
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Lev");
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Head");
  _sprRank = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Rank");
  _QualityBG = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Quality/Img_Bg");
  TsSelect = engine::Ref<engine::Transform>(transform().Find("TsSelect"));
  ViewHeroDataItemBase::Awake();
}

void ViewHeroDataItem::Init(const HeroPtr& userHero, const OnSelectHero& callback) {
  ViewHeroDataItemBase::Init(userHero, callback);
  _heroData = userHero;
}

void ViewHeroDataItem::RefreshUI() {
  ViewHeroDataItemBase::RefreshUI();
  if (_heroData) {
    const auto& hero = *_heroData;
    if (_labLev) _labLev->SetText(std::to_string(hero.record.level()));
    if (_sprRank) _sprRank->SetSpriteName(std::to_string(hero.record.rank()));
    if (_QualityBG) _QualityBG->SetSpriteName(hero.StrQuality());
    if (CharacterData && _sprHead) _sprHead->SetSpriteName(CharacterData->icon);
  }
  // The chosen mark follows _isExped even in a cell without a hero.
  if (TsSelect) TsSelect->gameObject().SetActive(_isExped);
}

void ViewHeroSelectItem::Awake() {
  // Five spots 200 apart in x, ordered from the centre outwards with the negative side first: 0,
  // -200, 200, -400, 400.
  posVecArr = {glm::vec3(0.0f, 119.0f, 0.0f), glm::vec3(-200.0f, 119.0f, 0.0f),
               glm::vec3(200.0f, 119.0f, 0.0f), glm::vec3(-400.0f, 119.0f, 0.0f),
               glm::vec3(400.0f, 119.0f, 0.0f)};
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Select/Rank/Lab_Lev");
  m_select = engine::Ref<engine::Transform>(transform().Find("Select"));
  ViewSelectHeroItemBase::Awake();
}

void ViewHeroSelectItem::OnDisable() {
  ViewSelectHeroItemBase::OnDisable();
  // A model still loading is then destroyed on arrival; one already placed stays in m_hero for the
  // next SetUI to reuse.
  ClientData = nullptr;
}

void ViewHeroSelectItem::SetUI() {
  ClientData = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, m_heroId);
  if (m_select) m_select->gameObject().SetActive(static_cast<bool>(ClientData));
  if (!ClientData) return;
  if (const auto owned = GlobalData::GetUserHeroByID(m_heroId); owned && _labLev)
    _labLev->SetText("Lv." + std::to_string(owned->record.level()));
  modelName = ClientData->model + kModelSuffix;
  if (m_hero) {
    // The match works because CreateHeroCallBack names the placed model modelName; an equal name
    // means no new load is needed.
    if (m_hero->name() == modelName) {
      if (!m_hero->activeSelf()) m_hero->SetActive(true);
      return;
    }
    engine::Object::Destroy(m_hero);
    m_hero = {};
  }
  engine::Ref<ViewHeroSelectItem> self(this);
  GlobalData::NEWHERO(modelName, [self](const engine::Ref<engine::GameObject>& model) {
    if (self) self->CreateHeroCallBack(model);
  });
}

void ViewHeroSelectItem::CreateHeroCallBack(const engine::Ref<engine::GameObject>& model) {
  if (!model) return;
  if (!ClientData) {  // emptied while the model loaded
    engine::Object::Destroy(model);
    return;
  }
  // A second load can finish after a first; the model placed earlier is destroyed so that the slot
  // holds one.
  if (m_hero && m_hero != model) engine::Object::Destroy(m_hero);
  m_hero = model;
  auto& place = model->transform();
  // Parented first, because the rotation, position and scale below are local to the "Select" node.
  place.SetParent(m_select.Get(), false);
  place.SetLocalEulerAngles(kModelRotation);
  place.SetLocalPosition(kModelPosition);
  place.SetLocalScale(glm::vec3(kModelScale));
  if (model->layer() != layers::UI) layers::SetTree(place, layers::UI);
  model->SetName(modelName);
}
