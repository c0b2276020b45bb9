/*
 * Runs a name dialog whose kind and callback live in client state, outside the window. Awake finds
 * the widgets and fills the rule tables, and OnEnable applies the entries of the current kind.
 * Each input change trims the text, shows how many characters are left and starts a check, whose
 * result reaches IsValidName directly or through a hook's answer. Confirming needs a valid result
 * and enough characters.
 */
#include "ui/ViewInputName.h"

#include <algorithm>
#include <array>

#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "ui/TsTools.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// One slot serves all requests in a client state: a second ShowViewInputName call replaces the
// kind and callback of the first.
struct ViewInputNameState {
  ChangeNameType kind = ChangeNameType::Name;
  ViewInputName::NameCallBack callBack;
};

// Decodes the code point starting at `at` and moves past it; a byte that starts no valid
// sequence is taken alone (as U+FFFD).
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The high bits of the lead byte give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
  // continuation byte such as 0x80 fits no pattern and gives 0.
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || at + length > text.size()) {
    ++at;
    return 0xFFFD;
  }
  // The mask strips the length bits from the lead byte, and each further byte adds six bits. For
  // C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      // Moves on by one byte only, so the bytes after a broken lead are read afresh and a valid
      // character among them is not lost.
      ++at;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  at += length;
  return c;
}

// The first code point of each run of ten decimal digits (general category Nd) outside ASCII.
constexpr std::array<char32_t, 62> kDigitZeros = {
    0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,  0x0CE6,
    0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,
    0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,
    0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450,
    0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0,
    0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E950};

bool IsDecimalDigit(char32_t c) {
  if (c >= '0' && c <= '9') return true;
  // Each run covers ten code points from its zero: 0x0660 stands for 0x0660 to 0x0669.
  return std::any_of(kDigitZeros.begin(), kDigitZeros.end(),
                     [c](char32_t zero) { return c >= zero && c < zero + 10; });
}

bool IsAsciiLetterOrDigit(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

ChangeNameType& ViewInputName::m_changeNameType() {
  return ClientState<ViewInputNameState>().kind;
}

ViewInputName::NameCallBack& ViewInputName::ChangeCallBack() {
  return ClientState<ViewInputNameState>().callBack;
}

engine::Ref<ViewInputName> ViewInputName::ShowViewInputName(ChangeNameType changeNameType,
                                                            NameCallBack callBack) {
  // Stored before the window is shown, because OnEnable picks its lengths and texts by this kind.
  m_changeNameType() = changeNameType;
  ChangeCallBack() = std::move(callBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<ViewInputName>(UIMANAGE_MUTEX::UIMANAGE_ViewInputName,
                                              ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewInputName::CloseViewInputName() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewInputName, 5.0f);
}

int ViewInputName::CharCount(std::string_view text) {
  int count = 0;
  // NextCodePoint moves forward by at least one byte, so the loop also ends on malformed text.
  for (size_t at = 0; at < text.size(); ++count) NextCodePoint(text, at);
  return count;
}

bool ViewInputName::AZaz09Space(char32_t c) {
  return IsAsciiLetterOrDigit(c) || c == ' ';
}

bool ViewInputName::AZaz09(char32_t c) {
  return IsAsciiLetterOrDigit(c);
}

bool ViewInputName::AZaz09zifu(char32_t c) {
  return (c >= 0x20 && c <= 0x7E && c != '`') || IsDecimalDigit(c);
}

void ViewInputName::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_titleLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "TitleLabel");
  m_residueChar = TsTools::FindChildCom<widgets::UILabel>(tr, "ResidueCharCount");
  m_tipsLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Tips");
  m_LosetipsLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "LosetipsLabel");
  m_input = TsTools::FindChildCom<widgets::UIInput>(tr, "Input");
  m_sureBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "SureBtn");
  if (auto mark = tr->Find("IsVaild")) m_IsVaild = engine::Ref<engine::GameObject>(&mark->gameObject());
  if (auto mark = tr->Find("Invalid")) m_Invalid = engine::Ref<engine::GameObject>(&mark->gameObject());
  if (m_input) {
    m_input->onChange.Add(this, &ViewInputName::InputChange);
    // Submitting the field trims and checks like a change; it does not confirm the name.
    m_input->onSubmit.Add(this, &ViewInputName::InputChange);
  }
  if (m_sureBtn) m_sureBtn->onClick.Add(this, &ViewInputName::SureOnClick);

  using K = ChangeNameType;
  // One row of rules per kind, with lengths in characters. A kind without a row would get 0 for
  // both lengths from the maps' operator[], and IsMatch would refuse every text.
  struct Row {
    K kind;
    int least, most;
    const char *title, *hint;
    CharClass allowed;
    const char *refused, *tooShort;
  };
  const Row rows[] = {
      {K::Name, 3, 12, "DJname_220108", "XX_021", &AZaz09Space, "ui_tip_001", "ui_tip_002"},
      {K::NickName, 1, 10, "DJname_220109", "XX_021", &AZaz09Space, "ui_tip_001", "ui_tip_002"},
      {K::AllianceName, 3, 20, "alliance_create_006", "alliance_create_011", &AZaz09Space,
       "alliance_create_014", "alliance_create_013"},
      {K::AllianceSuoxie, 3, 3, "alliance_create_007", "alliance_create_012", &AZaz09, "alliance_create_014",
       "alliance_create_013"},
      {K::AllianceSlogan, 0, 20, "alliance_info_012", "alliance_info_015", &AZaz09zifu, "alliance_create_014",
       "alliance_create_013"},
  };
  for (const Row& row : rows) {
    NameMinLength[row.kind] = row.least;
    NameMaxLength[row.kind] = row.most;
    TitleDic[row.kind] = row.title;
    TipsDic[row.kind] = row.hint;
    NameRegexDic[row.kind] = row.allowed;
    LoopTipsDic[row.kind] = row.refused;
    LoseTipsDic[row.kind] = row.tooShort;
  }
}

