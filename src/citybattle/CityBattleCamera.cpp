/*
 * Runs one corps battle from scene opening to teardown. Awake finds the scene's slot lists, Start
 * empties the shared pools, builds the fight and opens the view, and Update advances all parts
 * frame by frame. The fight itself begins separately, either at once in OnEnable for a replay or
 * when the opening dialogue closes. The battle state lives in static managers rather than in this
 * component, so it has to be cleared explicitly on both entry and exit.
 */
#include "citybattle/CityBattleCamera.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/CEffectGObjectManage.h"
#include "city/ViewUnlockCityArea.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CSoldierAnimation.h"
#include "citybattle/CityBattleReplayManager.h"
#include "citybattle/CityBattleView.h"
#include "citybattle/CorpsBullet.h"
#include "citybattle/CorpsHero.h"
#include "data/CampaignTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "quest/ViewGuideTalk.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kFormationId = 200;

// The children of the object at path below root, in order.
std::vector<engine::Ref<engine::Transform>> ChildrenOf(engine::Transform& root, const std::string& path) {
  // An empty path or an object that is not found gives an empty list, not an error.
  std::vector<engine::Ref<engine::Transform>> children;
  if (path.empty()) return children;
  auto group = root.Find(path);
  if (!group) return children;
  for (int i = 0; i < group->childCount(); ++i) children.emplace_back(group->GetChild(i));
  return children;
}

// The totals are 64-bit but the view takes int, so a negative total becomes 0 and one beyond the
// int range becomes the largest int.
int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// The fight shown when the scene opens with nothing registered: infantry (11) and cavalry (21)
// of 100 each a side, one hero each, two turns.
void RegisterDemoFight() {
  for (const auto camp : {CORP_ATTACETYPE_ATTACK, CORP_ATTACETYPE_DEFEND}) {
    CBaseAiCorpsManage::RegisterAttackCorpsTypeInfo(camp, 11, 100);
    CBaseAiCorpsManage::RegisterAttackCorpsTypeInfo(camp, 21, 100);
  }
  CBaseAiCorpsManage::RegisterCorpsHeroTypeInfo(CORP_ATTACETYPE_ATTACK, 11112);
  CBaseAiCorpsManage::RegisterCorpsHeroTypeInfo(CORP_ATTACETYPE_DEFEND, 11122);
  // The fields follow the argument order of AddAttackRoundList. acting and target are soldier
  // types, as in PlayReport, not army ids such as 11 or 21.
  struct Step {
    int turn, step;
    CORP_ATTACETYPE camp;
    int acting, target, killed;
  };
  // The attacker kills 50 + 50 of target 1 and 10 + 30 + 60 of target 2, which is the defender's
  // whole 200. The defender kills 20 + 20 + 40 = 80 of target 1, so 20 of those and all 100 of the
  // other type survive. Changed kills should stay within the 100 registered for each army.
  constexpr Step kSteps[] = {
      {1, 1, CORP_ATTACETYPE_ATTACK, 1, 1, 50}, {1, 1, CORP_ATTACETYPE_ATTACK, 2, 1, 50},
      {1, 2, CORP_ATTACETYPE_ATTACK, 2, 2, 10}, {1, 1, CORP_ATTACETYPE_DEFEND, 1, 1, 20},
      {1, 1, CORP_ATTACETYPE_DEFEND, 2, 1, 20}, {2, 1, CORP_ATTACETYPE_ATTACK, 1, 2, 30},
      {2, 1, CORP_ATTACETYPE_ATTACK, 2, 2, 60}, {2, 1, CORP_ATTACETYPE_DEFEND, 2, 1, 40},
  };
  for (const Step& s : kSteps)
    CBaseAiCorpsManage::AddAttackRoundList(s.turn, s.step, s.camp, s.acting, s.target, s.killed);
  CBaseAiCorpsManage::CountAllCorpsDieResult();
}

}  // namespace

void CityBattleCamera::Awake() {
  SingletonComponent<CityBattleCamera>::Awake();
  // The copy constructor takes over just the paths, so a copied camera finds its lists anew below
  // its own transform. A list that is already filled is kept.
  if (m_zhenxing1.empty()) m_zhenxing1 = ChildrenOf(transform(), zhenxing1Path);
  if (m_zhenxing2.empty()) m_zhenxing2 = ChildrenOf(transform(), zhenxing2Path);
  if (m_idleHeroTran1.empty()) m_idleHeroTran1 = ChildrenOf(transform(), idleHero1Path);
  if (m_idleHeroTran2.empty()) m_idleHeroTran2 = ChildrenOf(transform(), idleHero2Path);
  if (m_chengqiangTran.empty()) m_chengqiangTran = ChildrenOf(transform(), chengqiangPath);
}

