// What the mail box lists of a tab: its mails newest first, the resource-collection and
// being-scouted mails collapsed to their newest one each, and the unread count of that list.
#pragma once

#include <vector>

#include "social/MailCell.h"

namespace MailBoxList {

// True for the kinds that the box shows as one entry (201 and 205).
bool IsCollapsingType(int mailType);
// The tab's mails of the store sorted by send time (equal times by id) newest first, with only
// the newest of each collapsing kind.
std::vector<MailCell*> Listed(MailCategory category);
// The valid unread mails of that list.
int UnReadCount(MailCategory category);

}  // namespace MailBoxList
