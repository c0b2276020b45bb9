// Rows of quests, event quest types, triggered guides and story dialogues.
#pragma once

#include <memory>
#include <string>

#include "data/ClientDataExt.h"
#include "data/TableTool.h"

// Table "quest_client", key id.
class QuestClientData : public ClientDataExt {
 public:
  int id = 0;
  int category = 0;
  int type = 0;
  int para1 = 0;
  int para2 = 0;
  int power = 0;
  int reward = 0;
  std::string des;
  int order = 0;
  int recommend_order = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "event_quest_type", key id.
class EventQuestTypeData : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  int para = 0;
  int score = 0;
  std::string name;
  std::string category_name;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "guide_config", key id.
class GuideConfigData : public ClientDataExt {
 public:
  int id = 0;
  int tutorialID = 0;
  int m_type = 0;
  std::string m_armName;
  int m_uiIndex = 0;
  int m_width = 0;
  int m_height = 0;
  int offsetx = 0;
  int offsety = 0;
  int m_pointAngle = 0;
  int buttonIndex = 0;
  std::string leadFrameContent;
  std::string frameContentPos;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// Table "dialog_config", key id.
class DialogConfigData : public ClientDataExt {
 public:
  int id = 0;
  int type_id = 0;
  int npc_id = 0;
  std::string dialog;
  int next = 0;
  int if_head = 0;
  int pos = 0;

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }

  // The row `next` of this table, kept after the first look-up that finds it; null when `next`
  // is 0 or less or names no row.
  std::shared_ptr<DialogConfigData> NextDialog();

 private:
  CachedRow m_nextDialog;  // the next row once found
};
