/*
 * Turns a server mail and its table row into the texts shown for it. InitMail replaces the mail
 * and resets the parse state; the content is parsed as JSON only when JsonData or IsBroken first
 * needs it. Player mails show their own escaped text, while other kinds mostly take a template
 * from the table row, which AnalysisText fills from the parsed content. Because the parse result
 * is cached, even const getters may write to the cell.
 */
#include "social/MailCell.h"

#include <charconv>

#include "core/JsonRecord.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UILabel.h"

JSON_RECORD_DEFINE(BattleResultData, isWin, isBigLoss)
JSON_RECORD_DEFINE(Collection, resourceId, x, y, resourceNum)
JSON_RECORD_DEFINE(CollectionData, collection)

namespace {

constexpr const char* kBattleBrief = "battle";
constexpr const char* kScoutErrorKey = "PVEui_011";
constexpr const char* kScoutBriefKey = "mail_brief_3112";
constexpr const char* kWonKey = "YJzb_002";
constexpr const char* kLostKey = "YJzb_003";
constexpr const char* kTargetMember = "p17";
constexpr const char* kBracketMember = "p6";

// The direct comparison also works for the bytes of UTF-8 text, which can be negative as char and
// must not be passed to std::isdigit that way.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text of a content value: a string as it is, any other value as JSON writes it (numbers in
// decimal); null gives empty text.
std::string ValueText(const JsonValue& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  // The replace handler substitutes invalid UTF-8, where the default handler would throw.
  return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

// A null pointer means that the member is absent. A member holding JSON null still gives a valid
// pointer, and AnalysisText relies on that difference. The pointer leads into the object and lasts
// no longer than it.
const JsonValue* Member(const JsonValue& object, const std::string& name) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

// The text without its "[" and "]".
std::string WithoutBrackets(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '[' && c != ']') out += c;
  return out;
}

template <class T>
T ReadRecord(const JsonValue* json) {
  T record{};
  if (json == nullptr || !json->is_object()) return record;
  try {
    json_record::ReadValue(*json, record);
  } catch (const JsonRecordError&) {
    // A failure may come after some fields were filled, so a fresh record is returned instead of
    // the half-read one.
    return T{};
  }
  return record;
}

}  // namespace

MailCell::MailCell() = default;
MailCell::~MailCell() = default;
const JsonValue& MailCell::JsonData() const {
  // Gives callers a null value to refer to when there is no parsed object, as for player mails and
  // broken content.
  static const JsonValue none;
  ParseContent();
  return jsonData ? *jsonData : none;
}

bool MailCell::IsBroken() const {
  ParseContent();
  return m_broken;
}

void MailCell::ParseContent() const {
  if (m_parsed) return;
  // Set before the early return, so a mail without JSON content is not examined again until
  // InitMail resets the flag.
  m_parsed = true;
  if (!m_hasMail || IsPlayerMail()) return;
  // With exceptions switched off, malformed text gives a discarded value, which is not an object.
  // Valid JSON of another kind, such as [1], is marked broken in the same way.
  auto parsed = JsonValue::parse(m_usrMail.content(), nullptr, false);
  if (parsed.is_object()) {
    jsonData = std::make_unique<JsonValue>(std::move(parsed));
  } else {
    m_broken = true;
  }
}

void MailCell::InitMail(const response::UserMail& mail) {
  InitMail(response::UserMail(mail));
}

void MailCell::InitMail(response::UserMail&& mail) {
  m_usrMail = std::move(mail);
  m_hasMail = true;
  m_id = m_usrMail.id();
  m_xmlId = m_usrMail.xmlid();
  m_mailData = TableTool<MailData>::GetTableDataRow(TableType::MailData, m_xmlId);
  // ParseContent leaves jsonData alone for player mails, so without this reset a refilled cell
  // could still hand out the former mail's content.
  jsonData.reset();
  m_parsed = false;
  m_broken = false;
}

bool MailCell::IsPlayerMail() const {
  const int type = MailType();
  return type == static_cast<int>(MailTypeEnum::MAIL) ||
         type == static_cast<int>(MailTypeEnum::ALLIANCE_MAIL);
}

std::string MailCell::MainTitle() const {
  if (IsPlayerMail()) return widgets::UILabel::EscapeSymbols(m_usrMail.fromusername());
  return m_mailData ? AnalysisText(m_mailData->main_title) : std::string();
}

std::string MailCell::SubTitle() const {
  if (IsPlayerMail()) return widgets::UILabel::EscapeSymbols(m_usrMail.title());
  return m_mailData ? AnalysisText(m_mailData->title) : std::string();
}

