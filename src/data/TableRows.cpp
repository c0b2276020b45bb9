// The row class of each table. A table whose row class is not listed here is skipped by the
// loader. Adding a row class is one line: Register<RowClass>(TableType::Table).
#include "data/TableDefine.h"
#include "data/TextTables.h"

void TableDefine::RegisterRowClasses() {
  // Texts, constants, messages, error codes, push texts
  Register<DataConfigData>(TableType::ConstantData);
  Register<MessageData>(TableType::Message);
  Register<PnData>(TableType::Pn);
  Register<TextData>(TableType::TextData);
  Register<ErrorCodeData>(TableType::ErroCodeClientDatta);

  // Skill, soldier, battle character, hero, campaign, equipment and alliance tables
}
