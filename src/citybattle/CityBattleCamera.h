// The driver of the city battle scene: it sets the fight up from the registered replay (or a
// built-in demo fight when none was registered), opens the battle view, starts the fight when
// the opening dialogue ends, and steps every part of the fight each frame.
#pragma once

#include <string>
#include <vector>

#include "core/SingletonComponent.h"

class CityBattleView;

class CityBattleCamera : public SingletonComponent<CityBattleCamera> {
 public:
  CityBattleCamera() = default;
  CityBattleCamera(const CityBattleCamera& other)
      : SingletonComponent<CityBattleCamera>(other),
        zhenxing1Path(other.zhenxing1Path),
        zhenxing2Path(other.zhenxing2Path),
        idleHero1Path(other.idleHero1Path),
        idleHero2Path(other.idleHero2Path),
        chengqiangPath(other.chengqiangPath) {}

  // Registers the demo fight when no army was registered, then builds the shown corps in the
  // scene's formations, counts the soldiers and arms the attack.
  void InitBattleData();
  // The guide dialogue; when it closes the corps attack.
  static void ShowDialogue(int dialogueID);
  // Everything of the fight goes: bullets, figures, corps, heroes and effects; the time scale
  // back to 1, the battle view removed, the battle camera forgotten.
  static void ClearCityBattle();

  // The scene's objects: formation slots of the attacker and the defender, places of heroes
  // without a corps per camp, and the wall's objects (four bowmen places, then the wall).
  std::vector<engine::Ref<engine::Transform>> m_zhenxing1, m_zhenxing2;
  std::vector<engine::Ref<engine::Transform>> m_idleHeroTran1, m_idleHeroTran2;
  std::vector<engine::Ref<engine::Transform>> m_chengqiangTran;
  // Set in the scene: the objects whose children are those lists.
  std::string zhenxing1Path, zhenxing2Path, idleHero1Path, idleHero2Path, chengqiangPath;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
