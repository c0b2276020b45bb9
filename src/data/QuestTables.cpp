#include "data/QuestTables.h"

void QuestClientData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("category", category);
  row.Read("type", type);
  row.Read("para1", para1);
  row.Read("para2", para2);
  row.Read("power", power);
  row.Read("reward", reward);
  row.Read("des", des);
  row.Read("order", order);
  row.Read("recommend_order", recommend_order);
}

void EventQuestTypeData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("para", para);
  row.Read("score", score);
  row.Read("name", name);
  row.Read("category_name", category_name);
}

void GuideConfigData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("tutorialID", tutorialID);
  row.Read("m_type", m_type);
  row.Read("m_armName", m_armName);
  row.Read("m_uiIndex", m_uiIndex);
  row.Read("m_width", m_width);
  row.Read("m_height", m_height);
  row.Read("offsetx", offsetx);
  row.Read("offsety", offsety);
  row.Read("m_pointAngle", m_pointAngle);
  row.Read("buttonIndex", buttonIndex);
  row.Read("leadFrameContent", leadFrameContent);
  row.Read("frameContentPos", frameContentPos);
}

void DialogConfigData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type_id", type_id);
  row.Read("npc_id", npc_id);
  row.Read("dialog", dialog);
  row.Read("next", next);
  row.Read("if_head", if_head);
  row.Read("pos", pos);
}

std::shared_ptr<DialogConfigData> DialogConfigData::NextDialog() {
  if (next <= 0) return nullptr;
  return m_nextDialog.Get<DialogConfigData>(TableType::DialogConfigData, next);
}
