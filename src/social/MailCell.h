// The client's record of one mail: the server's record, its text row and its content as a JSON
// object, with the texts the mail windows show built from the row's templates.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/JsonRecordFwd.h"
#include "net/proto/response.pb.h"

class MailData;

// The mail box's tabs.
enum class MailCategory : int { System = 1, Report = 2, Mail = 3, Favorites = 4 };

// The kinds of mail (the record's mailType).
enum class MailTypeEnum : int {
  NOTICE = 101,
  REWARD = 102,
  RESOURCE = 201,
  CITY_BATTLE_REPORT = 202,
  ENCAMP_BATTLE_REPORT = 203,
  SCOUT = 204,
  BE_SCOUT = 205,
  MONSTER_BOSS = 206,
  MAIL = 301,
  ALLIANCE_MAIL = 302,
};

// The outcome a battle mail's content states.
struct BattleResultData {
  int isWin = 0;      // 1 when the player won
  int isBigLoss = 0;  // 1 for a heavy loss
};

// What a resource-collection mail reports.
struct Collection {
  int resourceId = 0;  // key of the resource-tile rows
  int x = 0;
  int y = 0;
  int resourceNum = 0;  // amount gathered
};
struct CollectionData {
  Collection collection;
};

JSON_RECORD_DECLARE(BattleResultData)
JSON_RECORD_DECLARE(Collection)
JSON_RECORD_DECLARE(CollectionData)

class MailCell {
 public:
  MailCell();
  ~MailCell();
  // A record lives in the store's pool; the windows hold pointers to it.
  MailCell(const MailCell&) = delete;
  MailCell& operator=(const MailCell&) = delete;

  // Stores the record and looks up its text row. The content of a system mail is read as a JSON
  // object when a text or record first needs it (never throwing: content that is not a JSON
  // object marks the mail broken), so that storing a long list reads no content.
  void InitMail(const response::UserMail& mail);
  void InitMail(response::UserMail&& mail);

  const response::UserMail& GetMail() const { return m_usrMail; }
  const std::shared_ptr<MailData>& GetMailData() const { return m_mailData; }
  const JsonValue& JsonData() const;  // the content object, or null
  // True when there is a record whose id is above 0.
  bool IsValidMail() const { return m_hasMail && m_usrMail.id() > 0; }
  // True when the content of a system mail is not a JSON object.
  bool IsBroken() const;
  int MailCategory() const { return m_hasMail ? m_usrMail.mailcategory() : -1; }
  int MailType() const { return m_hasMail ? m_usrMail.mailtype() : -1; }
  int SendTime() const { return m_usrMail.sendtime(); }
  bool IsPlayerMail() const;  // types 301 and 302: plain text content

  std::string MainTitle() const;
  std::string SubTitle() const;
  std::string MailContent() const;
  // The send time as local "MM/dd/yy HH:mm:ss"; empty without a record.
  std::string Time() const;
  // The template of the text key filled from the content in one pass (see the .cpp file).
  std::string AnalysisText(const std::string& textKey) const;
  // The records read from the content (members matched by name); defaults when they do not fit.
  BattleResultData GetBattleResult() const;
  CollectionData GetCollection() const;

  // The localised name of a target kind; empty for a kind without a name.
  static std::string GetTargetName(int kind);
  static const std::map<int, std::string>& targetNameDic();

  // A record given back to the pool keeps its data until it is taken again.
  void Clear() {}

  bool IsSelect = false;                    // selection mark of the mail box
  static constexpr const char* left = "{";  // the placeholder brackets
  static constexpr const char* right = "}";

  int m_id = 0;
  int m_xmlId = 0;

 private:
  response::UserMail m_usrMail;
  std::shared_ptr<MailData> m_mailData;
  // Reads the content once per record.
  void ParseContent() const;

  mutable std::unique_ptr<JsonValue> jsonData;  // an object, or null for player and broken mails
  bool m_hasMail = false;
  mutable bool m_parsed = false;  // the content has been read since the last InitMail
  mutable bool m_broken = false;
};

// The text key of the body line of a mail whose content could not be read.
inline constexpr const char* kBrokenMailKey = "mail_brief_broken";
