#include "player/QyrPayCon.h"

#include <algorithm>
#include <utility>

#include "core/GlobalData.h"
#include "player/RoleInfo.h"

QyrPayCon& QyrPayCon::Player() {
  return GlobalData::RoleData()->QyrPayConer;
}

void QyrPayCon::UpdateExchangeInfo(std::vector<response::ExchangeInfo> data, bool inTutorial) {
  m_exchangeList = std::move(data);
  std::stable_sort(m_exchangeList.begin(), m_exchangeList.end(),
                   [](const auto& a, const auto& b) { return a.order() < b.order(); });
  if (!m_exchangeList.empty() && !inTutorial) m_OpenOnce = true;
}
