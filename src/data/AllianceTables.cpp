/*
 * Fills each alliance row from its XML node, one Read per column, pairing the column's name with
 * the member that receives it; a column added to the header's list needs its own Read here.
 */
#include "data/AllianceTables.h"

void LeagueGift::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("type", type);
  row.Read("item_id", item_id);
  row.Read("key", key);
  row.Read("exp", exp);
  row.Read("duration", duration);
  row.Read("icon", icon);
}

void LeagueGiftExp::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("level", level);
  row.Read("exp", exp);
  // This and rate are text members, so they are kept unparsed.
  row.Read("alliance_gift_id", alliance_gift_id);
  row.Read("rate", rate);
}

void LeagueLanguageData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("language", language);
}

void LeagueRankData::Init(const pugi::xml_node& node) {
  const RowReader row(node);
  row.Read("id", id);
  row.Read("desc", desc);
  row.Read("rank5", rank5);
  row.Read("rank4", rank4);
  row.Read("rank3", rank3);
  row.Read("rank2", rank2);
  row.Read("rank1", rank1);
}
