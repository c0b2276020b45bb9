// Window ids: one member per window kind of the game, the index of its slot in the window
// registry. Each member's name is also the screen name under which a show of the window is
// reported to analytics. Values 53, 54, 136 to 159, 187 to 189 and 197 are unused; 196 has two
// members (the lord account window and the account settings window share one slot).
#pragma once

#include <cstdint>
#include <string_view>

// The one list of window ids, X(member, value) in value order; the enumeration and the names
// are made from it. Of two members of one value the later one's name is the screen name (196:
// the lord account window, which is the window the registry shows under 196).
#define VARNHOLD_UIMANAGE_MUTEX_LIST(X)             \
  X(UIMANAGE_MUTEX_BuildingUpgradeView, 0)          \
  X(UIMANAGE_MUTEX_HeroSelectView, 1)               \
  X(UIMANAGE_MUTEX_AllProcessView, 2)               \
  X(UIMANAGE_MUTEX_ViewKindomInfo, 3)               \
  X(UIMANAGE_MUTEX_ViewExpedHero, 4)                \
  X(UIMANAGE_MUTEX_ViewSelectStage, 5)              \
  X(UIMANAGE_MUTEX_ViewCollectionPoint, 6)          \
  X(UIMANAGE_MUTEX_ViewQuest, 7)                    \
  X(UIMANAGE_MUTEX_PopupPanel, 8)                   \
  X(UIMANAGE_MUTEX_ViewMarchTroops, 9)              \
  X(UIMANAGE_MUTEX_ViewBattleSkill, 10)             \
  X(UIMANAGE_MUTEX_ViewBattleMonsterBlood, 11)      \
  X(BattleResult, 12)                               \
  X(ShowHeroModel, 13)                              \
  X(ZheDangSceneView, 14)                           \
  X(RpgHeroBag, 15)                                 \
  X(StagePreview, 16)                               \
  X(GoodTips, 17)                                   \
  X(CityBattleResult, 18)                           \
  X(Login, 19)                                      \
  X(MessageBox, 20)                                 \
  X(SoliderCamp, 21)                                \
  X(SureOption, 22)                                 \
  X(SpeedUp, 23)                                    \
  X(Hospital, 24)                                   \
  X(CityBattleView, 25)                             \
  X(MilitaryStatistics, 26)                         \
  X(ShowEnergyTips, 27)                             \
  X(ShowMarchDetailInfo, 28)                        \
  X(ViewMultipleSelectSpeedItem, 29)                \
  X(ViewUseItemOption, 30)                          \
  X(ViewLoadingMap, 31)                             \
  X(ViewWatchTower, 32)                             \
  X(BuildingLevelWatchTower, 33)                    \
  X(ViewWatchTowerDetail, 34)                       \
  X(ViewUseSpecialItem, 35)                         \
  X(ViewHeroExpBag, 36)                             \
  X(ViewMultipleSelectExpItem, 37)                  \
  X(ViewUserOrSaleGoodTips, 38)                     \
  X(ViewExpedWallHero, 39)                          \
  X(UIMANAGE_MUTEX_ViewMail, 40)                    \
  X(UIMANAGE_MUTEX_ViewBattleReport, 41)            \
  X(UIMANAGE_MUTEX_ViewCastleResBuild, 42)          \
  X(UIMANAGE_MUTEX_UpdateBuilding, 43)              \
  X(UIMANAGE_MUTEX_BuildingLevelResourceInfo, 44)   \
  X(UIMANAGE_MUTEX_BuildingLevelCampInfo, 45)       \
  X(UIIMAAGE_MUTEX_BuildingDismantle, 46)           \
  X(UIMANAGE_MUTEX_BuildingCellarView, 47)          \
  X(UIMANAGE_MUTEX_BackPackPanel, 48)               \
  X(UIMANAGE_MUTEX_ViewMultipleSelectRes, 49)       \
  X(UIMANAGE_MUTEX_ViewMultipleSelectCrystal, 50)   \
  X(UIMANAGE_MUTEX_BuildingLevelManorInfo, 51)      \
  X(UIMANAGE_MUTEX_BuildingLevelCellarInfo, 52)     \
  X(UIMANAGE_ViewCalculator, 55)                    \
  X(UIMANAGE_ViewHiddenArmyHole, 56)                \
  X(UIMANAGE_ViewSelectArmyHiddden, 57)             \
  X(UIMANAGE_ViewArmySheltering, 58)                \
  X(UIMANAGE_ViewSupremeHeadquarters, 59)           \
  X(UIMANAGE_BuildingLevelHeadquarterInfo, 60)      \
  X(UIMANAGE_ViewGetResource, 61)                   \
  X(UIMANAGE_ViewCityWall, 62)                      \
  X(UIMANAGE_BuildingLevelCityWall, 63)             \
  X(UIMANAGE_ViewCityDefenceStatistics, 64)         \
  X(UIMANAGE_ViewMessagePanel, 65)                  \
  X(UIMANAGE_ViewEmptySpace, 66)                    \
  X(UIMANAGE_ViewScreenCenterPos, 67)               \
  X(UIMANAGE_ViewResCollectionReport, 68)           \
  X(UIMANAGE_ViewCollege, 69)                       \
  X(UIMANAGE_BuildingLevelCollege, 70)              \
  X(UIMANAGE_ViewScienceCategoryPanel, 71)          \
  X(UIMANAGE_ViewScienceInfo, 72)                   \
  X(UIMANAGE_ScienceLevelInfo, 73)                  \
  X(UIMANAGE_UpdateScience, 74)                     \
  X(UIMANAGE_ViewChapterAward, 75)                  \
  X(UIMANAGE_ViewCityWallRepair, 76)                \
  X(UIMANAGE_ViewCityWallTrapFactory, 77)           \
  X(UIMANAGE_ViewCityWallDefendHero, 78)            \
  X(UIMANAGE_ViewTrainSoldier, 79)                  \
  X(UIMANAGE_ViewLeague, 80)                        \
  X(UIMANAGE_ViewHeroArraySelect, 81)               \
  X(UIMANAGE_ViewHeroUpRank, 82)                    \
  X(UIMANAGE_HeroDetail, 83)                        \
  X(UIMANAGE_ViewMissionSweep, 84)                  \
  X(UIMANAGE_ViewCityTrapRepair, 85)                \
  X(UIMANAGE_ViewDismissArmy, 86)                   \
  X(UIMANAGE_ViewChangeName, 87)                    \
  X(UIMANAGE_ViewInputName, 88)                     \
  X(UIMANAGE_ViewMarchReturnTips, 89)               \
  X(UIMANAGE_Welcome_AliancejoinView, 90)           \
  X(UIMANAGE_AlianceJoiinCreatView, 91)             \
  X(UIMANAGE_QyrAlianceFunction, 92)                \
  X(UIMANAGE_QyrAlianceApply, 93)                   \
  X(UIMANAGE_QyrAlianceMember, 94)                  \
  X(UIMANAGE_QyrAllianceMemberControl, 95)          \
  X(UIMANAGE_QyrAlianceLangueMgr, 96)               \
  X(UIMANAGE_QyrAlianceIconMgr, 97)                 \
  X(UIMANAGE_DAIHAO_NAME, 98)                       \
  X(UIMANAGE_ViewScout, 99)                         \
  X(UIMANAGE_ViewTrophieGoodTips, 100)              \
  X(UIMANAGE_ViewSelectDiamonOrFree_UpRank, 101)    \
  X(UIMANAGE_ViewSelectDiamonOrFree_UpQuality, 102) \
  X(UIMANAGE_ViewGetPathInLevelMedal, 103)          \
  X(UIMANAGE_ViewCampsite, 104)                     \
  X(UIMANAGE_ViewInPut, 105)                        \
  X(UIMANAGE_ViewGotNewHero, 106)                   \
  X(UIMANAGE_ViewCastleUpAward, 107)                \
  X(UIMANAGE_ViewLordUpAward, 108)                  \
  X(UIMANAGE_RewardManage, 109)                     \
  X(UIMANAGE_BuildingInfoView, 110)                 \
  X(UIMANAGE_ShowViewForging, 111)                  \
  X(UIMANAGE_ShowViewWarHall, 112)                  \
  X(UIMANAGE_ViewPrison, 113)                       \
  X(UIMANAGE_ViewMarket, 114)                       \
  X(UIMANAGE_ViewWriteMail, 115)                    \
  X(UIMANAGE_ViewTransportRes, 116)                 \
  X(UIMANAGE_ViewMailReportBigLoss, 117)            \
  X(UIMANAGE_ViewNoticeMail, 118)                   \
  X(UIMNAAGE_ViewMailEquip, 119)                    \
  X(UIMANAGE_QyrRankList, 120)                      \
  X(UIMANAGE_QyrMemberLeveUpDown, 121)              \
  X(UIMANAGE_ViewRallOrigin, 122)                   \
  X(UIMANAGE_QyrHelp, 123)                          \
  X(UIMANAGE_QyrGift, 124)                          \
  X(UIMANAGE_ViewRallBattleTeamDetail, 125)         \
  X(UIMANAGE_ViewEmbassy, 126)                      \
  X(UIMANAGE_TipsView, 127)                         \
  X(UIMANAGE_ViewReinforceTips, 128)                \
  X(UIMANAGE_ViewQyrRankLeve, 129)                  \
  X(UIMANAGE_QyrAliancePublic, 130)                 \
  X(UIMANAGE_ViewWorldBookmark, 131)                \
  X(UIMANAGE_ViewWorldBookmarkEdit, 132)            \
  X(UIMANAGE_QyrAlianceDiplomatic, 133)             \
  X(UIMANAGE_AllPopTips, 134)                       \
  X(UIMANAGE_QyrChatView, 135)                      \
  X(UIMANAGE_BuildingLevelMarket, 160)              \
  X(UIMANAGE_BuildingLevelForging, 161)             \
  X(UIMANAGE_ViewCustomMail, 162)                   \
  X(UIMANAGE_ViewFoundryEquipment, 163)             \
  X(UIMANAGE_ViewBuyItem, 164)                      \
  X(UIMANAGE_ViewTipsPanel, 165)                    \
  X(UIMANAGE_ViewEquipmentPreviewAll, 166)          \
  X(UIMANAGE_ViewEquipmentFilter, 167)              \
  X(UIMANAGE_ViewEquipmentPreviewSuit, 168)         \
  X(UIMANAGE_ViewEquipmentCollectArk, 169)          \
  X(UIMANAGE_ViewEquipmentInlay, 170)               \
  X(UIMANAGE_ViewVipPointTip, 171)                  \
  X(UIMANAGE_ViewMissionPanel, 172)                 \
  X(UIMANAGE_ViewGeneralTalk, 173)                  \
  X(UIMANAGE_ViewGuideTalk, 174)                    \
  X(UIMANAGE_ViewGuideUnlockGround, 175)            \
  X(UIMANAGE_ViewResMove, 176)                      \
  X(UIMANAGE_ViewMissionTips, 177)                  \
  X(UIMANAGE_ViewCampaign, 178)                     \
  X(UIMANAGE_ViewCampaignBattle, 179)               \
  X(UIMANAGE_ViewCampaignBattleDetail, 180)         \
  X(UIMANAGE_ViewEquipProcessMaterial, 181)         \
  X(UIMANAGE_ViewUnlockCityArea, 182)               \
  X(UIMANAGE_ViewMailReportDetail, 183)             \
  X(UIMANAGE_ViewHeroLevelUp, 184)                  \
  X(UIMANAGE_TextTipsView, 185)                     \
  X(UIMANAGE_ViewMailKillMonster, 186)              \
  X(UIMANAGE_QyrChatLittleView, 190)                \
  X(UIMANAGE_PayView, 191)                          \
  X(UIMANAGE_ViewMapNavigation, 192)                \
  X(UIMANAGE_ViewRoleBaseInfo, 193)                 \
  X(UIMANAGE_ViewGetShopSpecialItem, 194)           \
  X(UIMANAGE_QyrMonthCardView, 195)                 \
  X(UIMANAGE_QyrAccountSetView, 196)                \
  X(UIMANAGE_ViewLingzhu, 196)                      \
  X(UIMANAGE_ViewMonsterChallange, 198)             \
  X(UIMANAGE_ViewSettings, 199)                     \
  X(UIMANAGE_ViewFlag, 200)                         \
  X(UIMANAGE_ViewMailScout, 201)                    \
  X(UIMANAGE_ViewActivity, 202)                     \
  X(UIMANAGE_ViewActivityPreview, 203)              \
  X(UIMANAGE_ViewActivitySolo, 204)                 \
  X(UIMANAGE_ViewActivityRankingAward, 205)         \
  X(UIMANAGE_LogConsole, 206)                       \
  X(UIMANAGE_ReConnecting, 207)                     \
  X(UIMANAGE_ViewResOwnInfo, 208)                   \
  X(UIMANAGE_ViewActivityIntroduction, 209)         \
  X(UIMANAGE_ViewBeScout, 210)                      \
  X(UIMANAGE_ViewWaringMarch, 211)                  \
  X(UIMANAGE_ViewZombieTouch, 212)                  \
  X(UIMANAGE_PayMoreView, 213)                      \
  X(UIMANAGE_BlankBackground, 214)                  \
  X(UIMANAGE_MUTEX_MAX, 300)

