// The analytics actions: one record class per milestone or spending the client reports, each
// written as a JSON text (the action's number first, then its own fields, then those of its
// bases; a field never set is null).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core/JsonRecordFwd.h"

// The kinds of action; the name of each is sent as the post's step.
#define VARNHOLD_EM_BI_ACTIONS(X) \
  X(None, 0)                      \
  X(REGISTER, 1)                  \
  X(LOGIN, 2)                     \
  X(REPLAY, 3)                    \
  X(MOVE, 4)                      \
  X(CROSSSERVER, 5)               \
  X(TUTORIAL, 6)                  \
  X(PAY, 7)                       \
  X(LEVELUP, 8)                   \
  X(BLEVELUP, 9)                  \
  X(GOLDCOST, 10)                 \
  X(GOODSCOST, 11)                \
  X(TASKCOMPLETE, 12)             \
  X(LOGOUT, 13)                   \
  X(UNLOCKAREA, 14)               \
  X(COLLECTIONRES, 15)            \
  X(ALIANCEOPTION, 16)            \
  X(RPGMAP, 17)                   \
  X(TRAINSOLDIERS, 18)            \
  X(RESEARCH, 19)                 \
  X(STARTDOWNLOAD, 20)            \
  X(FINISHDOWNLOAD, 21)           \
  X(WorldPoint, 22)

#define VARNHOLD_EM_BI_ACTION_ENUMERATOR(name, value) name = value,
enum class EmBiAction : int { VARNHOLD_EM_BI_ACTIONS(VARNHOLD_EM_BI_ACTION_ENUMERATOR) };
#undef VARNHOLD_EM_BI_ACTION_ENUMERATOR

// "LOGIN" for EmBiAction::LOGIN; the number in decimal for a value outside the list.
std::string EmBiActionName(EmBiAction action);

// A text field of an action: absent is written as JSON null.
using BiText = std::optional<std::string>;

class BiAction {
 public:
  virtual ~BiAction() = default;

  virtual EmBiAction ActionType() const { return EmBiAction::None; }
  // {"ActionType":n, own fields..., base fields...}, compact.
  virtual std::string ToJson() const;
  // The same as a JSON value (a list of actions is written from these).
  JsonValue ToJsonValue() const;

 protected:
  // Writes the fields after ActionType: a class writes its own, then calls its base's.
  virtual void WriteFields(JsonValue& json) const;
  static void Write(JsonValue& json, const char* key, const BiText& value);
  // The fields named in `names` ("id, type"), in that order.
  static void WriteTexts(JsonValue& json, std::string_view names,
                         std::initializer_list<const BiText*> fields);
};

// The player's levels at the time of the action: the commander's level and the citadel's.
class BaseLevelInfo : public BiAction {
 public:
  // From the commander record and the citadel building: without a commander record both texts
  // stay null; with one, `level` is its level and `blevel` the citadel's level ("1" without a
  // citadel).
  BaseLevelInfo();
  BaseLevelInfo(int level, int blevel);

  BiText level;
  BiText blevel;

 protected:
  void WriteFields(JsonValue& json) const override;

  int _level = 0;
  int _blevel = 0;
};

// An action that names the server the player came from.
class BaseServerInfo : public BaseLevelInfo {
 public:
  explicit BaseServerInfo(int oldServerId) : oldserverid(oldServerId) {}

  int oldserverid = 0;

 protected:
  void WriteFields(JsonValue& json) const override;
};

