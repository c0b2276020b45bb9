/*
 * Holds the mails in pooled elements with an index by mail id beside them. Mail from replies and
 * pushes passes through UpdateAddMail, which refills or inserts a record, raises the version and
 * then announces the change. Reading and dropping a mail change the store without waiting for the
 * server. The pool and the index have to change together, since an index entry left on a released
 * element would lead to a record that the pool may hand out again.
 */
#include "social/CMailManage.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "ui/ViewMessagePanel.h"

namespace {

using Cmd = Network::TCPGameServerCmds;
constexpr const char* kFavoriteToastKey = "YJ_title_004";

struct MailStore {
  SSList::SList<MailCell> m_mailListPool;                                // grows by 20
  std::unordered_map<int, SSList::Element<MailCell>*> m_mailElementDic;  // mail id → its element
  engine::Delegate<void()> mailChange;
  engine::Delegate<void()> frameChange;
  bool changedThisFrame = false;
  uint64_t version = 0;
};

MailStore& Store() {
  return ClientState<MailStore>();
}

// mailChange runs at once, inside the call that changed the store, while frameChange waits for
// OnFrame. Ten calls within one frame raise the first ten times and the second once.
void RaiseChange() {
  auto& store = Store();
  store.changedThisFrame = true;
  store.mailChange.Invoke();
}

// The result points at the live records in the pool, not at copies, so a write through one of the
// pointers changes the store without raising the version.
template <class Keep>
std::vector<MailCell*> Collect(Keep keep) {
  std::vector<MailCell*> out;
  auto& pool = Store().m_mailListPool;
  out.reserve(static_cast<std::size_t>(pool.CurrentBusyCount()));
  auto seek = pool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement())
    if (keep(element->baseElement)) out.push_back(&element->baseElement);
  return out;
}

// A missing event or an empty body gives nullopt, which the receivers treat as nothing to store.
template <class T>
std::optional<T> Body(const Network::SocketConnectEventArgs* e) {
  if (e == nullptr || e->bytesSize <= 0) return std::nullopt;
  return Network::DataHelper::BytesToObject<T>(e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
}

request::SendMailReq MailIdReq(int id) {
  request::SendMailReq req;
  req.set_mailid(id);
  return req;
}

}  // namespace

engine::Delegate<void()>& CMailManage::MailChangeCallBack() {
  return Store().mailChange;
}

engine::Delegate<void()>& CMailManage::MailFrameChangeCallBack() {
  return Store().frameChange;
}

void CMailManage::OnFrame() {
  auto& store = Store();
  if (!store.changedThisFrame) return;
  // The flag is cleared before the handlers run, so a change made by a handler sets it again and
  // is announced by the next OnFrame.
  store.changedThisFrame = false;
  store.frameChange.Invoke();
}

void CMailManage::UpdateAddMail(const response::UserMail& mail) {
  UpdateAddMail(response::UserMail(mail));
}

void CMailManage::UpdateAddMail(response::UserMail&& mail) {
  auto& store = Store();
  const auto found = store.m_mailElementDic.find(mail.id());
  if (found != store.m_mailElementDic.end()) {
    // Refilling in place keeps the element's position in the list and the validity of MailCell
    // pointers already handed out.
    found->second->baseElement.InitMail(std::move(mail));
    ++store.version;
  } else {
    IntsertNewMail(std::move(mail));
  }
  RaiseChange();
}

void CMailManage::IntsertNewMail(const response::UserMail& mail) {
  IntsertNewMail(response::UserMail(mail));
}

void CMailManage::IntsertNewMail(response::UserMail&& mail) {
  auto& store = Store();
  // The id is read before the mail is moved from, because its content is unspecified afterwards.
  const int id = mail.id();
  auto* element = GetMailCell();
  element->baseElement.InitMail(std::move(mail));
  ++store.version;
  // A record of the same id (none through UpdateAddMail) goes back to the pool.
  auto [entry, added] = store.m_mailElementDic.try_emplace(id, element);
  // try_emplace leaves an existing entry untouched, so the old element can still be reached here
  // and released before the entry is pointed at the new one.
  if (!added) {
    store.m_mailListPool.Push(entry->second);
    entry->second = element;
  }
}

SSList::Element<MailCell>* CMailManage::GetMailCell() {
  return Store().m_mailListPool.Pop();
}

std::vector<MailCell*> CMailManage::GetAllMailCategory(MailCategory category) {
  const bool favorites = category == MailCategory::Favorites;
  const int wanted = static_cast<int>(category);
  // The favourite mark outranks the mail's own category: a marked mail is listed under Favorites
  // and disappears from its own tab. A mail whose own category is Favorites is listed there even
  // without the mark.
  return Collect([&](const MailCell& cell) {
    const bool favorite = cell.GetMail().isfavorites() == 1;
    return favorites ? favorite || cell.MailCategory() == wanted : !favorite && cell.MailCategory() == wanted;
  });
}

std::vector<MailCell*> CMailManage::GetAllMailType(int mailType) {
  return Collect([&](const MailCell& cell) { return cell.MailType() == mailType; });
}

