// The client's copy of the player's mailbox: one MailCell per mail id in a pooled list, filled
// from the mail-list reply and the mail push, changed locally when the player reads or deletes
// mail, announced through one change event; and the five mail requests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SList.h"
#include "net/SocketConnectEventArgs.h"
#include "platform/engine/Delegate.h"
#include "social/MailCell.h"

using MailChangeHandler = std::function<void()>;
using MailInfoHandler = std::function<void()>;

class CMailManage {
 public:
  CMailManage() = delete;

  // Puts the mail into the store (refilled in place when its id is known, else a new head
  // record), then raises MailChangeCallBack.
  static void UpdateAddMail(const response::UserMail& mail);
  static void UpdateAddMail(response::UserMail&& mail);
  // Takes a record from the pool, fills it and enters it under the mail's id; raises nothing.
  static void IntsertNewMail(const response::UserMail& mail);
  static void IntsertNewMail(response::UserMail&& mail);
  // The next free element of the pool (the pool grows when it is empty).
  static SSList::Element<MailCell>* GetMailCell();

  // The records of one tab, of one mail type (all tabs), or all, in store order (newest
  // inserted first). The pointers stay valid until the record leaves the store.
  static std::vector<MailCell*> GetAllMailCategory(MailCategory category);
  static std::vector<MailCell*> GetAllMailType(int mailType);
  static std::vector<MailCell*> GetAllMail();
  // The record of the id, or null.
  static MailCell* FindMailCell(int id);
  // The server's record of the id, or null.
  static const response::UserMail* GetMail(int id);
  static int MailCount();
  // Grows with every change of the store's records (what the unread counts are cached by).
  static uint64_t Version();

  // Gives the record of the id back to the pool; raises nothing.
  static void RemoveMail(int id);
  // Empties the store and raises MailChangeCallBack.
  static void ClearAllMailList();

  // 131: asks for the whole list; the reply is stored, then `handler` runs when given.
  static void SendMailInfo(MailInfoHandler handler = nullptr);
  // 132: deletes the mail from the store at once and asks the server to drop it.
  static void SendMailDrop(int id);
  // SendMailDrop of each id in order, then one more change event.
  static void SendMailDrop(const std::vector<int>& ids);
  // 133: flips the favourite mark; the reply toasts and carries the changed record.
  static void SendMailFavorite(int id);
  // 134: marks the mail read in the store at once and tells the server.
  static void SendMailRead(const response::UserMail& mail);
  // 135: sends a player mail (no receiver for an alliance mail); no reply is awaited.
  static void SendMailSend(const std::string& userName, const std::string& title, const std::string& content,
                           bool isAllianceMail);

  // A 131 reply: every mail of the list, in list order.
  static void OnReceiveMailList(Network::SocketConnectEventArgs* e);
  // A reply carrying one mail: updates that mail while the store still holds it (an empty body,
  // or a mail dropped or never held, changes nothing).
  static void OnReceiveMailReply(Network::SocketConnectEventArgs* e);
  // Push 10005: one mail, added or replacing the mail of the same id.
  static void OnReceiveMailInfo(const response::UserMail& mail);

  // Raised after every change of the store.
  static engine::Delegate<void()>& MailChangeCallBack();
  // Raised at most once a frame, after a frame in which the store changed (what the HUD reads).
  static engine::Delegate<void()>& MailFrameChangeCallBack();
  // The frame step: raises MailFrameChangeCallBack when the store changed since the last one.
  static void OnFrame();
};