void ViewInputName::OnEnable() {
  const ChangeNameType kind = m_changeNameType();
  m_maxChar = NameMaxLength[kind];
  m_minChar = NameMinLength[kind];
  if (m_input) m_input->Set("", false);
  ResetResidue();
  // Hidden after ResetResidue, which may just have set them: an empty Name field is below its
  // minimum of 3 and is marked invalid at once. In the other order the dialog would open with that
  // mark showing.
  if (m_IsVaild) m_IsVaild->SetActive(false);
  if (m_Invalid) m_Invalid->SetActive(false);
  if (m_LosetipsLabel) m_LosetipsLabel->gameObject().SetActive(false);
  if (m_titleLabel) m_titleLabel->SetText(LanguageString::GetLang(TitleDic[kind]));
  if (m_tipsLabel) m_tipsLabel->SetText(LanguageString::GetLang(TipsDic[kind]));
  if (m_LosetipsLabel) m_LosetipsLabel->SetText(LanguageString::GetLang(LoseTipsDic[kind]));
}

void ViewInputName::OnDisable() {
  ++m_checkSeq;  // an answer arriving after the dialog closed finds nothing to mark
}

// Empty text never matches, even for the slogan, whose minimum length is 0.
bool ViewInputName::IsMatch(std::string_view text) const {
  const auto found = NameRegexDic.find(m_changeNameType());
  if (found == NameRegexDic.end() || text.empty()) return false;
  for (size_t at = 0; at < text.size();)
    if (!found->second(NextCodePoint(text, at))) return false;
  return true;
}

bool ViewInputName::IsFinish(std::string_view text) const {
  const int count = CharCount(text);
  return count >= 1 && count <= m_maxChar && IsMatch(text);
}

void ViewInputName::InputChange() {
  std::string text = Text();
  // Drops characters from the end until the rest passes, so everything after a refused character
  // goes too: for a Name, "ab#c" loses c, then #, and "ab" stays.
  while (!text.empty() && !IsFinish(text)) {
    // Steps back over continuation bytes, so a multi-byte character is removed whole and no half
    // sequence remains.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
  }
  if (m_input) m_input->Set(text, false);
  ResetResidue();
}

void ViewInputName::ResetResidue() {
  const std::string text = Text();
  const int count = CharCount(text);
  if (m_residueChar)
    m_residueChar->SetText(
        StringUtils::Format(LanguageString::GetLang("alliance_create_010"), m_maxChar - count));
  // Raised even when the text is too short to ask about, so a pending answer for an earlier text
  // is ignored.
  const uint64_t seq = ++m_checkSeq;
  if (count < m_minChar) {
    IsValidName(false, "");
    return;
  }
  // The answer may arrive late: the reference is tested in case the window is gone, the number in
  // case a newer check or a closing came between.
  engine::Ref<ViewInputName> self(this);
  auto answer = [self, seq](bool valid, const std::string& reason) {
    if (self && self->m_checkSeq == seq) self->IsValidName(valid, reason);
  };
  const auto& hooks = UIHooks::Current();
  switch (m_changeNameType()) {
    case ChangeNameType::Name:
    case ChangeNameType::NickName:
      if (hooks.CheckUserName) hooks.CheckUserName(text, answer);
      break;
    case ChangeNameType::AllianceName:
      if (hooks.CheckAllianceName) hooks.CheckAllianceName(text, answer, false);
      break;
    case ChangeNameType::AllianceSuoxie:
      if (hooks.CheckAllianceName) hooks.CheckAllianceName(text, answer, true);
      break;
    // No hook is asked for a slogan; it counts as valid at once, even when empty.
    case ChangeNameType::AllianceSlogan: IsValidName(true, ""); break;
  }
}

void ViewInputName::IsValidName(bool valid, const std::string& reason) {
  const ChangeNameType kind = m_changeNameType();
  // An empty reason selects the too-short text, any other the refused text; the words of the
  // reason are not shown.
  if (!valid && m_LosetipsLabel)
    m_LosetipsLabel->SetText(LanguageString::GetLang(reason.empty() ? LoseTipsDic[kind] : LoopTipsDic[kind]));
  isValidName = valid;
  SetMarks(valid);
}

void ViewInputName::SetMarks(bool valid) {
  if (m_IsVaild) m_IsVaild->SetActive(valid);
  if (m_Invalid) m_Invalid->SetActive(!valid);
  if (m_LosetipsLabel) m_LosetipsLabel->gameObject().SetActive(!valid);
}

void ViewInputName::SureOnClick() {
  const std::string text = Text();
  if (CharCount(text) < m_minChar || !isValidName) return;
  const NameCallBack callBack = ChangeCallBack();  // the callback may open another dialog
  // An empty slogan gets this far because its minimum is 0; the dialog then closes without calling
  // back.
  if (callBack && !text.empty()) callBack(text);
  Close();
}
