#include "social/MailBoxList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>

#include "core/ClientContext.h"
#include "social/CMailManage.h"

namespace MailBoxList {

namespace {

// The unread counts of the four tabs as of one version of the store, worked out in one walk: a
// collapsing kind counts as its newest mail of the tab.
struct UnreadCache {
  uint64_t version = 0;
  bool valid = false;
  std::array<int, 4> counts{};
};

bool Newer(const MailCell& a, const MailCell& b) {
  return a.SendTime() != b.SendTime() ? a.SendTime() > b.SendTime() : a.m_id > b.m_id;
}

std::array<int, 4> CountUnread() {
  std::array<int, 4> counts{};
  for (int tab = 1; tab <= 4; ++tab) {
    std::map<int, const MailCell*> newest;  // collapsing kind → its newest mail of the tab
    int count = 0;
    for (const MailCell* cell : CMailManage::GetAllMailCategory(static_cast<MailCategory>(tab))) {
      if (IsCollapsingType(cell->MailType())) {
        const MailCell*& kept = newest[cell->MailType()];
        if (kept == nullptr || Newer(*cell, *kept)) kept = cell;
      } else if (cell->IsValidMail() && cell->GetMail().status() == 0) {
        ++count;
      }
    }
    for (const auto& [type, cell] : newest)
      if (cell->IsValidMail() && cell->GetMail().status() == 0) ++count;
    counts[static_cast<std::size_t>(tab - 1)] = count;
  }
  return counts;
}

}  // namespace

bool IsCollapsingType(int mailType) {
  return mailType == static_cast<int>(MailTypeEnum::RESOURCE) ||
         mailType == static_cast<int>(MailTypeEnum::BE_SCOUT);
}

std::vector<MailCell*> Listed(MailCategory category) {
  std::vector<MailCell*> mails = CMailManage::GetAllMailCategory(category);
  // Newest first; mails sent in the same second keep one order, the higher id first.
  std::sort(mails.begin(), mails.end(), [](const MailCell* a, const MailCell* b) { return Newer(*a, *b); });
  std::set<int> seen;
  std::erase_if(mails, [&](const MailCell* cell) {
    const int type = cell->MailType();
    return IsCollapsingType(type) && !seen.insert(type).second;
  });
  return mails;
}

int UnReadCount(MailCategory category) {
  const int tab = static_cast<int>(category);
  if (tab < 1 || tab > 4) return 0;
  auto& cache = ClientState<UnreadCache>();
  if (!cache.valid || cache.version != CMailManage::Version()) {
    cache.counts = CountUnread();
    cache.version = CMailManage::Version();
    cache.valid = true;
  }
  return cache.counts[static_cast<std::size_t>(tab - 1)];
}

}  // namespace MailBoxList
