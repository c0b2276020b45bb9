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

void CMailManage::OnReceiveMailInfo(Network::SocketConnectEventArgs* e) {
  const auto mail = Network::DataHelper::BytesToObject<response::UserMail>(e->bytesData, 0, e->bytesSize);
  if (!mail) throw engine::NullReferenceException("OnReceiveMailInfo: no mail record");
  s_mails()[mail->id()] = *mail;
  MailChangeCallBack().Invoke();
}

const response::UserMail* CMailManage::GetMail(int id) {
  const auto& mails = s_mails();
  const auto it = mails.find(id);
  return it == mails.end() ? nullptr : &it->second;
}
