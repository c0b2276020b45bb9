// A display pair of an item and a number, with which the purchase windows list an offer's items.
#pragma once

#include <memory>

class ItemClientData;

struct ItemNumberData {
  std::shared_ptr<ItemClientData> itemdata;  // the item's display row
  int number = 0;
};
