/*
 * Reads hero and monster rows and answers questions about their skills, model and attributes.
 * Skill ids, delays and energy gains share one slot numbering: 0 is the common attack and 1 to 4
 * are the skills. Ids and gains sit on the character row itself, while delays and animation
 * effects come from the model row that DtModel finds. Parsed lists are kept after first use:
 * effects in client state by character id, monster attributes in the row.
 */
#include "data/CharacterTables.h"

#include <cstdint>

#include "core/ClientContext.h"
#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "platform/engine/Debug.h"

// ---- [SECTION] Character rows ----

namespace {

// Held in the client state and not in a row, so all character rows share one map: character id
// first, then animation name.
struct CharacterEffectState {
  std::unordered_map<int, std::map<std::string, CharacterExternAttrib>> characterExternAttrib;
};

}  // namespace

std::unordered_map<int, std::map<std::string, CharacterExternAttrib>>&
CharacterClientData::characterExternAttrib() {
  return ClientState<CharacterEffectState>().characterExternAttrib;
}

std::shared_ptr<ModelData> CharacterClientData::DtModel() {
  std::int32_t modelId = 0;
  std::shared_ptr<ModelData> row;
  // The model column is text; when it is not an integer, the look-up is skipped and the result is
  // null.
  if (ParseInvariantInt(model, modelId) == NumberParse::Ok)
    row = m_model.Get<ModelData>(TableType::ModelData, modelId);
  // The flag limits the warning to one per row object, though callers may ask again and again.
  if (!row && !m_reportedNoModel) {
    m_reportedNoModel = true;
    engine::Debug::LogWarning("character " + std::to_string(id) + " names no model row: \"" + model + "\"");
  }
  return row;
}

int CharacterClientData::GetCharacterSkillID(int index) const {
  switch (index) {
    case 0: return rpgCommonAttackID;
    case 1: return rpgSkillAttackID1;
    case 2: return rpgSkillAttackID2;
    case 3: return rpgSkillAttackID3;
    case 4: return rpgSkillAttackID4;
    default: return 0;
  }
}

// Gives 0 for every index, the same value GetCharacterSkillID gives for an unknown slot.
int CharacterClientData::GetCharacterMarchSkillID(int index) const {
  (void)index;
  return 0;
}

void CharacterClientData::GetCharacterAnimationEffect(int characterID, const std::string& animationName,
                                                      std::string& effectName, float& delayTime,
                                                      float& exitTime, glm::vec3& offset) {
  // The outputs are reset first, so each early return leaves an empty name, zero times and a zero
  // offset.
  effectName.clear();
  delayTime = 0;
  exitTime = 0;
  offset = glm::vec3(0.0f);

  auto& effectsByCharacter = characterExternAttrib();
  auto cached = effectsByCharacter.find(characterID);
  // The list is parsed from this row's own model but filed under characterID, so the caller must
  // pass the id of this row; the entry is then reused for that id.
  if (cached == effectsByCharacter.end()) {
    // Without its model row the list is not known yet: nothing is kept, the next call tries again.
    const auto modelRow = DtModel();
    if (!modelRow) return;
    std::map<std::string, CharacterExternAttrib> effects;
    for (const std::string_view entry : SplitListText(modelRow->animationEffectTime, '|')) {
      const auto parts = SplitListText(entry, ',');
      // An entry is "animation,effect,delay,exit" with an optional ",x,y,z". For example
      // "attack,fx,0.2,1.5,0,1,0" has seven pieces and sets the offset to (0, 1, 0). Four to six
      // pieces leave the offset at its default, and fewer than four skip the entry.
      if (parts.size() <= 3) continue;
      CharacterExternAttrib record;
      record.EffectName = std::string(parts[1]);
      record.delayTime = ListPieceFloat(parts[2], "animationEffectTime");
      record.effectExitTime = ListPieceFloat(parts[3], "animationEffectTime");
      if (parts.size() > 6)
        record.offsetPos = glm::vec3(ListPieceFloat(parts[4], "animationEffectTime"),
                                     ListPieceFloat(parts[5], "animationEffectTime"),
                                     ListPieceFloat(parts[6], "animationEffectTime"));
      // An animation listed twice is a data error; its first entry stays.
      if (!effects.emplace(std::string(parts[0]), std::move(record)).second)
        engine::Debug::LogWarning("model " + std::to_string(modelRow->id) + " lists animation \"" +
                                  std::string(parts[0]) + "\" twice");
    }
    // An empty list is stored too, so a model without effects is not parsed again.
    cached = effectsByCharacter.emplace(characterID, std::move(effects)).first;
  }

  const auto found = cached->second.find(animationName);
  if (found == cached->second.end()) return;
  effectName = found->second.EffectName;
  delayTime = found->second.delayTime;
  exitTime = found->second.effectExitTime;
  offset = found->second.offsetPos;
}

