#include "social/CMailManage.h"

#include "net/proto/DataHelper.h"
#include "platform/engine/EngineException.h"

void CMailManage::OnReceiveMailInfo(Network::SocketConnectEventArgs* e) {
  const auto mail = Network::DataHelper::BytesToObject<response::UserMail>(e->bytesData, 0, e->bytesSize);
  if (!mail) throw engine::NullReferenceException("OnReceiveMailInfo: no mail record");
  s_mails[mail->id()] = *mail;
  MailChangeCallBack.Invoke();
}

const response::UserMail* CMailManage::GetMail(int id) {
  const auto it = s_mails.find(id);
  return it == s_mails.end() ? nullptr : &it->second;
}
