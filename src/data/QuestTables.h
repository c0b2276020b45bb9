// Rows of quests, event quest types, triggered guides and story dialogues.
#pragma once

#include <memory>
#include <string>

#include "data/ClientDataExt.h"
#include "data/TableTool.h"

// Table "quest_client", key id.
#define VARNHOLD_QUEST_CLIENT_DATA_COLUMNS(X) \
  X(int, id)                                  \
  X(int, category)                            \
  X(int, type)                                \
  X(int, para1)                               \
  X(int, para2)                               \
  X(int, power)                               \
  X(int, reward)                              \
  X(std::string, des)                         \
  X(int, order)                               \
  X(int, recommend_order)
class QuestClientData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_QUEST_CLIENT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "event_quest_type", key id.
#define VARNHOLD_EVENT_QUEST_TYPE_DATA_COLUMNS(X) \
  X(int, id)                                      \
  X(int, type)                                    \
  X(int, para)                                    \
  X(int, score)                                   \
  X(std::string, name)                            \
  X(std::string, category_name)
class EventQuestTypeData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_EVENT_QUEST_TYPE_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "guide_config", key id.
#define VARNHOLD_GUIDE_CONFIG_DATA_COLUMNS(X) \
  X(int, id)                                  \
  X(int, tutorialID)                          \
  X(int, m_type)                              \
  X(std::string, m_armName)                   \
  X(int, m_uiIndex)                           \
  X(int, m_width)                             \
  X(int, m_height)                            \
  X(int, offsetx)                             \
  X(int, offsety)                             \
  X(int, m_pointAngle)                        \
  X(int, buttonIndex)                         \
  X(std::string, leadFrameContent)            \
  X(std::string, frameContentPos)
class GuideConfigData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_GUIDE_CONFIG_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// Table "dialog_config", key id.
#define VARNHOLD_DIALOG_CONFIG_DATA_COLUMNS(X) \
  X(int, id)                                   \
  X(int, type_id)                              \
  X(int, npc_id)                               \
  X(std::string, dialog)                       \
  X(int, next)                                 \
  X(int, if_head)                              \
  X(int, pos)
class DialogConfigData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_DIALOG_CONFIG_DATA_COLUMNS)

  RowKey Key() const override { return id; }

  // The row `next` of this table, kept after the first look-up that finds it; null when `next`
  // is 0 or less or names no row.
  std::shared_ptr<DialogConfigData> NextDialog();

 private:
  CachedRow m_nextDialog;  // the next row once found
};
