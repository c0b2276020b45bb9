#include "social/CMailManage.h"

#include "core/ClientContext.h"
#include "net/proto/DataHelper.h"
#include "net/proto/response.pb.h"
#include "platform/engine/EngineException.h"

namespace {
struct MailState {
  std::map<int, response::UserMail> mails;
  engine::Delegate<void()> mailChange;
};
}  // namespace

engine::Delegate<void()>& CMailManage::MailChangeCallBack() {
  return ClientState<MailState>().mailChange;
}

std::map<int, response::UserMail>& CMailManage::s_mails() {
  return ClientState<MailState>().mails;
}

void CMailManage::OnReceiveMailInfo(const response::UserMail& mail) {
  s_mails()[mail.id()] = mail;
  MailChangeCallBack().Invoke();
}

const response::UserMail* CMailManage::GetMail(int id) {
  const auto& mails = s_mails();
  const auto it = mails.find(id);
  return it == mails.end() ? nullptr : &it->second;
}
