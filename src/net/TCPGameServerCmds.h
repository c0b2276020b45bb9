// Command ids of the packet header: requests and their replies (which share one id), the
// server's own pushes, and the kinds of socket event handed to the connection's listener.
// The values are wire values.
#pragma once

#include <string>
#include <string_view>

namespace Network {

// The command ids, each named once: X(name, value) in wire order. The enumerations below and the
// id-to-name texts (TCPGameServerCmds.cpp) are both made from these lists. Where two names share
// a value, the one listed first is the name of the value.
// Requests and their replies.
#define VARNHOLD_TCP_GAME_SERVER_CMDS(X)                    \
  /* 0-99 */                                                \
  X(CMD_PONG, 0)                                            \
  X(CMD_LOGIN_ON, 1)                                        \
  X(CMD_SPR_CLIENTHEART, 2)                                 \
  /* 100-199 */                                             \
  X(BUILDING_CREATE, 100)                                   \
  X(BUILDING_UPGRADE, 101)                                  \
  X(BUILDING_REMOVE, 102)                                   \
  X(GET_AREA_BATTLE_INFO, 103)                              \
  X(ATTACK_FOR_LOCKED_AREA, 104)                            \
  X(QUEUE_CANCEL, 111)                                      \
  X(QUEUE_SPEEDUP, 112)                                     \
  X(QUEUE_REQUEST_HELP, 113)                                \
  X(QUEUE_ALLIANCE_HELP, 114)                               \
  X(GET_SERVER_TIME, 115)                                   \
  X(FREE_SPEED_UP, 116)                                     \
  X(PVE_START, 121)                                         \
  X(PVE_END, 122)                                           \
  X(PVE_MISSION_REWARD, 123)                                \
  X(PVE_INFO, 124)                                          \
  X(PVE_SWEEP, 125)                                         \
  X(MAIL_INFO, 131)                                         \
  X(MAIL_DROP, 132)                                         \
  X(MAIL_FAVORITE, 133)                                     \
  X(MAIL_READ, 134)                                         \
  X(MAIL_SEND, 135)                                         \
  X(GET_WORLD_INFO, 141)                                    \
  X(TELEPORT_CITY, 142)                                     \
  X(MARCH_WORLD_POINT, 143)                                 \
  X(RECALL_MARCH, 144)                                      \
  X(SPEED_UP_MARCH, 145)                                    \
  X(GET_WORLD_POINT_INFO, 146)                              \
  X(WORLD_BOOKMARK, 147)                                    \
  X(RETURN_MARCH, 148)                                      \
  X(ENTER_WORLD, 149)                                       \
  X(LEAVE_WORLD, 150)                                       \
  X(PLAYER_INFO, 151)                                       \
  X(ARMY_DISMISS, 161)                                      \
  X(ARMY_TRAIN, 162)                                        \
  X(ARMY_TREAT, 163)                                        \
  X(ARMY_HIDDEN, 164)                                       \
  X(ITEM_USE, 171)                                          \
  X(ITEM_CRYSTAL_SHOP, 172)                                 \
  X(ITEM_ALLIANCE_SHOP, 173)                                \
  X(ITEM_BUY_SPECIAL_NEED, 174)                             \
  X(RESEARCH_SCIENCE, 181)                                  \
  /* 200-299 */                                             \
  X(CMD_GET_FIGHT_ROPORT, 200)                              \
  X(CMD_GET_FIGHT_REPLAY, 201)                              \
  X(CMD_Hero_Up_Rank, 220)                                  \
  X(CMD_Hero_Up_Quality, 221)                               \
  X(CMD_Hero_Equip_Trophie, 222)                            \
  X(CMD_Hero_Compose_Trophie, 223)                          \
  X(CMD_Hero_Unlock, 224)                                   \
  X(CMD_USE_EXP_ITEM, 225)                                  \
  X(TRAP_TRAIN, 241)                                        \
  X(TRAP_REPAIRE, 242)                                      \
  X(CITY_WALL_HERO_DEFEND, 243)                             \
  X(TRAP_DISMISS, 244)                                      \
  /* 300-399 */                                             \
  X(QYR_ALLIANCE_CREAT, 300)                                \
  X(QYR_CLEAR_ALLIANCE, 301)                                \
  X(QYR_CHECK_ALLIANCENAME, 302)                            \
  X(QYR_CHECKALLIANCESUOXIE, 303)                           \
  X(QYR_CHANGE_DESCRIPITION, 304)                           \
  X(QYR_JOIN_ALLIANCE, 305)                                 \
  X(QYR_LEAVE_ALLIANCE, 306)                                \
  X(QYR_NEED_HELP, 307)                                     \
  X(QYR_HELP_OTHER_PEOPLE, 308)                             \
  X(QYR_KICK_USER, 309)                                     \
  X(QYR_MEMBER_RANK, 310)                                   \
  X(QYR_TRANSAFE_LEAFERSHIP, 311)                           \
  X(QYR_APPLY_JOIN, 312)                                    \
  X(QYR_CANCEL_APPLY_JOIN, 313)                             \
  X(QYR_GET_APPLY_LIST, 314)                                \
  X(QYR_GET_USER_APPLY_LIST, 315)                           \
  X(QYR_ACCEPT_APPLYCATION, 316)                            \
  X(QYR_REFUSE_ACCEPT_APPLYCATION, 317)                     \
  X(QYR_CHANGE_ALLIANCE_NOTIC, 318)                         \
  X(QYR_CHANGE_ALLIANCE_PUBLIC, 319)                        \
  X(QYR_CHANGE_ALLIANCE_Slogn, 320)                         \
  X(QYR_GET_ACCEPT_LIST, 321)                               \
  X(QYR_GET_SEARCH_LIST, 322)                               \
  X(QYR_GET_ALIANCEMEMBER_LIST, 323)                        \
  X(QYR_CHANGE_ZHAOMU, 324)                                 \
  X(QYR_KILL_THE_BOSS, 325)                                 \
  X(QYR_CHANGE_UO_OR_DOWN, 326)                             \
  X(START_RALLY_BATTLE, 327)                                \
  X(CANCEL_RALLY_BATTLE, 328)                               \
  X(JOIN_RALLY_BATTLE, 329)                                 \
  X(GET_RALLY_BATTLE_LIST, 330)                             \
  X(KICK_RALLY_MARCH, 331)                                  \
  X(MARCH_RALLY_BATTLE, 332)                                \
  X(QYR_GIFTLIST_REQ, 335)                                  \
  X(QYR_GIFT_OPEN, 336)                                     \
  X(QYR_GIFT_CLEAR, 337)                                    \
  X(REQ_MEMBER_POSITION, 338)                               \
  X(GET_REINFORCE_ARMY_INFO, 339)                           \
  X(GET_REINFORCE_CAPACITY, 340)                            \
  X(SEND_REINFORCEMENT, 341)                                \
  X(SEND_GARRISION, 342)                                    \
  X(SEND_RESOURCE_TRANSPORT, 343)                           \
  X(QYR_PUBLIC_MESSGE, 344)                                 \
  X(DISMISS_ALL_REINFORCE, 345)                             \
  X(QYR_CHANGE_ALIANCE_LANGE, 346)                          \
  X(QYR_CHANGE_ALICNE_HUIZHANG, 347)                        \
  X(QYR_CHANGE_ALIANCE_NAME, 348)                           \
  X(QYR_CHANGE_ALICNE_SHORTNAME, 349)                       \
  X(QYR_GET_ALIANCE_Diplomatic, 351)                        \
  X(QYR_POST_ALIANCE_Diplomatic, 352)                       \
  /* 400-499 */                                             \
  X(FORGE_EQUIPMENT, 401)                                   \
  X(UP_EQUIPMENT, 402)                                      \
  X(WEARS_EQUIPMENT, 403)                                   \
  X(UNLOAD_EQUIPMENT, 404)                                  \
  X(DISASSEMBLE_EQUIPMENT, 405)                             \
  X(COMPOUND_MATERIAL, 406)                                 \
  X(RESTORE_MATERIAL, 407)                                  \
  X(RECEIVE_QUEST_AWARD, 450)                               \
  /* 500-599 */                                             \
  X(CMD_GET_PUSH_INFO, 500)                                 \
  X(CHANGE_USEER_NAME, 501)                                 \
  X(USER_NAME_REPEAT, 502)                                  \
  X(GET_CHAT_SESSION, 504)                                  \
  X(BING_PF_ACCOUNT, 505)                                   \
  X(Flag_Update, 506)                                       \
  X(PLAYER_PUSH_TOKEN, 507)                                 \
  /* 600-699 */                                             \
  X(SEND_PUSH_PAYDATA, 601)                                 \
  X(Refresh_Exchange_View, 602)                             \
  X(Get_Month_Card, 603)                                    \
  /* 700-799 */                                             \
  X(Set_TutorialInfo_GroupId, 701)                          \
  X(GET_CROSS_LIST, 702)                                    \
  /* 800-899 */                                             \
  X(GET_TRANSLATE_TOKEN, 801)                               \
  X(CHAT_BLACK_LIST, 802)                                   \
  X(CHAT_REPORT, 803)                                       \
  /* 900-999 */                                             \
  X(ACTIVITY_MESSAGE, 901)                                  \
  X(ACTIVITY_ZombineComing, 902)                            \
  /* 1000-1099 */                                           \
  X(VIEW_MONSTER_INFO, 1001)                                \
  /* 20000 and up: the range of the embedded script host */ \
  X(CMD_COMMON_CMD_MAX, 20000)                              \
  X(CMD_LUA_UPDATE_ACTIVITY_GAME, 20000)                    \
  X(CMD_LUA_UPDATE_ACTIVITY_GAME_MAX, 30000)

// Messages the server sends on its own.
#define VARNHOLD_TCP_SERVER_GAME_CMDS(X)     \
  X(CHANGE_SERVER, 4)                        \
  X(BUILDING_INFO, 10000)                    \
  X(QUEUE_INFO, 10001)                       \
  X(RESOURCE_INFO, 10002)                    \
  X(PVE_SINGLE_INFO, 10003)                  \
  X(REWARD_PANEL, 10004)                     \
  X(MAIL_INFO, 10005)                        \
  X(ARMY_SINGLE_INFO, 10006)                 \
  X(MARCH_INFO, 10007)                       \
  X(ITEM_SINGLE_INFO, 10008)                 \
  X(SCIENCE_SINGLE_INFO, 10009)              \
  X(ARMY_LIST_INFO, 10010)                   \
  X(ITEM_LIST_INFO, 10012)                   \
  X(BUFF_SINGLE_INFO, 10013)                 \
  X(HERO_SINGLE_INFO, 10014)                 \
  X(USER_MARCH_LIST, 10015)                  \
  X(ENERGY_PUSH, 10016)                      \
  X(POWER_INFO, 10017)                       \
  X(WORLD_INFO, 10018)                       \
  X(USER_MARCH_INFO, 10019)                  \
  X(USER_STATE_SINGLE_INFO, 10020)           \
  X(WATCHTOWER_INFO_PUSH, 10021)             \
  X(TRAP_SINGLE_INFO, 10022)                 \
  X(PVE_MAP_LIST_INFO, 10024)                \
  X(USER_WALL_IFNO, 10025)                   \
  X(PVE_CHAPTER_REWARD_INFO, 10026)          \
  X(PLAYER_LORD_INFO, 10027)                 \
  X(QYR_ALIANCE_INFOR, 10028)                \
  X(QYR_ALIANCE_HELP, 10029)                 \
  X(ALLIANCE_HELP, 10029)                    \
  X(QYR_ALIANCE_RALLY, 10030)                \
  X(QYR_GO_OUT_ALIANCE, 10031)               \
  X(QYR_CHANGE_ALIANCE_RANK, 10032)          \
  X(RALLY_CREATED, 10033)                    \
  X(RALLY_CANCEL, 10034)                     \
  X(RALLY_CHANGE, 10035)                     \
  X(RALLY_MARCHED, 10036)                    \
  X(QYR_GET_NEWGift, 10041)                  \
  X(QYR_SER_LeagueMoney, 10042)              \
  X(CHANGE_ALIANCE_INFOR, 10043)             \
  X(CHANGE_APPLY_LIST, 10044)                \
  X(Vip_Info_Push, 10120)                    \
  X(Heroes_Level_Up, 10131)                  \
  X(QUEST_SINGLE_INFO, 10140)                \
  X(MonthCard_Push, 10150)                   \
  X(Account_Push, 10160)                     \
  X(MOVEPOWER_PUSH, 10161)                   \
  X(MONSTER_FRESH, 10162)                    \
  X(UserProfileZombieAtkEndTime_PUSH, 10170) \
  X(PAY_RESPONSE, 10180)

// Turns each X(name, value) pair into one enumerator: X(MAIL_INFO, 131) becomes MAIL_INFO = 131
// plus a comma, and the comma left after the last entry is legal. It must stay defined until both
// enumerations below are expanded; the #undef after them keeps it out of the including files. A
// new id needs only a new X line, since the enumerator and the name lookup both follow from it.
// Notes inside the lists must use the block form, because a line comment would swallow the
// continued lines. A name repeated within one list does not compile, but a repeated value does.
#define VARNHOLD_CMD_ENUMERATOR(name, value) name = value,

// Requests and their replies. Ids 1 to 19999 reach the dispatch table, 0 is the keep-alive
// reply (dropped), ids from 20000 up are reserved for the embedded script host.
enum class TCPGameServerCmds : int { VARNHOLD_TCP_GAME_SERVER_CMDS(VARNHOLD_CMD_ENUMERATOR) };

// Messages the server sends on its own.
enum class TcpServerGameCmds : int { VARNHOLD_TCP_SERVER_GAME_CMDS(VARNHOLD_CMD_ENUMERATOR) };

#undef VARNHOLD_CMD_ENUMERATOR

// Kinds of socket event (the `NetSocketType` of an event record).
enum class NetSocketTypes : int {
  // Outcome of a connection attempt, good or bad. The kind alone does not say which, so a listener
  // has to read the event's text, "Success" or "Connect Fail". The return value of
  // TCPClient::Connect tells only whether an attempt began, so code that needs a usable connection
  // must wait for this event and not send on the strength of a true result.
  SOCKET_CONN = 0,
  // Kind for the sending side. A listener cannot rely on it to learn that the connection is
  // missing: TCPClient::SendData reports that through the disconnect callback and its false return
  // value, not through a socket event.
  SOCKET_SEND = 1,
  // Kept apart from SOCKT_CMD: a message that TCPCmdHandler has routed travels as kind 4, so a
  // listener that switches on the kind must look for messages there and not under this value.
  SOCKET_RECV = 2,
  // End of a connection. Closing through TCPClient::Disconnect raises no event, so code that calls
  // it must do its own follow-up work instead of waiting for this kind. It is also distinct from
  // an attempt that never succeeded, which arrives as SOCKET_CONN with "Connect Fail"; a listener
  // that wants to reconnect in both cases has to handle both kinds.
  SOCKET_CLOSE = 3,
  // One complete received message. TCPCmdHandler::ProcessServerCmd decides which ids can appear
  // here: 10005 is passed on, while 0 and 20000 are not. An id needs no enumerator to pass: 5 is
  // in neither list above but is below 20000 and not 0, so it is handed on all the same, and a
  // listener needs a path for ids it does not know. When a handler is set with
  // TCPClient::SetSocketMessages, the messages of one read go to it in a single call; otherwise
  // each becomes a separate event of this kind.
  SOCKT_CMD = 4,
};

// Scoped enumerations do not convert to int by themselves, so a comparison with a raw id goes
// through this function, as in TCPCmdHandler's test of the received id against CMD_PONG. Being
// constexpr, it can also form the case labels of a switch over a raw id. Names that share a value
// then clash: CMD_COMMON_CMD_MAX and CMD_LUA_UPDATE_ACTIVITY_GAME are both 20000, so only one of
// them can be a label in the same switch.
constexpr int ToInt(TCPGameServerCmds cmd) {
  // The enumeration has int as its fixed underlying type, so the cast keeps the value exactly, and
  // the enumeration can hold any int, even one without an enumerator. A raw 5 cast to
  // TCPGameServerCmds comes back from here as 5, although CmdName finds no name for it and returns
  // nullptr.
  return static_cast<int>(cmd);
}
// The argument's type picks the overload, which matters where both lists use the same name:
// MAIL_INFO gives 131 as a request and 10005 as a push. Once converted, nothing in the int tells
// which list it came from. The two lists share no value, and a new push should keep it so: the
// lookup by raw id prefers requests, so a push that reused 131 would appear in the log under the
// request's name.
constexpr int ToInt(TcpServerGameCmds cmd) {
  // No range check happens here: a value cast from an arbitrary int passes through unchanged. To
  // find out whether an id is a listed one, use CmdName, which returns nullptr for an unlisted
  // value, or FindCmdIdName, which returns an empty view.
  return static_cast<int>(cmd);
}

// Name of a request id, or nullptr when the value has none. Where two names share a value,
// the one listed first above.
const char* CmdName(TCPGameServerCmds cmd);
// Name of a push id, or nullptr when the value has none.
const char* CmdName(TcpServerGameCmds cmd);
// Name of a received id as the log shows it: the request name, else the push name, else the
// number itself.
std::string CmdIdName(int cmdId);
// The same name without a copy, or the empty view when the id has none (the log of each
// message received asks for it).
std::string_view FindCmdIdName(int cmdId);

}  // namespace Network
