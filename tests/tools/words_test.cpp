/*
 * Tests how lines are read from scripts and phrase files, how translations from PO files join them
 * in a table by key, and how faults are reported. Each test writes its sources with Write, whose
 * path can go straight to a reader.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "words/line_table.h"

namespace perch::words {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Words : public testing::Test {
protected:
  Path Write(const std::string& name, std::string_view text) {
    bake::WriteFile(folder.Path() / name, text);
    return folder.Path() / name;
  }

  // Belongs to the fixture, so each test starts with a folder of its own.
  TemporaryFolder folder;
};

TEST_F(Words, TranslationsFollowTheirLinesAndGenderedOnesReplaceThePlainKey) {
  Write("talks/Moss.mirl",
        "// tags: Demo Age2\n<<wait 1>>\nReady.\n-> Say \"hi\" <<if true>>\n    Hi.\n");
  Write("fr/dialogue.po", R"(
msgctxt "Moss:BF"
msgid "Ready."
msgstr "Prête."

msgctxt "Moss"
msgid "Say \"hi\""
msgstr ""
"Dis "
"salut"

#, fuzzy
msgctxt "Moss"
msgid "Hi."
msgstr "Douteux."
)");
  Write("de/dialogue.po", "msgctxt \"Moss\"\nmsgid \"Ready.\"\nmsgstr \"Bereit.\"\n");

  const Node node = ReadNodes(folder.Path() / "talks").at(0);
  EXPECT_EQ(node.tags, "Demo Age2");
  const Translations translations(folder.Path(), "dialogue.po");
  LineTable table;
  for (const Line& line : LinesOf(node)) translations.AddTo(table, line);
  EXPECT_EQ(table,
            (LineTable{{"Moss_2_BF", {{"en", "Ready."}, {"de", "Bereit."}, {"fr", "Prête."}}},
                       {"Moss_2_BM", {{"en", "Ready."}, {"de", "Bereit."}}},
                       {"Moss_2_BN", {{"en", "Ready."}, {"de", "Bereit."}}},
                       {"Moss_3", {{"en", "Say \"hi\""}, {"fr", "Dis salut"}}},
                       {"Moss_4", {{"en", "Hi."}}}}));
}

TEST_F(Words, PhrasesAreKeyedByVariantAndLine) {
  const auto variants = ReadPhrases(Write("G.txt", "# Note\n== Hi\nOh.\n\n4: Well. | Hello.\n"));
  ASSERT_EQ(variants.size(), 2u);
  EXPECT_EQ(variants[1].age, 4);
  const Line last = LinesOf(variants[1]).back();
  // The second variant's second line: both count from 0, but the line in the file from 1.
  EXPECT_EQ(std::tie(last.key, last.text, last.lineInFile), std::tuple("Hi_1_1", "Hello.", 5));
}

TEST_F(Words, AFaultNamesItsFileAndLine) {
  EXPECT_THAT([&] { ReadPo(Write("a.po", "msgid \"a\"\nmsgstr \"open\n")); },
              ThrowsMessage<bake::SourceError>(HasSubstr("a.po:2")));
  EXPECT_THAT([&] { ReadPhrases(Write("G.txt", "\nNo key.\n")); },
              ThrowsMessage<bake::SourceError>(HasSubstr("G.txt:2")));
}

}  // namespace
}  // namespace perch::words