float CharacterClientData::GetCharacterSkillDelay(int index) {
  const auto modelRow = DtModel();
  if (!modelRow) return 0;
  switch (index) {
    case 0: return modelRow->rpgCommonDelay;
    case 1: return modelRow->rpgSkillDelay1;
    case 2: return modelRow->rpgSkillDelay2;
    case 3: return modelRow->rpgSkillDelay3;
    case 4: return modelRow->rpgSkillDelay4;
    default: return 0;
  }
}

// Slots 0 to 4 match the skill slots; 5 is the gain for being hit and 6 the gain for a kill.
float CharacterClientData::GetCharacterAddEngry(int index) const {
  switch (index) {
    case 0: return rpgCommonEngryAdd;
    case 1: return rpgSkillEngryAdd1;
    case 2: return rpgSkillEngryAdd2;
    case 3: return rpgSkillEngryAdd3;
    case 4: return rpgSkillEngryAdd4;
    case 5: return rpgBeHitEngryAdd;
    case 6: return rpgKillEngryAdd;
    default: return 0;
  }
}

// This and the next two readers cover the column groups that hero and monster rows share, so a
// change here affects both.
void CharacterClientData::ReadNames(const RowReader& row) {
  VARNHOLD_READ_COLUMNS(VARNHOLD_CHARACTER_NAME_COLUMNS)
}

void CharacterClientData::ReadSkillIDs(const RowReader& row) {
  VARNHOLD_READ_COLUMNS(VARNHOLD_CHARACTER_SKILL_ID_COLUMNS)
}

void CharacterClientData::ReadEnergyGains(const RowReader& row) {
  VARNHOLD_READ_COLUMNS(VARNHOLD_CHARACTER_ENERGY_COLUMNS)
}

void RpgHeroClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  ReadNames(row);
  VARNHOLD_READ_COLUMNS(VARNHOLD_RPG_HERO_CLIENT_DATA_COLUMNS)
  ReadSkillIDs(row);
  ReadEnergyGains(row);
  VARNHOLD_READ_COLUMNS(VARNHOLD_CHARACTER_ATTACK_ANIM_COLUMNS)
}

// Unlike the hero row, this one does not read the attack animation columns.
void RpgMonsterClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  ReadNames(row);
  VARNHOLD_READ_COLUMNS(VARNHOLD_RPG_MONSTER_CLIENT_DATA_COLUMNS)
  ReadSkillIDs(row);
  ReadEnergyGains(row);
}

// Null means the column is empty. Otherwise the text is split once, "10|20|5" giving {10, 20, 5},
// and later changes to attribute go unnoticed. The pointer refers to the row's own member, so it
// must not outlive the row.
const std::vector<float>* RpgMonsterClientData::AttributeArr() {
  if (attribute.empty()) return nullptr;
  if (!m_attributeArr) {
    std::vector<float> values;
    for (const std::string_view piece : SplitListText(attribute, '|'))
      values.push_back(ListPieceFloat(piece, "attribute"));
    m_attributeArr = std::move(values);
  }
  return &*m_attributeArr;
}

float RpgMonsterClientData::GetAttribute(int type) {
  const std::vector<float>* values = AttributeArr();
  // A type is a position in the list: with "10|20|5", AttribValue_PhysicAttack (1) gives 20, while
  // type 3 lies past the end and gives 0, which a caller cannot tell from a listed 0.
  if (type < 0 || !values || static_cast<std::size_t>(type) >= values->size()) return 0;
  return (*values)[static_cast<std::size_t>(type)];
}

// ---- [SECTION] Models and levels ----
