/*
 * Checks how a mail cell turns a mail's type, table row and content into the texts shown to the
 * player. The fixture loads small text and mail tables, and its Cell helper builds a cell from a
 * content string, so a case needs neither a server nor a window. A table row names text keys,
 * whose templates are filled from the JSON members of the content. Player letters skip the
 * templates and are shown as plain text. The last cases cover content that can't be read, cells
 * never filled and mails whose row is missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/JsonRecord.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TextTables.h"
#include "social/MailCell.h"
#include "tests/support/MailAnswers.h"
#include "tests/support/TableRows.h"

namespace {

// Only the US column is filled, the one the English setting in SetUp reads.
std::shared_ptr<TextData> Text(const std::string& id, const std::string& us) {
  auto row = std::make_shared<TextData>();
  row->id = id;
  row->US = us;
  return row;
}

// The two titles and the brief are keys into the text table, not the texts themselves.
std::shared_ptr<MailData> Row(int id, std::string mainTitle, std::string title, std::string brief) {
  auto row = std::make_shared<MailData>();
  row->id = id;
  row->icon = "icon_" + std::to_string(id);
  row->main_title = std::move(mainTitle);
  row->title = std::move(title);
  row->brief = std::move(brief);
  return row;
}

class MailCellTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before any text is looked up, because the rows below carry no other language.
    LanguageString::languageType() = LANGUAGE_TYPE::EN;
    testsupport::SetTableRows(
        TableDefine::text,
        std::vector{Text("t_attack", "{1} attacked {2}"), Text("a_key", "the gate"), Text("t_one", "{1}"),
                    Text("t_target", "Target: {17}"), Text("t_bracket", "[{6}] {1}"),
                    Text("t_twice", "{1}{1}"), Text("t_five", "{5}"), Text("t_lead", "{07} and {7}"),
                    Text("scout_033", "a city"), Text("YJzb_002", "Victory"), Text("YJzb_003", "Defeat"),
                    Text(kBrokenMailKey, "Unreadable"), Text("PVEui_011", "Scout failed"),
                    Text("mail_brief_3112", "Scout report")});
    // Row 1 gives the main title "{1}", the title "{1} attacked {2}" and the brief "{5}". Row 2 is
    // used by the battle reports, whose content depends on the result and not on its brief.
    testsupport::SetTableRows(TableDefine::mail, std::vector{Row(1, "t_one", "t_attack", "t_five"),
                                                             Row(2, "t_one", "t_one", "battle")});
  }

  // The xmlId picks the row of the mail table: 1 by default, 2 for battle reports, and 99 for a
  // row that does not exist.
  static std::unique_ptr<MailCell> Cell(const std::string& content, int type = 101, int xmlId = 1) {
    auto cell = std::make_unique<MailCell>();
    cell->InitMail(support::MakeMail(7, 1, type, 100, content, xmlId));
    return cell;
  }
};

TEST_F(MailCellTest, TemplatesAreFilledFromTheContentInOnePass) {
  struct Case {
    const char* key;
    const char* content;
    const char* text;
  };
  // A member keypN names a text row and wins over pN: with p1 "plain" and keyp1 "a_key" the result
  // is "the gate", while a null keyp1 falls back to "plain". {17} takes the number of a target and
  // shows its name. An empty or null p6 removes the brackets around {6} too, but the space after
  // them stays, which leaves " x".
  const std::vector<Case> cases = {
      {"t_attack", R"({"p1":"Ann","keyp2":"a_key"})", "Ann attacked the gate"},
      {"t_one", R"({"p1":"plain","keyp1":"a_key"})", "the gate"},
      {"t_one", R"({"p1":"plain","keyp1":null})", "plain"},
      {"t_one", R"({"p1":null})", ""},
      {"t_one", R"({"p1":12})", "12"},
      {"t_target", R"({"p17":40})", "Target: a city"},
      {"t_target", R"({"p17":7})", "Target: "},
      {"t_target", R"({"p17":"4x"})", "Target: "},
      {"t_bracket", R"({"p6":"","p1":"x"})", " x"},
      {"t_bracket", R"({"p6":null,"p1":"x"})", " x"},
      {"t_bracket", R"({"p6":"A","p1":"x"})", "[A] x"},
      {"t_twice", R"({"p1":"ab"})", "abab"},
      // A value that looks like a placeholder stays as it is.
      {"t_attack", R"({"p1":"{2}","p2":"Z"})", "{2} attacked Z"},
      // Mark-up in a value prints literally; a key without a text row is shown as plain text.
      {"t_five", R"({"p5":"[ff0000]Eve"})", "[[]ff0000]Eve"},
      {"t_one", R"({"keyp1":"[b]no row"})", "[[]b]no row"},
      // Digits keep how they are written; a template without members is returned as written.
      {"t_lead", R"({"p07":"a","p7":"b"})", "a and b"},
      {"t_attack", R"({"p9":"x"})", "{1} attacked {2}"},
      {"no_such_key", R"({})", "no_such_key"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Cell(c.content)->AnalysisText(c.key), c.text) << c.key << " with " << c.content;
  // With an empty p6 only the template's brackets go: a value's escaped bracket stays.
  EXPECT_EQ(Cell(R"({"p6":"","p1":"[x]"})")->AnalysisText("t_bracket"), " [[]x]");
}

TEST_F(MailCellTest, TargetNamesAndTheRecordsReadFromTheContent) {
  EXPECT_EQ(MailCell::GetTargetName(40), "a city");
  // The key's number is the kind less 7, so 40 gives scout_033 and 41 gives scout_034. The second
  // has no text row here, so the key itself comes back.
  EXPECT_EQ(MailCell::GetTargetName(41), "scout_034");
  EXPECT_EQ(MailCell::GetTargetName(7), "");

  // A battle report takes its content from isWin, 0 for the defeat and 1 for the victory.
  const auto battle = Cell(R"({"isWin":0,"isBigLoss":1})", 202, 2);
  EXPECT_EQ(battle->MailContent(), "Defeat");
  EXPECT_EQ(battle->GetBattleResult().isBigLoss, 1);
  EXPECT_EQ(Cell(R"({"isWin":1})", 202, 2)->MailContent(), "Victory");

  // The unknown member "extra" does not stop the record from being read.
  const auto collected =
      Cell(R"({"collection":{"resourceId":3,"x":4,"y":5,"resourceNum":600},"extra":1})", 201);
  EXPECT_EQ(collected->GetCollection().collection.resourceNum, 600);
  EXPECT_EQ(collected->GetCollection().collection.y, 5);
  // A record of the wrong kind reads as defaults.
  EXPECT_EQ(Cell(R"({"collection":"none"})", 201)->GetCollection().collection.resourceNum, 0);

  // The presence of "error" chooses the failure text; an empty object gives the normal report
  // text.
  EXPECT_EQ(Cell(R"({"error":"x"})", 204)->MailContent(), "Scout failed");
  EXPECT_EQ(Cell(R"({})", 204)->MailContent(), "Scout report");
}

TEST_F(MailCellTest, PlayerMailsAreTextAndUnreadableContentIsABrokenMail) {
  auto letter = support::MakeMail(3, 3, 301, 100, "Hi [b]there", 0);
  letter.set_fromusername("[ff0000]Eve");
  // A letter's main title is the sender's name and its subtitle the subject, with no table row
  // involved.
  letter.set_title("Plans");
  MailCell cell;
  cell.InitMail(letter);
  EXPECT_EQ(cell.MainTitle(), "[[]ff0000]Eve");
  EXPECT_EQ(cell.SubTitle(), "Plans");
  EXPECT_EQ(cell.MailContent(), "Hi [[]b]there");
  // The content of a letter is not JSON, yet that does not make it broken: it is never parsed, and
  // JsonData stays null.
  EXPECT_FALSE(cell.IsBroken());
  EXPECT_TRUE(cell.JsonData().is_null());

  // Valid JSON is not enough, since the array and the string literal count as broken too: the
  // content must be an object.
  for (const char* content : {"{x", "[1,2]", "", "\"text\""}) {
    const auto broken = Cell(content);
    EXPECT_TRUE(broken->IsBroken()) << content;
    // Broken describes the content only. The mail still counts as valid and can be listed, and its
    // title template shows with the placeholders unfilled.
    EXPECT_TRUE(broken->IsValidMail());
    EXPECT_EQ(broken->MailContent(), "Unreadable");
    EXPECT_EQ(broken->SubTitle(), "{1} attacked {2}");
  }

  // A cell that InitMail never filled reports type -1 and an empty time.
  MailCell none;
  EXPECT_FALSE(none.IsValidMail());
  EXPECT_EQ(none.MailType(), -1);
  EXPECT_EQ(none.Time(), "");
  // Without a text row the mail is still a record, with empty texts.
  const auto rowless = Cell(R"({"p1":"x"})", 101, 99);
  EXPECT_TRUE(rowless->IsValidMail());
  EXPECT_EQ(rowless->MainTitle(), "");
  EXPECT_EQ(rowless->GetMailData(), nullptr);
}

}  // namespace