// The enumeration is scoped, so a member needs its UIMANAGE_MUTEX:: prefix and does not turn into
// an int by itself; ToIndex gives the number. The underlying type is fixed, so every int32_t can
// be cast to it, member or not: 53 can be held, and UIMANAGE_MUTEXName answers it with an empty
// name. The two members of 196 compare equal, so one switch cannot have a case for both, and a
// stored value does not tell which of the two it was written with.
enum class UIMANAGE_MUTEX : int32_t {
// Turns one entry of the list into one enumerator: X(Login, 19) becomes "Login = 19,". The number
// is written out and not counted, so adding or removing an entry shifts no other id, and the gaps
// stay: the entry after 52 is 55. Moving an entry keeps its value too, but the order still matters
// for a shared value, because the name table is filled in list order and the last name written
// stays. The comma left after the last entry is allowed in an enumeration.
#define VARNHOLD_UIMANAGE_MUTEX_MEMBER(member, value) member = value,
  // UIMANAGE_MUTEX.cpp expands the same list again into a table of names indexed by value, so a
  // new window needs an entry in the list alone. That table has 301 places, 0 to
  // UIMANAGE_MUTEX_MAX. UIMANAGE_MUTEX_MAX must stay the largest value: an entry of 301 would
  // write past the table while it is worked out at compile time, which does not compile. A value
  // already taken does compile, and the later entry then takes over the name of the earlier one.
  // Renaming a member also changes the string UIMANAGE_MUTEXName returns, as it is made from the
  // identifier.
  VARNHOLD_UIMANAGE_MUTEX_LIST(VARNHOLD_UIMANAGE_MUTEX_MEMBER)
#undef VARNHOLD_UIMANAGE_MUTEX_MEMBER
};

// The member name of a window id ("UIMANAGE_ViewLingzhu" for 196); empty for a value without one.
std::string_view UIMANAGE_MUTEXName(UIMANAGE_MUTEX id);

// The slot index of a window id.
constexpr int ToIndex(UIMANAGE_MUTEX id) {
  // A scoped enumeration has no implicit conversion to int, hence the cast. The function must stay
  // constexpr, because the size of the name table is worked out from it at compile time. The
  // number comes back as it is, without a range check: a value cast from 53 gives 53, one cast
  // from -1 gives -1. Whoever indexes an array with the result has to check the bounds first, as
  // UIMANAGE_MUTEXName does for 0 to 300 before its cast to size_t, which would turn -1 into a
  // huge index. Both members of 196 give 196 and so lead to one slot.
  return static_cast<int>(id);
}
