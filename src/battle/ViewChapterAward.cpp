/*
 * Opens a reward window in one of two modes and fills it from the matching source. The static
 * ShowViewChapterAward calls store the mode and its data in a shared ChapterAwardState before the
 * window is shown, because OnEnable reads them from there. OnEnable picks the table row, Refresh
 * fills the reward panel and, when there is a row, loads a model for the preview. OnDisable clears
 * the reward data for the next opening.
 */
#include "battle/ViewChapterAward.h"

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "battle/CPVEManage.h"
#include "battle/StageAwardPanel.h"
#include "core/ClientContext.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UIButton.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
// Held outside the window because the opening calls set it before a window need exist.
struct ChapterAwardState {
  engine::Ref<ViewChapterAward> instance;
  int chapterID = -1;
  int type = 0;
  std::optional<response::RewardInfo> rewardInfo;
};
ChapterAwardState& State() {
  return ClientState<ChapterAwardState>();
}

// Without a node manager nothing opens, though the caller's mode and data are already stored.
// Without a UIManager the window is opened with no parent given.
void Show() {
  auto nodes = UINodeManager::Instance();
  if (!nodes) return;
  auto ui = UIManager::Instance();
  nodes->ShowUINodes<ViewChapterAward>(UIMANAGE_MUTEX::UIMANAGE_ViewChapterAward,
                                       ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

// A layer set on an object does not pass to its children, so the whole tree is walked.
void SetLayerDeep(engine::Transform& tr, int layer) {
  tr.gameObject().SetLayer(layer);
  for (int i = 0; i < tr.childCount(); ++i) SetLayerDeep(*tr.GetChild(i), layer);
}
}  // namespace

ViewChapterAward::~ViewChapterAward() = default;

engine::Ref<ViewChapterAward>& ViewChapterAward::Instance() {
  return State().instance;
}
int& ViewChapterAward::ChapterID() {
  return State().chapterID;
}
int& ViewChapterAward::Type() {
  return State().type;
}
std::optional<response::RewardInfo>& ViewChapterAward::ShownReward() {
  return State().rewardInfo;
}

void ViewChapterAward::ShowViewChapterAward(int chapterId) {
  // Chapter and mode must be stored before Show, since enabling the window reads both.
  ChapterID() = chapterId;
  Type() = 0;
  Show();
}

void ViewChapterAward::ShowViewChapterAward(const response::RewardInfo& reward) {
  // Stored as a copy, so the caller's message may go away while the window is open.
  ShownReward() = reward;
  Type() = 1;
  Show();
}

void ViewChapterAward::Awake() {
  Instance() = this;
  tr = &transform();
  m_ChapterAward = transform().Find("Preview/Top/ChapterAward");
  m_modelPanel = transform().Find("Preview/BossModel");
  m_stageAwardPanel = TsTools::FindChildCom<StageAwardPanel>(&transform(), "Preview/AwardPanel");
  m_awardBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Preview/AffirmBtn");
  if (m_awardBtn) m_awardBtn->onClick.Add([this] { Close(); }).Release();
}

void ViewChapterAward::OnEnable() {
  // A received reward is shown as received, not as the reward of the chapter opened before.
  m_pveChapterClientData = Type() == 1 ? nullptr
                                       : TableTool<PveChapterClientData>::GetTableDataRow(
                                             TableType::PveChapterClient, ChapterID());
  Refresh();
}

// Chooses the panel's content by what is present: the table row's items first, then the stored
// reward. In mode 1 OnEnable leaves the row empty, so the stored reward is used. With neither,
// Init is not called on the panel.
void ViewChapterAward::Refresh() {
  if (m_stageAwardPanel) {
    if (m_pveChapterClientData) {
      m_stageAwardPanel->Init(m_pveChapterClientData->items);
    } else if (ShownReward()) {
      m_stageAwardPanel->Init(&*ShownReward());
    }
    m_stageAwardPanel->gameObject().SetActive(true);
  }
  // The heading object and the confirm button belong to a received reward only; a chapter preview
  // hides both.
  const bool received = Type() == 1;
  if (m_ChapterAward) m_ChapterAward->gameObject().SetActive(received);
  if (m_awardBtn) m_awardBtn->gameObject().SetActive(received);
  // The model is shown for a chapter preview only, so a received reward ends here.
  if (!m_pveChapterClientData) return;
  const auto monster =
      TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData, ChapterID());
  if (!monster) return;
  AssetPool::Instance().Hero.LoadAsset<engine::GameObject>(
      monster->model, [this](const std::shared_ptr<HandlerParam>& loaded) {
        const auto source =
            loaded ? loaded->assetObj.As<engine::GameObject>() : engine::Ref<engine::GameObject>();
        // The load can finish without an asset, in which case the preview simply stays without a
        // model.
        if (!source || !m_modelPanel) return;
        auto copy = engine::Object::Instantiate(source, m_modelPanel.Get());
        auto& model = copy->transform();
        model.SetLocalPosition(glm::vec3(0.0f, 0.0f, -200.0f));
        model.SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
        model.SetLocalScale(glm::vec3(100.0f));
        // The loaded model brings its own layers; the whole copy is moved to the "UI" layer.
        SetLayerDeep(model, engine::LayerMask::NameToLayer("UI"));
      });
}

// Drops the reward here and in CPVEManage, so the next opening cannot show an old one. Type and
// ChapterID keep their values until the next ShowViewChapterAward call.
void ViewChapterAward::OnDisable() {
  CPVEManage::RewardInfo().reset();
  ShownReward().reset();
  m_pveChapterClientData.reset();
}

void ViewChapterAward::OnDestroy() {
  // Cleared only if it still points here, so destroying an old window does not unregister a newer
  // one.
  if (Instance().Get() == this) Instance() = {};
}
