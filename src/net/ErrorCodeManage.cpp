/*
 * Looks up the row of an error status, translates its text key and shows the result as HUD text or
 * a dialog, as the row's type says.
 */
#include "net/ErrorCodeManage.h"

#include <string>

#include "core/Global.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "platform/engine/Debug.h"
#include "ui/UIManager.h"
#include "ui/ViewSureOption.h"

void ErrorCodeManage::SetError(int errorID) {
  const auto row = TableTool<ErrorCodeData>::GetTableDataRow(TableType::ErroCodeClientDatta, errorID);
  if (!row) {
    engine::Debug::LogError("ErrorCodeData is null " + std::to_string(errorID));
    return;
  }
  const std::string text = LanguageString::GetLang(row->text);
  switch (row->type) {
    case Type0:
      // Without a UIManager the text is dropped silently.
      if (auto ui = UIManager::Instance()) ui->AddHudText(text);
      break;
    case Type1: ViewSureOption::ShowSureOption([] { Global::ReConnect(); }, text, {}, {}); break;
    case Type2:
      // The callback holds its own copy of the text, so it can outlive this call.
      ViewSureOption::ShowSureOption([text] { engine::Debug::Log("Error : " + text); }, text, {}, {});
      break;
    default: break;
  }
}
