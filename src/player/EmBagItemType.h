// The bag tabs an "item_client" row's bit set `tab` puts an item on (the tabs this client names).
#pragma once

enum class EmBagItemType : int {
  Bag_Res = 1,  // resource items
  Bag_Box = 4,  // boxes
  Rpg_Consume = 5,
  Rpg_Frag = 6,
  Rpg_Compose_Book = 7,
  Rpg_Metal = 8,
  Rpg_Trophie = 9,
};