void CityBattleCamera::OnEnable() {
  // Held by reference so that the reset below reaches the shared flag; a copy would leave it set,
  // and the next opening would skip its dialogue too.
  bool& replaying = CityBattleReplayManager::Replaying();
  if (replaying) {
    CBaseAiCorpsManage::StartAIAttack();
    replaying = false;
    return;
  }
  const auto area = ViewUnlockCityArea::CurUnlockData();
  if (!area) return;
  const auto battle = area->BattleData();
  // Without a battle row the dialogue id is 0; the start of the attack still hangs on
  // ShowDialogue's callback.
  ShowDialogue(battle ? battle->dialogue_id : 0);
}

void CityBattleCamera::Start() {
  SingletonComponent<CityBattleCamera>::Start();
  CorpsBulletManage::ClearAllBullets();
  // Figures hold plain pointers to their own and their target corps, so they are cleared before
  // the corps are.
  CSoldierAnimationManage::ClearAllSoldierAnimation();
  CBaseAiCorpsManage::ClearAllAiCorps();
  CorpsHeroManage::ClearAllCorpHeros();
  InitBattleData();
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  auto view = registry->ShowUINodes<CityBattleView>(UIMANAGE_MUTEX::CityBattleView,
                                                    ui ? ui->CenterAnchor() : nullptr);
  if (!view) return;
  // Read after InitBattleData, which does the counting.
  const auto& total = CBaseAiCorpsManage::S().m_totalSoldierNum;
  view->InitCityBattleView(CBaseAiCorpsManage::GetSelfRoleType() == CORP_ATTACETYPE_ATTACK, "",
                           Saturated(total[0]), Saturated(total[1]));
}

void CityBattleCamera::InitBattleData() {
  auto& s = CBaseAiCorpsManage::S();
  if (s.m_finishInitCorps == 0) {
    engine::Debug::Log("Loading InitBattleData");
    RegisterDemoFight();
  }
  auto camera = engine::Camera::main();
  // Without a main camera the reference is left empty and the setup goes on.
  s.s_cameraTrans =
      camera ? engine::Ref<engine::Transform>(&camera->transform()) : engine::Ref<engine::Transform>();
  CBaseAiCorpsManage::InitAllCorpsTypes(m_zhenxing1, m_zhenxing2, m_chengqiangTran, kFormationId,
                                        kFormationId, m_idleHeroTran1, m_idleHeroTran2);
  CBaseAiCorpsManage::CountTotalSoldierCount();
  CBaseAiCorpsManage::SetAIAttack();
}

// The corps step first, so whatever they change is visible to figures, bullets and heroes within
// the same frame.
void CityBattleCamera::Update() {
  CBaseAiCorpsManage::OnFrame();
  CSoldierAnimationManage::OnFrame();
  CorpsBulletManage::OnFrameMove();
  CorpsHeroManage::OnFrameMove();
  CEffectGObjectManage::OnUpdate();
}

void CityBattleCamera::OnDestroy() {
  ClearCityBattle();
  SingletonComponent<CityBattleCamera>::OnDestroy();
}

void CityBattleCamera::ShowDialogue(int dialogueID) {
  // The callback captures nothing, so it does not depend on this camera still existing when the
  // dialogue closes.
  ViewGuideTalk::ShowView(dialogueID, [] { CBaseAiCorpsManage::StartAIAttack(); });
}

// Also registered as a scene service, so it can run without a camera object and again from
// OnDestroy; it therefore uses no members.
void CityBattleCamera::ClearCityBattle() {
  CorpsBulletManage::ClearAllBullets();
  CSoldierAnimationManage::ClearAllSoldierAnimation();
  CBaseAiCorpsManage::ClearAllAiCorps();
  CorpsHeroManage::ClearAllCorpHeros();
  CEffectGObjectManage::ClearEffectManage();
  // The time scale is global to the engine and would otherwise carry over into the next scene.
  engine::Time::SetTimeScale(1.0f);
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(UIMANAGE_MUTEX::CityBattleView, 0.0f);
  CBaseAiCorpsManage::S().s_cameraTrans.Reset();
}
