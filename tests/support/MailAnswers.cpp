/*
 * Plays a player's mailbox in memory and answers the five mail commands from it. Serve registers
 * one handler for these commands, which passes requests to Answer; a mail sent to the owner or the
 * alliance goes on to Deliver, which stores it and returns its push. Requests and Deliver share
 * the mails under m_mutex, while Find and NextId rely on their caller to hold it. AddMailAnswers
 * fills a mailbox with sample mails and serves it.
 */
#include "tests/support/MailAnswers.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"

namespace support {
namespace {

using Cmd = Network::TCPGameServerCmds;

int Now() {
  return static_cast<int>(std::time(nullptr));
}

}  // namespace

response::UserMail MakeMail(int id, int category, int type, int sendTime, std::string content, int xmlId) {
  response::UserMail mail;
  mail.set_id(id);
  mail.set_mailcategory(category);
  mail.set_mailtype(type);
  mail.set_sendtime(sendTime);
  mail.set_content(std::move(content));
  mail.set_xmlid(xmlId);
  return mail;
}

FakeMailbox::FakeMailbox(std::string ownerName, std::set<std::string> otherPlayers,
                         std::vector<response::UserMail> mails)
    : m_ownerName(std::move(ownerName)), m_otherPlayers(std::move(otherPlayers)), m_mails(std::move(mails)) {}

void FakeMailbox::Serve(const std::shared_ptr<FakeMailbox>& mailbox, FakeGameServer& server) {
  // The handlers share the mailbox through the captured pointer, so it lives as long as they do.
  for (const auto cmd : {Cmd::MAIL_INFO, Cmd::MAIL_DROP, Cmd::MAIL_FAVORITE, Cmd::MAIL_READ, Cmd::MAIL_SEND})
    server.AnswerWith(Network::ToInt(cmd),
                      [mailbox](const ClientPacket& request) { return mailbox->Answer(request); });
}

// The pointer leads into m_mails, so it holds only under the lock and until a mail is added or
// removed.
response::UserMail* FakeMailbox::Find(int id) {
  const auto it =
      std::find_if(m_mails.begin(), m_mails.end(), [id](const auto& mail) { return mail.id() == id; });
  return it == m_mails.end() ? nullptr : &*it;
}

std::vector<ServerPacket> FakeMailbox::Answer(const ClientPacket& request) {
  const auto cmd = static_cast<Cmd>(request.cmd);
  // All five commands are read as the same request type; each case uses just the fields it needs.
  const auto req = request.Request<request::SendMailReq>();
  // A unique_lock, because MAIL_SEND has to release it before Deliver locks the same mutex.
  std::unique_lock lock(m_mutex);
  switch (cmd) {
    case Cmd::MAIL_INFO: {
      response::UserMailList list;
      for (const auto& mail : m_mails) *list.add_maillist() = mail;
      return {ServerPacket::Of(request.cmd, list)};
    }
    case Cmd::MAIL_DROP:
      // An id that isn't in the box removes nothing and gets the same answer.
      std::erase_if(m_mails, [&](const auto& mail) { return mail.id() == req.mailid(); });
      return {ServerPacket{request.cmd, 0, {}}};
    case Cmd::MAIL_FAVORITE:
    case Cmd::MAIL_READ: {
      response::UserMail* mail = Find(req.mailid());
      if (mail == nullptr) return {ServerPacket{request.cmd, 0, {}}};
      if (cmd == Cmd::MAIL_READ) {
        mail->set_status(1);
      } else {
        // Each request flips the mark, so a second one takes it off again, whereas reading twice
        // leaves the mail read.
        mail->set_isfavorites(mail->isfavorites() == 1 ? 0 : 1);
      }
      return {ServerPacket::Of(request.cmd, *mail)};
    }
    case Cmd::MAIL_SEND: {
      // An alliance mail ignores the user name, so it can't fail for an unknown receiver.
      const bool toOwner = !req.isalliancemail() && req.username() == m_ownerName;
      if (!req.isalliancemail() && !toOwner && !m_otherPlayers.count(req.username()))
        return {ServerPacket{request.cmd, kNoSuchPlayer, {}}};
      // A mail to another known player is accepted but not stored, as this box holds the owner's
      // mails only.
      if (!req.isalliancemail() && !toOwner) return {ServerPacket{request.cmd, 0, {}}};
      const int type = req.isalliancemail() ? 302 : 301;
      // Keeps the time above that of the last delivered mail: if that one has 1000 and the clock
      // still says 1000, this one gets 1001, so the order by time stays clear.
      auto mail = MakeMail(NextId(), 3, type, std::max(Now(), m_lastSendTime + 1), req.content());
      mail.set_title(req.title());
      mail.set_fromusername(m_ownerName);
      // Deliver takes the lock itself; calling it with the lock held would deadlock.
      lock.unlock();
      return {ServerPacket{request.cmd, 0, {}}, Deliver(std::move(mail))};
    }
    default: return {};
  }
}

// Only builds the push; sending it is up to the caller. A mail with a known id replaces the old
// one in its place instead of being added twice.
ServerPacket FakeMailbox::Deliver(response::UserMail mail) {
  std::lock_guard lock(m_mutex);
  // An older mail doesn't move the last time back.
  m_lastSendTime = std::max(m_lastSendTime, mail.sendtime());
  if (response::UserMail* known = Find(mail.id())) {
    *known = mail;
  } else {
    m_mails.push_back(mail);
  }
  return ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::MAIL_INFO), mail);
}

