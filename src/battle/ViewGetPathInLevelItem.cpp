/*
 * Fills one stage link from three table rows and, on a tap, requests the stage's chapter and opens
 * the preview from the reply. Refresh draws the rows Init stored, so it draws nothing until Init
 * has found a stage marked as a boss stage. A sent request sets a waiting flag that blocks further
 * taps; the reply, a refusal of the same command or a login ends the wait through StopLoading. The
 * medal variant runs the same flow with the active flag forced off and adds a challenge count.
 */
#include "battle/ViewGetPathInLevelItem.h"

#include <string>

#include "battle/CPVEManage.h"
#include "battle/ViewStagePreview.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/StringUtils.h"
#include "data/CampaignTables.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/HeroTipsHooks.h"
#include "hero/ViewHeroDetail.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

namespace {
constexpr widgets::Color kGray{0.5f, 0.5f, 0.5f, 1.0f};

// Raised by a login: every link still waiting stops waiting.
engine::Delegate<void()>& LoadingReset() {
  return ClientState<engine::Delegate<void()>>();
}

// Shows or hides the windows the stage preview covers.
void ShowCovered(bool show) {
  ViewHeroDetail::TogShow(show);
  if (const auto& tog = HeroTipsHooks::Current().TogShowTrophieTips) tog(show);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

// ---- [SECTION] The link -----------------------------------------------------------------------

void ViewGetPathInLevelItem::Awake() {
  BtnLink = GetComponent<widgets::UIButton>();
  LabLvelNo = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_LevelNo");
  LabType = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Type");
  SprBg = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Bg");
  Spr_Boss = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Boss");
  Spr_Border = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Border");
}

void ViewGetPathInLevelItem::Start() {
  if (BtnLink) BtnLink->onClick.Add(this, &ViewGetPathInLevelItem::OnClickLink);
}

// The id and the flag are stored before the row is checked. A missing row or a stage without the
// boss mark returns before the three rows are replaced, so the link keeps what it showed. Refresh
// is virtual, so the medal variant's own Refresh runs from here.
void ViewGetPathInLevelItem::Init(int levelId, bool active) {
  _levelId = levelId;
  _active = active;
  const auto row = TableTool<PveLevelClientData>::GetTableDataRow(TableType::PveLevelClient, levelId);
  if (!row) return;
  if (row->show_boss != 1) {
    engine::Debug::LogError("关卡不是大关" + std::to_string(row->lv_id));
    return;
  }
  LevelData = row;
  ChapterData = TableTool<PveChapterClientData>::GetTableDataRow(TableType::PveChapterClient, row->map_id);
  BossData = TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData, row->boss_id);
  Refresh();
}

// Draws as far as the rows allow: the number needs the level row, the kind also the chapter row,
// and the icon, button state and border also the boss row. Map 3 with index 5 reads "3-5".
void ViewGetPathInLevelItem::Refresh() {
  if (!LevelData) return;
  SetText(LabLvelNo, StringUtils::Format("{0}-{1}", LevelData->map_id, LevelData->index));
  if (!ChapterData) return;
  const bool elite = ChapterData->type == static_cast<int>(ChapterType::Elite);
  // A normal chapter empties the label, which matters when a link is filled again after an elite
  // stage. A chapter of some third kind leaves the label's text alone.
  if (ChapterData->type == static_cast<int>(ChapterType::Normal)) SetText(LabType, {});
  if (elite) SetText(LabType, LanguageString::GetLang("PVEui_015"));
  if (SprBg) SprBg->gameObject().SetActive(elite);
  if (!BossData) return;
  if (Spr_Boss) {
    Spr_Boss->SetSpriteName(BossData->icon);
    Spr_Boss->SetColor(_active ? widgets::kWhite : kGray);
  }
  if (BtnLink) BtnLink->SetIsEnabled(_active);
  if (Spr_Border) Spr_Border->SetSpriteName(StringUtils::Format("hero_{0}", BossData->quality));
}

void ViewGetPathInLevelItem::OnClickLink() {
  if (isLoading || !LevelData) return;
  request::PveReq req;
  req.set_mapid(LevelData->map_id);
  // The callback holds a Ref and tests it before the call, because the reply can arrive after the
  // link is gone.
  const engine::Ref<ViewGetPathInLevelItem> self(this);
  // The flag takes the result of the send. A request that was not sent leaves it false, so no
  // subscription is made and the next tap tries again.
  isLoading = Global::SendData(
      req, Network::TCPGameServerCmds::PVE_INFO,
      Network::MessageHandlers::Typed<response::UserPveList>("ViewGetPathInLevelItem::OnReceiveStageInfo",
                                                             [self](const response::UserPveList& list) {
                                                               if (self) self->OnReceiveStageInfo(list);
                                                             }));
  if (!isLoading) return;
  // A refused request and a new connection answer nothing: the link must not stay waiting.
  m_refused = Network::PlayerNetwork::ReplyRefused().Add([this](int cmd, int) {
    if (cmd == Network::ToInt(Network::TCPGameServerCmds::PVE_INFO)) StopLoading();
  });
  m_reset = LoadingReset().Add([this] { StopLoading(); });
}

// The common end of a wait. Both subscriptions go with the flag, so a later tap starts with none
// left from an earlier request.
void ViewGetPathInLevelItem::StopLoading() {
  isLoading = false;
  m_refused.Reset();
  m_reset.Reset();
}

void ViewGetPathInLevelItem::OnReceiveStageInfo(const response::UserPveList& list) {
  StopLoading();
  if (!LevelData) return;
  const response::UserPve* record = nullptr;
  // The loop runs to the end, so the last entry with this level id wins. The pointer refers into
  // the reply and is not a copy; it stays null when the player has no record, and the preview
  // opens all the same.
  for (const auto& entry : list.userpvelist())
    if (entry.levelid() == LevelData->lv_id) record = &entry;
  ShowCovered(false);
  auto preview = ViewStagePreview::ShowStagePreview(LevelData->lv_id, record, 0.0f);
  if (!preview) return;
  // Handlers of an earlier showing are cleared so that they do not run as well on closing. Release
  // keeps the new one after this statement ends, and since it captures nothing it works even when
  // the link no longer exists.
  preview->onClickClose.Clear();
  preview->onClickClose.Add([] { ShowCovered(true); }).Release();
}

void ViewGetPathInLevelItem::LoginReceive(const response::LoginResponse&) {
  LoadingReset().Invoke();
}

// ---- [SECTION] The medal window's link --------------------------------------------------------

void ViewGetPathInLevelItem_Medal::Awake() {
  ViewGetPathInLevelItem::Awake();
  Lab_ProcessState = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_ProcessState");
}

// The caller's active flag is ignored: false gives the gray icon and the disabled button in the
// base Refresh.
void ViewGetPathInLevelItem_Medal::Init(int levelId, bool) {
  ViewGetPathInLevelItem::Init(levelId, false);
}

void ViewGetPathInLevelItem_Medal::Refresh() {
  ViewGetPathInLevelItem::Refresh();
  if (!Lab_ProcessState) return;
  // The count is looked up by the stored id, not by the level row, so it is set even when the base
  // Refresh returned early. Two challenges of five read "2/5".
  if (const auto* record = CPVEManage::GetUserPve(_levelId)) {
    Lab_ProcessState->SetText(
        StringUtils::Format("{0}/{1}", record->challengetimes(), CPVEManage::GetLevelMaxTime(_levelId)));
    return;
  }
  engine::Debug::LogError("没有该关卡的挑战数据:" + std::to_string(_levelId));
  Lab_ProcessState->SetText("0/0");
}
