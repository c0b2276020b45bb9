/*
 * Runs a rename as a chain of dialogs: confirm using or buying the item, type the name, send it.
 * Each dialog answers through a callback, so m_itemID, m_changeNameType and useType carry the
 * choices from one step to the next. Both confirm callbacks meet in AskName and differ only in
 * useType.
 */
#include "account/ViewChangeName.h"

#include "core/StringUtils.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "player/CItemManage.h"
#include "player/CUserProfile.h"
#include "player/ViewUseItemOption.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewInputName.h"

engine::Ref<ViewChangeName> ViewChangeName::ShowViewChangeName() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<ViewChangeName>(UIMANAGE_MUTEX::UIMANAGE_ViewChangeName,
                                               ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewChangeName::CloseViewChangeName() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewChangeName, 5.0f);
}

void ViewChangeName::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_changeNameBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "ChangeName");
  m_changeNickNameBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "ChangeNickName");
  if (m_changeNameBtn) m_changeNameBtn->onClick.Add(this, &ViewChangeName::ChangeNameOnClick);
  if (m_changeNickNameBtn) m_changeNickNameBtn->onClick.Add(this, &ViewChangeName::ChangeNickNameOnClcik);
}

void ViewChangeName::ChangeNameOnClick() {
  // Stored in the member first, because InputNameCallBack later sends m_itemID and not the id
  // passed to Change.
  m_itemID = CItemManage::GetItemID(ItemType::ChangeName);
  Change(m_itemID, ChangeNameType::Name);
}

void ViewChangeName::Change(int itemID, ChangeNameType type) {
  m_changeNameType = type;
  const auto client = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, itemID);
  const auto rule = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, itemID);
  const int owned = CItemManage::GetItemCount(itemID);
  // Without a client row there is no text to show, so the chain ends before any dialog opens. A
  // missing server row is tolerated and gives a price of 0.
  if (!client) return;
  // The dialog may outlive this window, so its callbacks hold a Ref and test it before use.
  engine::Ref<ViewChangeName> self(this);
  ViewUseItemOption::ShowSureOption(
      client, owned, rule ? rule->price_shop : 0,
      [self] {
        if (self) self->UseItemCallBack();
      },
      [self] {
        if (self) self->BuyAndUseItemCallBack();
      },
      StringUtils::Format(LanguageString::GetLang(client->description), client->text_para1),
      LanguageString::GetLang("BB_ui_002"));
}

void ViewChangeName::UseItemCallBack() {
  useType = 0;
  AskName();
}

void ViewChangeName::BuyAndUseItemCallBack() {
  useType = 1;
  AskName();
}

void ViewChangeName::AskName() {
  engine::Ref<ViewChangeName> self(this);
  ViewInputName::ShowViewInputName(m_changeNameType, [self](const std::string& name) {
    if (self) self->InputNameCallBack(name);
  });
}

void ViewChangeName::InputNameCallBack(const std::string& name) {
  // Only the Name type sends anything; useType 1 becomes the buy flag. The window closes right
  // after sending, without waiting for a reply.
  if (m_changeNameType == ChangeNameType::Name) CUserProfile::SendChangeName(m_itemID, name, useType == 1);
  Close();
}

void ViewChangeName::ChangeNickNameOnClcik() {
  if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::String("LS_003!"));
}