std::vector<response::UserMail> FakeMailbox::Mails() const {
  std::lock_guard lock(m_mutex);
  return m_mails;
}

// One above the highest id present: 1, 4 and 8 give 9, and an empty box gives 1. Once 8 is dropped
// the next is 5, so ids can come back.
int FakeMailbox::NextId() const {
  int last = 0;
  for (const auto& mail : m_mails) last = std::max(last, mail.id());
  return last + 1;
}

void AddMailAnswers(FakeGameServer& server, const std::string& ownerName) {
  // Read once, so the spacing between the sample mails is exact.
  const int now = Now();
  std::vector<response::UserMail> mails = {
      MakeMail(1, 1, 101, now - 4000, R"({"p1":"Varnhold"})", 1001),
      MakeMail(
          2, 2, 201, now - 3000,
          R"({"p1":"1","p2":"20","p3":"30","collection":{"resourceId":1,"x":20,"y":30,"resourceNum":500}})",
          2011),
      MakeMail(
          3, 2, 201, now - 2000,
          R"({"p1":"1","p2":"21","p3":"31","collection":{"resourceId":2,"x":21,"y":31,"resourceNum":800}})",
          2011),
      MakeMail(
          4, 2, 201, now - 1000,
          R"({"p1":"1","p2":"22","p3":"32","collection":{"resourceId":3,"x":22,"y":32,"resourceNum":1200}})",
          2011),
      MakeMail(5, 2, 205, now - 500,
               R"({"p1":"1","p2":"40","p3":"41","p5":"Raider","p6":"RVN","p17":40,"p18":1001})", 2051),
  };
  // A scout report, read already and the oldest mail, so that it lists last and leaves the
  // unread counts as they are.
  auto scout = MakeMail(
      8, 2, 204, now - 5000,
      R"({"p1":"1","p2":"60","p3":"70","ScoutReport":{"k":1,"x":60,"y":70,"name":"Raider",)"
      R"("general":{"general":{"id":1001,"level":5}},"resource":{"food":12000,"stone":0,"wood":800,"ore":0,)"
      R"("silver":50},"wall":{"isApprox":false,"health":300,"maxHealth":1200},)"
      R"("armyGroup":[{"type":1,"isApprox":true,"totalCount":800,"armies":[{"id":0,"type":1,"count":800}]}]}})",
      2041);
  // The same status that MAIL_READ sets.
  scout.set_status(1);
  mails.push_back(scout);
  // A battle report, whose report the report answers keep (kDemoReportId).
  auto battle = MakeMail(7, 2, 202, now - 300, R"({"p1":"Raider","isWin":1,"isBigLoss":0})", 2021);
  battle.set_reportid(kDemoReportId);
  battle.set_status(1);  // read already: the box's unread counts stay those of the other mails
  mails.push_back(battle);
  auto letter = MakeMail(6, 3, 301, now - 100, "Meet at the north gate.");
  letter.set_title("Supplies");
  letter.set_fromusername("Mira");
  mails.push_back(letter);
  // Besides the owner, the name in this set is the only one a mail can be sent to; others get
  // kNoSuchPlayer. The highest sample id is 8, so the first mail stored by MAIL_SEND gets 9 while
  // that one is still there.
  FakeMailbox::Serve(std::make_shared<FakeMailbox>(ownerName, std::set<std::string>{"Mira"}, mails), server);
}

}  // namespace support