// Declares the text fields of an action class, in their JSON order, and writes them ahead of
// the fields of its bases:  VARNHOLD_BI_TEXTS(id, campaignid)
#define VARNHOLD_BI_TEXTS(...)                                                             \
 public:                                                                                   \
  BiText __VA_ARGS__;                                                                      \
                                                                                           \
 protected:                                                                                \
  void WriteFields(JsonValue& json) const override {                                       \
    std::apply([&](const auto&... field) { WriteTexts(json, #__VA_ARGS__, {&field...}); }, \
               std::tie(__VA_ARGS__));                                                     \
    BaseLevelInfo::WriteFields(json);                                                      \
  }

// Declares an action class without fields of its own.
#define VARNHOLD_BI_PLAIN_ACTION(Name)                                  \
  class Name : public BaseLevelInfo {                                   \
   public:                                                              \
    EmBiAction ActionType() const override { return EmBiAction::Name; } \
  };

VARNHOLD_BI_PLAIN_ACTION(REGISTER)
VARNHOLD_BI_PLAIN_ACTION(LOGIN)
VARNHOLD_BI_PLAIN_ACTION(REPLAY)
VARNHOLD_BI_PLAIN_ACTION(LOGOUT)
VARNHOLD_BI_PLAIN_ACTION(STARTDOWNLOAD)
VARNHOLD_BI_PLAIN_ACTION(FINISHDOWNLOAD)
#undef VARNHOLD_BI_PLAIN_ACTION

class MOVE : public BaseServerInfo {
 public:
  using BaseServerInfo::BaseServerInfo;
  EmBiAction ActionType() const override { return EmBiAction::MOVE; }
};

class CROSSSERVER : public BaseServerInfo {
 public:
  using BaseServerInfo::BaseServerInfo;
  EmBiAction ActionType() const override { return EmBiAction::CROSSSERVER; }
};

// A tutorial step: group id and step. Its JSON text is lower-cased whole, keys included.
class TUTORIAL : public BaseLevelInfo {
 public:
  TUTORIAL(int groupId, int step);
  EmBiAction ActionType() const override { return EmBiAction::TUTORIAL; }
  std::string ToJson() const override;
  VARNHOLD_BI_TEXTS(id, Operator)
};

class PAY : public BaseLevelInfo {
 public:
  PAY(int amount, int64_t productId, int64_t orderId);
  EmBiAction ActionType() const override { return EmBiAction::PAY; }
  VARNHOLD_BI_TEXTS(num, productid, orderid)
};

// The commander's new level.
class LEVELUP : public BaseLevelInfo {
 public:
  explicit LEVELUP(int newLevel);
  EmBiAction ActionType() const override { return EmBiAction::LEVELUP; }
  VARNHOLD_BI_TEXTS(after)
};

// The citadel's new level: the current one + 1, or the level given.
class BLEVELUP : public BaseLevelInfo {
 public:
  BLEVELUP();
  explicit BLEVELUP(int newLevel);
  EmBiAction ActionType() const override { return EmBiAction::BLEVELUP; }
  VARNHOLD_BI_TEXTS(after)
};

// Diamonds spent: its fields are never filled.
class GOLDCOST : public BaseLevelInfo {
 public:
  EmBiAction ActionType() const override { return EmBiAction::GOLDCOST; }
  VARNHOLD_BI_TEXTS(type, subtype, num, original, remain)
};

// A change of an item's count: item id, kind of change, amount, count before and after
// (`subtype` stays null).
class GOODSCOST : public BaseLevelInfo {
 public:
  GOODSCOST(int itemId, int changeType, int64_t amount, int64_t original, int64_t remain);
  EmBiAction ActionType() const override { return EmBiAction::GOODSCOST; }
  VARNHOLD_BI_TEXTS(id, type, subtype, num, original, remain)
};

class UNLOCKAREA : public BaseLevelInfo {
 public:
  UNLOCKAREA(int areaId, int campaignId);
  EmBiAction ActionType() const override { return EmBiAction::UNLOCKAREA; }
  VARNHOLD_BI_TEXTS(id, campaignid)
};

class COLLECTIONRES : public BaseLevelInfo {
 public:
  COLLECTIONRES(int resourceType, int64_t amount, int64_t total);
  EmBiAction ActionType() const override { return EmBiAction::COLLECTIONRES; }
  VARNHOLD_BI_TEXTS(type, num, total)
};

// An alliance action: 1 create, 2 apply, 3 help one member, 4 help all; the alliance id.
class ALIANCEOPTION : public BaseLevelInfo {
 public:
  ALIANCEOPTION(int option, int64_t allianceId);
  EmBiAction ActionType() const override { return EmBiAction::ALIANCEOPTION; }
  VARNHOLD_BI_TEXTS(option, aid)
};

// A campaign stage: 1 started, 2 result; chapter and stage ids.
class RPGMAP : public BaseLevelInfo {
 public:
  RPGMAP(int option, int chapterId, int stageId);
  EmBiAction ActionType() const override { return EmBiAction::RPGMAP; }
  VARNHOLD_BI_TEXTS(option, chapid, levid)
};

// Soldiers trained: soldier id, count, "1" when immediate else "0".
class TRAINSOLDIERS : public BaseLevelInfo {
 public:
  TRAINSOLDIERS(int soldierId, int count, bool immediate);
  EmBiAction ActionType() const override { return EmBiAction::TRAINSOLDIERS; }
  VARNHOLD_BI_TEXTS(sid, snum, type)
};

// A research record's science id, level and state.
class RESEARCH : public BaseLevelInfo {
 public:
  RESEARCH(int scienceId, int level, int state);
  EmBiAction ActionType() const override { return EmBiAction::RESEARCH; }
  VARNHOLD_BI_TEXTS(techid, techlev, state)
};

// The details of a map point arrived: the name of its point type. (The map point's own
// action, named after the point record.)
class CPointInfoAction : public BaseLevelInfo {
 public:
  explicit CPointInfoAction(std::string pointTypeName);
  EmBiAction ActionType() const override { return EmBiAction::WorldPoint; }
  VARNHOLD_BI_TEXTS(pointType)
};

#undef VARNHOLD_BI_TEXTS
