/*
 * Feeds single script lines to ScriptParser::parseLine and checks what comes back, with no game
 * running. The result has two optional parts: a bad line fills only the error, a blank or comment
 * line fills neither, and a good line yields a command. The bad lines sit in a table that drives
 * one parameterized test, while the good forms are read one after another through a small helper.
 * Checks that depend on the state of a game, such as whether a card exists, are not made at this
 * stage.
 */
#include <gtest/gtest.h>

#include "automation/ScriptParser.h"

namespace {

using game::automation::CommandKind;
using game::automation::ScriptParser;

// One row of the error table. It keeps bare pointers, which is fine for string literals as they
// live as long as the program.
struct BadLine {
    const char* line;
    const char* message;  // the whole message after "script line N: "
};

// Has no members; it only ties the table of bad lines to the parameterized test.
class ScriptParserErrors : public ::testing::TestWithParam<BadLine> {};

// The number 7 is arbitrary and differs from the 1 and 3 used elsewhere, so the message can only
// have it from the argument. A failed line must leave the command empty, so that a caller cannot
// run half of it.
TEST_P(ScriptParserErrors, NamesTheLineAndTheFault) {
    const auto parsed = ScriptParser::parseLine(GetParam().line, 7);
    ASSERT_TRUE(parsed.error) << GetParam().line;
    EXPECT_FALSE(parsed.command);
    EXPECT_EQ(parsed.error->describe(), std::string("script line 7: ") + GetParam().message);
}

// Command words are case-sensitive, so "Wait" is unknown. A number must use up its whole word and
// lie in range: "2s" fails for its tail, and "1e9" is a number but above 1000000. A clock shift
// needs exactly one sign, so "3600" and "+-5" both fail, and "=" takes whole seconds that are not
// negative. A card index is checked only for its form here, whereas columns are held to 0 to 3.
// Modifiers may not repeat, and each quoting fault has its own message.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptParserErrors,
    ::testing::Values(
        BadLine{"jump 3", "unknown command \"jump\""}, BadLine{"Wait 1", "unknown command \"Wait\""},
        BadLine{"wait", "wrong number of arguments for wait (use: wait S)"},
        BadLine{"wait 1 2", "wrong number of arguments for wait (use: wait S)"},
        BadLine{"wait soon", "wait: \"soon\" is not a number of seconds from 0 to 1000000"},
        BadLine{"wait -1", "wait: \"-1\" is not a number of seconds from 0 to 1000000"},
        BadLine{"wait nan", "wait: \"nan\" is not a number of seconds from 0 to 1000000"},
        BadLine{"wait 1e9", "wait: \"1e9\" is not a number of seconds from 0 to 1000000"},
        BadLine{"wait 2s", "wait: \"2s\" is not a number of seconds from 0 to 1000000"},
        BadLine{"clock 3600", "clock: \"3600\" is not +S, -S or =UNIX"},
        BadLine{"clock +", "clock: \"+\" is not +S, -S or =UNIX"},
        BadLine{"clock +-5", "clock: \"+-5\" is not +S, -S or =UNIX"},
        BadLine{"clock =1.5", "clock: \"=1.5\" is not =UNIX with a Unix time in seconds"},
        BadLine{"clock =-5", "clock: \"=-5\" is not =UNIX with a Unix time in seconds"},
        BadLine{"clock =99999999999", "clock: \"=99999999999\" is not =UNIX with a Unix time in seconds"},
        BadLine{"pointer down 10", "wrong number of arguments for pointer (use: pointer down|move|up X Y)"},
        BadLine{"pointer press 10 20", "pointer: \"press\" is not down, move or up"},
        BadLine{"pointer up 10 y", "pointer: \"y\" is not a coordinate"},
        BadLine{"pointer move inf 0", "pointer: \"inf\" is not a coordinate"},
        BadLine{"drop-draw 4", "drop-draw: \"4\" is not a column from 0 to 3"},
        BadLine{"drop-draw 1.5", "drop-draw: \"1.5\" is not a column from 0 to 3"},
        BadLine{"move 0 0", "wrong number of arguments for move (use: move K I T)"},
        BadLine{"move 0 -1 2", "move: \"-1\" is not a card index"},
        BadLine{"move 0 1 9", "move: \"9\" is not a column from 0 to 3"},
        BadLine{"click", "wrong number of arguments for click (use: click PATH)"},
        BadLine{"click \"\"", "click: \"\" is not a name"},
        BadLine{"type Field", "wrong number of arguments for type (use: type PATH TEXT)"},
        BadLine{"type Field \"a\" b", "type: nothing may follow the quoted text"},
        BadLine{"pref sound_on", "wrong number of arguments for pref (use: pref KEY VALUE)"},
        BadLine{"restart now", "wrong number of arguments for restart (use: restart)"},
        BadLine{"dump all", "wrong number of arguments for dump (use: dump)"},
        BadLine{"screenshot", "wrong number of arguments for screenshot (use: screenshot FILE)"},
        BadLine{"key shift +2",
                "wrong number of arguments for key (use: key NAME, e.g. key 2, key shift+2, key escape)"},
        BadLine{"key shfit+2",
                "key: \"shfit+2\" is not a key (1-9, a-z, ?, escape, enter, f1-f12, after shift+, ctrl+ or alt+)"},
        BadLine{
            "key shift+shift+2",
            "key: \"shift+shift+2\" is not a key (1-9, a-z, ?, escape, enter, f1-f12, after shift+, ctrl+ or alt+)"},
        BadLine{"key esc",
                "key: \"esc\" is not a key (1-9, a-z, ?, escape, enter, f1-f12, after shift+, ctrl+ or alt+)"},
        BadLine{"key f13",
                "key: \"f13\" is not a key (1-9, a-z, ?, escape, enter, f1-f12, after shift+, ctrl+ or alt+)"},
        BadLine{"type Field \"open", "a quote is not closed"},
        BadLine{"type Field \"a\\qb\"", "unknown escape \\q in quotes"},
        BadLine{"click \"a\"b", "a closing quote must end its word"},
        BadLine{"ad", "wrong number of arguments for ad (use: ad complete|close|fail-load|fail-display)"},
        BadLine{"ad skip", "ad: \"skip\" is not complete, close, fail-load or fail-display"},
        BadLine{"host", "wrong number of arguments for host (use: host NAME [ARG])"}));