std::vector<MailCell*> CMailManage::GetAllMail() {
  return Collect([](const MailCell&) { return true; });
}

MailCell* CMailManage::FindMailCell(int id) {
  auto& dic = Store().m_mailElementDic;
  const auto it = dic.find(id);
  return it == dic.end() ? nullptr : &it->second->baseElement;
}

const response::UserMail* CMailManage::GetMail(int id) {
  // The pointer leads into the cell itself, so a later update of the same mail changes what it
  // shows.
  const MailCell* cell = FindMailCell(id);
  return cell ? &cell->GetMail() : nullptr;
}

int CMailManage::MailCount() {
  return Store().m_mailListPool.CurrentBusyCount();
}

uint64_t CMailManage::Version() {
  return Store().version;
}

void CMailManage::RemoveMail(int id) {
  auto& store = Store();
  const auto it = store.m_mailElementDic.find(id);
  // An unknown id leaves the version alone, so counts cached by it stay valid.
  if (it == store.m_mailElementDic.end()) return;
  store.m_mailListPool.Push(it->second);
  store.m_mailElementDic.erase(it);
  ++store.version;
}

void CMailManage::ClearAllMailList() {
  auto& store = Store();
  // The cells are cleared while they are still on the busy list, the only place GetAllMail looks
  // for them.
  for (MailCell* cell : GetAllMail()) cell->Clear();
  store.m_mailListPool.ClearAllBusy();
  store.m_mailElementDic.clear();
  ++store.version;
  RaiseChange();
}

void CMailManage::SendMailInfo(MailInfoHandler handler) {
  engine::Debug::Log("SendMailInfo : ");
  Global::SendData(request::SendMailReq(), Cmd::MAIL_INFO,
                   [handler = std::move(handler)](Network::SocketConnectEventArgs* e) {
                     // The list is stored before the handler runs, so the handler can read the new
                     // mails. It also runs when the reply had no usable body.
                     OnReceiveMailList(e);
                     if (handler) handler();
                   });
}

void CMailManage::SendMailDrop(int id) {
  engine::Debug::Log("SendMailDrop : " + std::to_string(id));
  // The record is removed below without waiting for the reply. When the reply comes,
  // OnReceiveMailReply finds no such id and leaves the store as it is, unless the mail was added
  // again meanwhile.
  Global::SendData(MailIdReq(id), Cmd::MAIL_DROP,
                   [](Network::SocketConnectEventArgs* e) { OnReceiveMailReply(e); });
  RemoveMail(id);
  RaiseChange();
}

void CMailManage::SendMailDrop(const std::vector<int>& ids) {
  // Each call raises its own change event, so three ids give four events in all, and an empty list
  // still gives one.
  for (const int id : ids) SendMailDrop(id);
  RaiseChange();
}

void CMailManage::SendMailFavorite(int id) {
  engine::Debug::Log("SendMailFavorite : " + std::to_string(id));
  // Nothing is changed in advance here, unlike for reading and dropping: the mark changes in the
  // store only when the reply brings the updated record.
  Global::SendData(MailIdReq(id), Cmd::MAIL_FAVORITE, [](Network::SocketConnectEventArgs* e) {
    if (auto panel = ViewMessagePanel::Instance())
      panel->ShowMessage(LanguageString::GetLang(kFavoriteToastKey));
    OnReceiveMailReply(e);
  });
}

void CMailManage::SendMailRead(const response::UserMail& mail) {
  // The argument may be the store's own record, which UpdateAddMail refills below. The id and the
  // copy are therefore taken first, and the request uses only the id.
  const int id = mail.id();
  engine::Debug::Log("SendMailRead : " + std::to_string(id));
  response::UserMail read = mail;
  read.set_status(1);
  UpdateAddMail(read);
  Global::SendData(MailIdReq(id), Cmd::MAIL_READ,
                   [](Network::SocketConnectEventArgs* e) { OnReceiveMailReply(e); });
}

void CMailManage::SendMailSend(const std::string& userName, const std::string& title,
                               const std::string& content, bool isAllianceMail) {
  request::SendMailReq req;
  if (!isAllianceMail) req.set_username(userName);
  req.set_title(title);
  req.set_content(content);
  req.set_isalliancemail(isAllianceMail);
  Global::SendData(req, Cmd::MAIL_SEND);
}

void CMailManage::OnReceiveMailList(Network::SocketConnectEventArgs* e) {
  auto list = Body<response::UserMailList>(e);
  if (!list) return;
  // The list is merged into the store, so a stored mail that is absent from it remains. Each mail
  // raises its own change event.
  for (auto& mail : *list->mutable_maillist()) UpdateAddMail(std::move(mail));
}

void CMailManage::OnReceiveMailReply(Network::SocketConnectEventArgs* e) {
  // A reply may arrive after its mail was dropped meanwhile: it must not bring the mail back.
  auto mail = Body<response::UserMail>(e);
  if (mail && FindMailCell(mail->id()) != nullptr) UpdateAddMail(std::move(*mail));
}

// Unlike a reply, a push may add a mail that the store does not hold.
void CMailManage::OnReceiveMailInfo(const response::UserMail& mail) {
  UpdateAddMail(mail);
}
