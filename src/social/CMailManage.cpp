#include "social/CMailManage.h"

#include "net/proto/DataHelper.h"
#include "platform/engine/EngineException.h"

void CMailManage::OnReceiveMailInfo(const response::UserMail& mail) {
  s_mails[mail.id()] = mail;
  MailChangeCallBack.Invoke();
}

const response::UserMail* CMailManage::GetMail(int id) {
  const auto it = s_mails.find(id);
  return it == s_mails.end() ? nullptr : &it->second;
}
