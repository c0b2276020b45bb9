// The kinds of text the name dialog asks for.
#pragma once

enum class ChangeNameType : int {
  Name = 0,
  NickName = 1,
  AllianceName = 2,
  AllianceSuoxie = 3,  // the alliance's short name
  AllianceSlogan = 4,
};