// The order of the cases matters. Player mails come first because their content is plain text, not
// JSON. The broken check precedes the scout case, so a scout mail with unreadable content gets the
// broken text, and the scout case needs no table row.
std::string MailCell::MailContent() const {
  if (IsPlayerMail()) return widgets::UILabel::EscapeSymbols(m_usrMail.content());
  if (IsBroken()) return LanguageString::String(kBrokenMailKey);
  if (MailType() == static_cast<int>(MailTypeEnum::SCOUT))
    return LanguageString::String(Member(JsonData(), "error") ? kScoutErrorKey : kScoutBriefKey);
  if (!m_mailData || m_mailData->brief.empty()) return {};
  // The brief is normally a text key; the one marker value asks for the battle result instead.
  if (m_mailData->brief != kBattleBrief) return AnalysisText(m_mailData->brief);
  return LanguageString::String(GetBattleResult().isWin == 1 ? kWonKey : kLostKey);
}

std::string MailCell::Time() const {
  if (!m_hasMail) return {};
  return TimeData::GetTime(m_usrMail.sendtime());
}

BattleResultData MailCell::GetBattleResult() const {
  return ReadRecord<BattleResultData>(&JsonData());
}

CollectionData MailCell::GetCollection() const {
  return ReadRecord<CollectionData>(&JsonData());
}

// The placeholders {N} of the template are those whose digits N appear in it; each is filled from
// the content's keypN (a text key) or else pN (a value; p17 names a target kind). A member that is
// present but null blanks its placeholder; a number without a member leaves it as written. The
// template is walked once: what a value brings in is never read as a placeholder again, and values
// from the server are escaped so that they print as written. With an empty p6 the template's own
// brackets go.
std::string MailCell::AnalysisText(const std::string& textKey) const {
  std::string text = LanguageString::String(textKey);
  if (text.empty()) return text;
  const JsonValue& json = JsonData();
  // An absent p6 keeps the brackets, while a null or empty one removes them. This happens before
  // any value is inserted, so brackets that arrive with a value are not stripped.
  if (const JsonValue* p6 = Member(json, kBracketMember); p6 != nullptr && ValueText(*p6).empty())
    text = WithoutBrackets(text);

  std::map<std::string, std::string> replacements;  // placeholder → its text
  for (std::size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    // Every run of digits is looked up, with or without braces: "Lv 5 {12}" tries both 5 and 12. A
    // number outside braces still prints as written, because the second pass replaces only
    // complete placeholders.
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::string number = text.substr(i, end - i);
    i = end;
    const std::string placeholder = left + number + right;
    if (replacements.count(placeholder)) continue;
    const std::string valueName = "p" + number;
    const JsonValue* key = Member(json, "key" + valueName);
    const JsonValue* value = Member(json, valueName);
    if (key == nullptr && value == nullptr) continue;
    std::string replacement;
    // The text key wins over the plain value, and a null key falls through to the value. If
    // neither holds anything, the replacement stays empty and blanks the placeholder.
    if (key != nullptr && !key->is_null()) {
      replacement = LanguageString::GetServerLang(ValueText(*key));
    } else if (value != nullptr && !value->is_null()) {
      const std::string valueText = ValueText(*value);
      if (valueName == kTargetMember) {
        int kind = 0;
        const auto [ptr, ec] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), kind);
        // The whole text has to be a number: "40" gives the name of kind 40, while "40a" gives
        // empty text.
        const bool whole = ec == std::errc() && ptr == valueText.data() + valueText.size();
        replacement = whole ? GetTargetName(kind) : std::string();
      } else {
        replacement = widgets::UILabel::EscapeSymbols(valueText);
      }
    }
    replacements.emplace(placeholder, std::move(replacement));
  }
  if (replacements.empty()) return text;

  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '{') {
      std::size_t end = i + 1;
      while (end < text.size() && IsDigit(text[end])) ++end;
      // At least one digit and a closing brace are required. For "{12}" at i = 0, end stops at 3,
      // four characters are looked up and the walk continues at 4. "{}" and "{12" are copied as
      // ordinary text.
      if (end > i + 1 && end < text.size() && text[end] == '}') {
        const auto found = replacements.find(text.substr(i, end + 1 - i));
        if (found != replacements.end()) {
          out += found->second;
          i = end + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

// The values are text keys, which GetTargetName resolves on each call.
const std::map<int, std::string>& MailCell::targetNameDic() {
  static const std::map<int, std::string> names = {
      {1, "scout_030"},  {2, "scout_031"},  {3, "scout_032"},  {40, "scout_033"}, {41, "scout_034"},
      {42, "scout_035"}, {43, "scout_036"}, {44, "scout_037"}, {45, "scout_038"},
  };
  return names;
}

// A kind outside the table, such as 4 or 46, gives empty text, so its placeholder is blanked.
std::string MailCell::GetTargetName(int kind) {
  const auto& names = targetNameDic();
  const auto it = names.find(kind);
  return it == names.end() ? std::string() : LanguageString::String(it->second);
}
