// The names of the clips that code plays by name (the sound manager adds folder and extension).
#pragma once

// Holds bare clip names, without folder or extension, which SoundManager joins to a folder and
// ".ogg": "ui_soldier_start" is loaded as "ui_soldier_start.ogg". The text has to match the
// asset's name, whatever the constant is called. PlayBG also compares its argument with
// music_maincity to choose a start position.
struct SoundDefine {
  static constexpr const char* UISkillComplete = "ui_skill_complete";
  static constexpr const char* UIBuildingStart = "ui_building_start";
  static constexpr const char* UITechnologyStart = "ui_technology_start";
  static constexpr const char* UITarpStart = "ui_trap_start";
  static constexpr const char* UISoldierStart = "ui_soldier_start";
  static constexpr const char* UICampaignFail = "ui_campaign_fail";
  static constexpr const char* UICampaignSuccess = "ui_campaign_success";
  static constexpr const char* UIHelicopter = "ui_helicopter";
  static constexpr const char* UIMassifBattle = "ui_massif_battle";
  static constexpr const char* music_battle_legion = "music_battle_legion";
  static constexpr const char* music_battle_rpg = "music_battle_rpg";
  static constexpr const char* music_login = "music_login";
  static constexpr const char* music_maincity = "music_maincity";
  static constexpr const char* music_world = "music_world";
};
