#include "social/MailBoxList.h"

#include <algorithm>
#include <set>

#include "social/CMailManage.h"

namespace MailBoxList {

bool IsCollapsingType(int mailType) {
  return mailType == static_cast<int>(MailTypeEnum::RESOURCE) ||
         mailType == static_cast<int>(MailTypeEnum::BE_SCOUT);
}

std::vector<MailCell*> Listed(MailCategory category) {
  std::vector<MailCell*> mails = CMailManage::GetAllMailCategory(category);
  // Newest first; mails sent in the same second keep one order, the higher id first.
  std::sort(mails.begin(), mails.end(), [](const MailCell* a, const MailCell* b) {
    if (a->SendTime() != b->SendTime()) return a->SendTime() > b->SendTime();
    return a->m_id > b->m_id;
  });
  std::set<int> seen;
  std::erase_if(mails, [&](const MailCell* cell) {
    const int type = cell->MailType();
    return IsCollapsingType(type) && !seen.insert(type).second;
  });
  return mails;
}

int UnReadCount(MailCategory category) {
  int count = 0;
  for (const MailCell* cell : Listed(category))
    if (cell->IsValidMail() && cell->GetMail().status() == 0) ++count;
  return count;
}

}  // namespace MailBoxList
