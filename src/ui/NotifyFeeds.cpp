/*
 * Totals unread mail through the hook, giving 0 while it is empty.
 */
#include "ui/NotifyFeeds.h"

int NotifyFeeds::UnreadMailTotal() const {
  int sum = 0;
  if (UnReadCount)
    for (int category = 1; category <= 4; ++category) sum += UnReadCount(category);
  return sum;
}