TEST(ScriptParser, BlankAndCommentLinesAreNoCommands) {
    // The "\t\r" entry covers a line that ends in a carriage return, as in files with Windows line
    // ends: it counts as blank.
    for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment"}) {
        const auto parsed = ScriptParser::parseLine(line, 1);
        EXPECT_FALSE(parsed.error) << line;
        EXPECT_FALSE(parsed.command) << line;
    }
}

TEST(ScriptParser, ReadsEveryCommandForm) {
    // Reports a parse error as a test failure and then returns a default command, so the checks
    // that follow can still run without reading an empty optional. The line number 3 is passed so
    // that the first check can find it in the command.
    const auto read = [](const char* line) {
        const auto parsed = ScriptParser::parseLine(line, 3);
        EXPECT_FALSE(parsed.error) << line << ": " << (parsed.error ? parsed.error->message : "");
        return parsed.command.value_or(game::automation::ScriptCommand{});
    };
    // The comment after the number is dropped before the arguments are counted; otherwise its
    // words would make this a wrong number of arguments.
    auto c = read("wait 5.5  # past the loading scene");
    EXPECT_EQ(c.kind, CommandKind::Wait);
    EXPECT_DOUBLE_EQ(c.seconds, 5.5);
    EXPECT_EQ(c.line, 3);

    // The first character picks the kind: a sign gives a shift that keeps its sign in seconds, and
    // "=" gives an absolute time. Both share the seconds field, so only the kind tells +86400 from
    // a Unix time.
    c = read("clock +86400");
    EXPECT_EQ(c.kind, CommandKind::ClockShift);
    EXPECT_DOUBLE_EQ(c.seconds, 86400);
    c = read("clock -3600");
    EXPECT_EQ(c.kind, CommandKind::ClockShift);
    EXPECT_DOUBLE_EQ(c.seconds, -3600);
    c = read("clock =1781092800");
    EXPECT_EQ(c.kind, CommandKind::ClockSet);
    EXPECT_DOUBLE_EQ(c.seconds, 1781092800);

    // Coordinates may be negative or fractional, so a script can point outside the screen. Exact
    // comparison works because 540.5 has an exact float form.
    c = read("pointer move 540.5 -20");
    EXPECT_EQ(c.kind, CommandKind::PointerMove);
    EXPECT_EQ(c.point, (engine::Vec2{540.5f, -20}));
    EXPECT_EQ(read("pointer down 1 2").kind, CommandKind::PointerDown);
    EXPECT_EQ(read("pointer up 1 2").kind, CommandKind::PointerUp);

    // The order is source column, card index, target column. The drop-draw command has just one
    // column and puts it in the column field, not in target.
    c = read("move 1 2 3");
    EXPECT_EQ(c.kind, CommandKind::Move);
    EXPECT_EQ(c.column, 1);
    EXPECT_EQ(c.card, 2);
    EXPECT_EQ(c.target, 3);
    EXPECT_EQ(read("drop-draw 3").column, 3);

    c = read("click PopMoneyPanel/CashOut1");
    EXPECT_EQ(c.kind, CommandKind::Click);
    EXPECT_EQ(c.path, "PopMoneyPanel/CashOut1");
    EXPECT_EQ(read("open Pops/PopSettingPanel").kind, CommandKind::Open);
    EXPECT_EQ(read("inspect frameBg").kind, CommandKind::Inspect);
    // Quotes let a path contain a space, and they are not part of the stored path.
    EXPECT_EQ(read("screenshot \"out dir/shot.png\"").path, "out dir/shot.png");
    EXPECT_EQ(read("restart").kind, CommandKind::Restart);
    EXPECT_EQ(read("dump").kind, CommandKind::Dump);

    // Modifier names are accepted in either case, unlike command words. In KeyPress the first flag
    // is shift and the last is alt, as this line and the next check show.
    c = read("key Shift+2");
    EXPECT_EQ(c.kind, CommandKind::Key);
    EXPECT_EQ(c.key, (engine::KeyPress{"2", true}));
    EXPECT_EQ(read("key alt+enter").key, (engine::KeyPress{"enter", false, false, true}));
    EXPECT_EQ(read("key ?").key, engine::KeyPress{"?"});
    EXPECT_EQ(read("key f11").key, engine::KeyPress{"f11"});
    EXPECT_EQ(read("ad complete").kind, CommandKind::AdComplete);
    EXPECT_EQ(read("ad close").kind, CommandKind::AdClose);
    EXPECT_EQ(read("ad fail-load").kind, CommandKind::AdFailLoad);
    EXPECT_EQ(read("ad fail-display").kind, CommandKind::AdFailDisplay);
    // The hasText flag separates a missing argument from an empty one, since the text is empty in
    // both cases.
    c = read("host AdNoAdCallback");
    EXPECT_EQ(c.kind, CommandKind::Host);
    EXPECT_EQ(c.path, "AdNoAdCallback");
    EXPECT_FALSE(c.hasText) << "no argument";
    c = read("host AdCompleteCallback \"\"");
    EXPECT_TRUE(c.hasText) << "an empty argument is one";
    EXPECT_EQ(c.text, "");
    // Without quotes the argument runs to the end of the line, so two words arrive as one text.
    EXPECT_EQ(read("host UpdataAbPackage flag b").text, "flag b");
}

TEST(ScriptParser, TextRunsToTheEndOfTheLineOrIsOneQuotedWord) {
    // In unquoted text the inner double space stays, while the spaces before and after the text
    // are trimmed. A # inside a word is kept, as in "#2"; one that follows a space starts a
    // comment.
    auto c = ScriptParser::parseLine("type PopMoneyPanel/Account  Ana  Maria#2 silva   # name", 1).command;
    ASSERT_TRUE(c);
    EXPECT_EQ(c->path, "PopMoneyPanel/Account");
    EXPECT_EQ(c->text, "Ana  Maria#2 silva");

    // Inside quotes the leading spaces and the # are plain text, and the escapes \" and \n become
    // a quote and a line break.
    c = ScriptParser::parseLine("type Field \"  #1 \\\"x\\\"\\n\"", 1).command;
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text, "  #1 \"x\"\n");

    // A quoted empty value is accepted here, so a script can clear a preference, while leaving the
    // value out is an error. Names are stricter: an empty path is refused for click.
    c = ScriptParser::parseLine("pref cardHistory \"\"", 1).command;
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind, CommandKind::Pref);
    EXPECT_EQ(c->path, "cardHistory");
    EXPECT_EQ(c->text, "");
}

}  // namespace
