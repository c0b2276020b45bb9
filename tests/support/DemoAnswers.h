// What the fake game server answers in the demo beyond its script: the shops, research, the
// wall, the city areas, the buildings, the timed queues, the heroes, the equipment, the kingdom
// map, the marches, the tutorial's records, the alliance, the chat session and the mailbox, each
// as a game server would. The fake server program and the demo's test serve the same answers
// through this one list.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/FakeGameServer.h"

namespace support {

class AllianceAnswers;
class ChatAnswers;
class FakeTranslationService;
class AllianceDirectoryAnswers;
class AllianceOfficeAnswers;
class MemberAnswers;
class ArmyAnswers;
class BookmarkAnswers;
class BuildingAnswers;
class EquipmentAnswers;
class HeroAnswers;
class MarchAnswers;
class QuestAnswers;
class QueueAnswers;
class RallyAnswers;
class TutorialAnswers;
class WorldAnswers;
class ZombieAnswers;

class DemoAnswers {
 public:
  // Answers through the server while this object lives. `shop` adds the shop's answers, which
  // keep a bag and purse of their own (left out when a script of the caller's own is served).
  DemoAnswers(FakeGameServer& server, const nlohmann::json& script, bool shop = true);
  ~DemoAnswers();
  DemoAnswers(const DemoAnswers&) = delete;
  DemoAnswers& operator=(const DemoAnswers&) = delete;

  // The chat's translation service ("http://127.0.0.1:<port>"), for the client's host setting.
  std::string TranslateHost() const;

 private:
  std::unique_ptr<BuildingAnswers> m_buildings;
  std::unique_ptr<QuestAnswers> m_quests;  // after the buildings: it hooks their ends
  std::unique_ptr<QueueAnswers> m_queues;
  std::unique_ptr<HeroAnswers> m_heroes;
  std::unique_ptr<ArmyAnswers> m_army;
  std::unique_ptr<EquipmentAnswers> m_equipment;
  std::unique_ptr<WorldAnswers> m_world;
  std::unique_ptr<BookmarkAnswers> m_bookmarks;
  std::unique_ptr<MarchAnswers> m_marches;
  std::unique_ptr<RallyAnswers> m_rallies;
  std::unique_ptr<TutorialAnswers> m_tutorial;
  std::unique_ptr<AllianceAnswers> m_alliance;
  std::shared_ptr<ChatAnswers> m_chat;
  std::unique_ptr<FakeTranslationService> m_translate;
  std::unique_ptr<AllianceDirectoryAnswers> m_directory;  // after m_alliance, which it uses
  std::unique_ptr<AllianceOfficeAnswers> m_office;        // after m_alliance, which it uses
  std::unique_ptr<MemberAnswers> m_members;
  std::unique_ptr<ZombieAnswers> m_zombie;
};

}  // namespace support
