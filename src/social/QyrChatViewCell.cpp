/*
 * Fills the cells of the chat list and turns coded system messages into sentences. A line cell
 * copies its line, adds the map point found in the text and hands that copy to the popup when its
 * head or background is clicked. Its translate button switches between the original text and a
 * translation, which is ordered from the controller once and then kept. A system cell shows the
 * result of getSysStr, which the chat preview uses as well, so a change there shows in both
 * places.
 */
#include "social/QyrChatViewCell.h"

#include <optional>
#include <vector>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "social/QyrChatController.h"
#include "social/QyrChatLittleView.h"
#include "social/QyrChatText.h"
#include "ui/TsTools.h"

namespace {

constexpr int kLeaderRank = 5;
constexpr int kOfficerAbove = 2;  // new leaders and expulsions are posted by ranks above this

widgets::Color Rgb(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The background tint of a sender's rank.
widgets::Color RankTint(int rank) {
  // Tested first because rank 5 would pass the next test too. Ranks 2 to 4 get the second tint, 1
  // and lower get white.
  if (rank == kLeaderRank) return Rgb(142, 200, 142);
  if (rank >= 2) return Rgb(124, 184, 206);
  return Rgb(255, 255, 255);
}

std::string Escaped(const std::string& text) {
  return widgets::UILabel::EscapeSymbols(text);
}

// The fallback text of each event, when its fields or its sender do not fit.
std::string Fallback(QyrChatViewCellSys_Type type) {
  switch (type) {
    case QyrChatViewCellSys_Type::JoinAliance: return "  加入本联盟 参数不够 ";
    case QyrChatViewCellSys_Type::LeveAliance: return "  离开了联盟 参数不够 ";
    case QyrChatViewCellSys_Type::ChangeJob: return "改变 阶级的时候 参数不够 ";
    case QyrChatViewCellSys_Type::NewLeader: return "成为新的盟主 的时候 参数不够 ";
    case QyrChatViewCellSys_Type::KillOut: return "踢出联盟的时候参数不够 ";
  }
  // The switch has no default, so a value outside its cases ends here with an empty text.
  return {};
}

}  // namespace

// ---- the line cell ----

void QyrChatViewCell::Awake() {
  const engine::Transform* root = &transform();
  Lab_MainChat = TsTools::FindDeepCom<widgets::UILabel>(root, "Lab_MainChat");
  Lab_VipLeve = TsTools::FindDeepCom<widgets::UILabel>(root, "Lab_VipLeve");
  Lab_PlayerName = TsTools::FindDeepCom<widgets::UILabel>(root, "Lab_PlayerName");
  Lab_Time = TsTools::FindDeepCom<widgets::UILabel>(root, "Lab_Time");
  Lab_NickName = TsTools::FindDeepCom<widgets::UILabel>(root, "Lab_NickName");
  Lab_Lanage = TsTools::FindDeepCom<widgets::UILabel>(root, "Lab_Lanage");
  Spr_Jop = TsTools::FindDeepCom<widgets::UISprite>(root, "Spr_Jop");
  // "Head" is looked up twice, as the sprite showing the picture and as the button taking the
  // click; "BG" likewise.
  _sprHead = TsTools::FindDeepCom<widgets::UISprite>(root, "Head");
  m_bg = TsTools::FindDeepCom<widgets::UISprite>(root, "BG");
  m_head = TsTools::FindDeepCom<widgets::UIButton>(root, "Head");
  m_bgButton = TsTools::FindDeepCom<widgets::UIButton>(root, "BG");
  m_translate = TsTools::FindDeepCom<widgets::UIButton>(root, "Icon (3)");
}

void QyrChatViewCell::Start() {
  const engine::Ref<QyrChatViewCell> self(this);
  // Head and background do the same thing, so they share one handler.
  for (const auto& button : {m_head, m_bgButton})
    if (button)
      button->onClick
          .Add([self] {
            if (self) self->OnClickHead();
          })
          .Release();
  if (m_translate)
    m_translate->onClick
        .Add([self] {
          if (self) self->OnClickTranslate();
        })
        .Release();
}

void QyrChatViewCell::InitData(const DataModel::QyrWorldChatJson& line) {
  // Must come before the map point is stored below, as it overwrites the whole record.
  Cell_Data = line;
  const std::string prefix = chattext::TagPrefix(line.asn);
  if (Spr_Jop) {
    // Rank 4 selects the sprite "jibie_4"; the badge is shown only for a sender with a tag.
    Spr_Jop->SetSpriteName("jibie_" + std::to_string(line.allianceRank));
    Spr_Jop->gameObject().SetActive(!line.asn.empty());
  }
  // Without a ModId the template's own picture stays.
  if (_sprHead && !line.ModId.empty()) _sprHead->SetSpriteName(line.ModId);
  if (Lab_PlayerName) Lab_PlayerName->SetText(prefix + Escaped(line.Name));
  if (Lab_VipLeve) Lab_VipLeve->SetText(Escaped(line.Level));
  if (Lab_Time)
    Lab_Time->SetText(
        chattext::AgeText(GlobalData::GetServerTimeSecond() - chattext::SendSeconds(line.MessageId)));
  const auto point = chattext::FindMapPoint(line.Message);
  // The result goes into the cell's copy, because the line itself is const and belongs to the
  // controller's list.
  Cell_Data.IsMouth = point.has_value();
  if (point) {
    Cell_Data.K = point->K;
    Cell_Data.X = point->X;
    Cell_Data.Y = point->Y;
    Cell_Data.Z = point->Z;
  }
  if (Lab_MainChat)
    Lab_MainChat->SetText(point ? chattext::ColouredText(line.Message, point->text) : Escaped(line.Message));
  // The raw text is kept for the translation order and for switching back; it is escaped only when
  // shown.
  m_ChatText = line.Message;
  m_ChatId = line.MessageId;
  if (m_bg) m_bg->SetColor(RankTint(line.allianceRank));
  if (Lab_NickName) Lab_NickName->SetText("");
  if (Lab_Lanage) Lab_Lanage->SetText(LanguageString::GetLang("chat_basic_005"));
}

void QyrChatViewCell::OnClickHead() {
  if (auto popup = QyrChatLittleView::ShowView()) popup->InitData(Cell_Data);
}

void QyrChatViewCell::OnClickTranslate() {
  // The button has three cases: a shown translation goes back to the original, a kept one is shown
  // again without a new order, and otherwise one is ordered.
  if (m_Translated) {
    if (Lab_MainChat) Lab_MainChat->SetText(Escaped(m_ChatText));
    m_Translated = false;
    if (Lab_Lanage) Lab_Lanage->SetText(LanguageString::GetLang("chat_basic_005"));
    return;
  }
  if (!m_TranslateText.empty()) {
    ShowTranslation(m_TranslateText);
    return;
  }
  const auto chat = QyrChatController::Instance();
  if (!chat) return;
  const engine::Ref<QyrChatViewCell> self(this);
  // The message id serves as order id, so a second click before the answer does not post the line
  // twice.
  chat->TranslateMessage(m_ChatId, m_ChatText, [self](const std::string& translation) {
    // Each rebuild of the list destroys its cells, so the answer may find this one gone and is
    // then dropped.
    if (QyrChatViewCell* cell = self.Get()) cell->ShowTranslation(translation);
  });
}

void QyrChatViewCell::ShowTranslation(const std::string& translation) {
  // When a kept translation is shown again, the argument is m_TranslateText itself; assigning a
  // string to itself leaves it unchanged.
  m_TranslateText = translation;
  m_Translated = true;
  if (Lab_MainChat) Lab_MainChat->SetText(Escaped(translation));
  if (Lab_Lanage)
    Lab_Lanage->SetText(LanguageString::GetLang(
        LanguageString::languageType() == LANGUAGE_TYPE::EN ? "language_003" : "language_002"));
}

// ---- the system cell ----

void QyrChatViewCellSys::Awake() {
  main_lab = TsTools::FindDeepCom<widgets::UILabel>(&transform(), "main_lab");
  m_bg = TsTools::FindDeepCom<widgets::UISprite>(&transform(), "BG");
}

void QyrChatViewCellSys::InitData(const DataModel::QyrWorldChatJson& line) {
  Cell_Data = line;
  if (main_lab) main_lab->SetText(getSysStr(line));
  // The same test as in getSysStr: a message without "_" has no event to show and keeps the
  // template's colour.
  if (m_bg && line.Message.find('_') != std::string::npos) m_bg->SetColor({1.0f, 1.0f, 0.0f, 1.0f});
}

std::string QyrChatViewCellSys::getSysStr(const DataModel::QyrWorldChatJson& line) {
  // The tag itself is not compared here; Rebuild and WriteMessageByDate call IsSystemLine first.
  const std::string& text = line.Message;
  const std::size_t tagEnd = text.find('_');
  if (tagEnd == std::string::npos) return "参数小于二";
  // The type, then the fields: the last field takes the rest of the text, names keep their "_".
  const std::string payload = text.substr(tagEnd + 1);
  const std::size_t typeEnd = payload.find('_');
  const std::string typeText = payload.substr(0, typeEnd);
  // The type must be a single digit from 0 to 4, so "12" or an empty type gives an empty text.
  if (typeText.size() != 1 || typeText[0] < '0' || typeText[0] > '4') return {};
  // The digit becomes the enum value directly, so renumbering the enum would change the meaning of
  // messages.
  const auto type = static_cast<QyrChatViewCellSys_Type>(typeText[0] - '0');
  // A message that ends after its type has no fields, and every event then returns its fallback.
  const std::string fields = typeEnd == std::string::npos ? std::string() : payload.substr(typeEnd + 1);
  const auto name = [&] { return fields.empty() ? std::nullopt : std::optional<std::string>(fields); };
  const auto sentence = [](const char* key, std::initializer_list<std::string> args) {
    std::vector<text::Arg> escaped;
    // Only the inserted values are escaped, so markup in the language text still works. The
    // finished sentence is ready for a label and must not be escaped again.
    for (const std::string& arg : args) escaped.emplace_back(Escaped(arg));
    return StringUtils::Format(LanguageString::GetLang(key), std::span<const text::Arg>(escaped));
  };
  switch (type) {
    case QyrChatViewCellSys_Type::JoinAliance:
    case QyrChatViewCellSys_Type::LeveAliance: {
      // The member who joined or left posts the line.
      const auto member = name();
      // Being their own poster, the member must bear the sender's name; any other name gets the
      // fallback.
      if (!member || *member != line.Name) return Fallback(type);
      return sentence(
          type == QyrChatViewCellSys_Type::JoinAliance ? "alliance_join_032" : "alliance_info_032",
          {*member});
    }
    case QyrChatViewCellSys_Type::ChangeJob: {
      // member_changer_rank, the changer being the sender.
      const std::size_t rankAt = fields.rfind('_');
      if (rankAt == std::string::npos || rankAt + 1 == fields.size() || line.Name.empty())
        return Fallback(type);
      const std::string names = fields.substr(0, rankAt);
      const std::string changer = "_" + line.Name;
      // With sender "Al" the fields "B_o_Al_4" split into rank "4" and names "B_o_Al"; taking off
      // "_Al" leaves the member "B_o". The length test refuses "_Al" alone, which would name no
      // member.
      if (names.size() <= changer.size() || !names.ends_with(changer)) return Fallback(type);
      return sentence("alliance_function_049",
                      {names.substr(0, names.size() - changer.size()), line.Name, fields.substr(rankAt + 1)});
    }
    case QyrChatViewCellSys_Type::NewLeader:
    case QyrChatViewCellSys_Type::KillOut: {
      const auto member = name();
      // Here the name is somebody else's, so it cannot be compared with the sender. The sender's
      // rank is tested instead: 3 passes, 2 gets the fallback.
      if (!member || line.allianceRank <= kOfficerAbove) return Fallback(type);
      return sentence(type == QyrChatViewCellSys_Type::NewLeader ? "alliance_info_030" : "alliance_info_032",
                      {*member});
    }
  }
  return {};
}
