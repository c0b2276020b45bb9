// The kinds of quest and the states of a quest record, as the quest rows and the server use them.
#pragma once

// The state of a quest as the server reports it (and as the client estimates it without a record).
enum class MissionState : int {
  None = 0,      // no record, or not started
  Complete = 1,  // done, the reward waits
  Receive = 2,   // the reward was claimed
  OnGoing = 3,   // in progress
};

// The `type` of a quest row: what the quest asks for; `para1` and `para2` are its parameters.
enum class MissionType : int {
  BuildCount = 11,
  BuildLevel = 12,
  TrainSolider = 21,
  TrainTrap = 22,
  HeroDefend = 23,
  ScienceSearch = 31,
  Campaign = 41,
  Adventure = 42,
  HeroCount = 51,
  HeroRankCount = 52,
  QualityHeroCount = 53,
  ArenaVictory = 54,
  Ranking = 55,
  AttackLord = 601,
  Scout = 602,
  Name = 603,
  GoToMap = 604,
  JoinAlliance = 605,
  RandomTransfer = 606,
  Forge = 607,
  AllianceHelpBuild = 608,
  AllianceHelpSearch = 609,
  CompleteManor = 610,
  AttackMonster = 611,
  KillMonster = 612,
  Collection = 613,
  SingleReward = 614,
  DefendVictory = 615,
  LordLevel = 616,
  DefendHeroCount = 617,
  Output = 618,
  GoldMetallurgy = 619,
  SpecifiedTransfer = 620,
};
