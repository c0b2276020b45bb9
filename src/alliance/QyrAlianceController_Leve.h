// The alliance rank scale: 5 is the leader, a higher number a more senior rank. Ranks travel as
// plain ints in the alliance records.
#pragma once

enum QyrAlianceController_Leve : int {
  Not_set = 0,
  One_Leve = 1,
  Two_Leve = 2,
  Three_Leve = 3,
  Four_Leve = 4,
  Five_Leve = 5,
};
