// Command lines and scripts the game refuses, with the flag or line named,
// and the odd ones it accepts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "tests/app/AppRunTest.h"

namespace {

// Feeds argument lists to GameApp::parse and script text or files to ScriptRunner, then compares
// the returned bool and the error string with a table row. A row with an empty error must be
// accepted; the others must return false with a message that contains the row's text, so the rest
// of the wording stays free. The file tests write their scripts into the fixture's dir before
// loading them. Two checks go on through GameApp::run, where a refused script shows as exit code 2
// and a message on stderr.
TEST(CommandLineTest, BadValuesAreRefusedWithTheFlagNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // "" when the line is fine
    };
    // 86400 passes and 86401 fails, which fixes the upper limit as inclusive. The nan rows matter
    // because nan compares false with every bound, so a check such as "v < 0 || v > max" would let
    // it through. The clash of --seconds and --frames is tried in both orders, since either may be
    // read first. An empty value and a missing value are separate errors.
    const Case cases[] = {
        {{"--seconds", "10", "--data-dir", "d", "--script", "s.txt", "--log"}, ""},
        {{"--frames", "600"}, ""},
        {{"--seconds", "86400"}, ""},
        {{"--seconds", "nan"}, "--seconds takes a number"},
        {{"--seconds", "inf"}, "--seconds takes a number"},
        {{"--seconds", "-1"}, "--seconds takes a number"},
        {{"--seconds", "86401"}, "from 0 to 86400"},
        {{"--seconds", "1e300"}, "--seconds takes a number"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "5", "--frames", "60"}, "cannot be given together"},
        {{"--frames", "60", "--seconds", "5"}, "cannot be given together"},
        {{"--frames", "99999999999999999999"}, "--frames takes a number"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--script", ""}, "--script needs a file"},
        {{"--script"}, "--script needs a value"},
        {{"--fast"}, "unknown argument --fast"},
        {{"--render-scale", "0.5"}, ""},
        {{"--render-scale", "1"}, ""},
        {{"--render-scale", "0"}, "--render-scale takes a number above 0"},
        {{"--render-scale", "1.5"}, "--render-scale takes a number above 0"},
        {{"--render-scale", "nan"}, "--render-scale takes a number above 0"},
    };
    for (const Case& c : cases) {
        // The quotes make an empty argument visible in the failure trace, as ''.
        std::string joined;
        for (const auto& a : c.args) joined += "'" + a + "' ";
        SCOPED_TRACE(joined);
        busgame::AppOptions o;
        std::string error;
        const bool ok = busgame::GameApp::parse(c.args, o, error);
        if (!*c.error) {
            EXPECT_TRUE(ok) << error;
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(ScriptReadingTest, BadTimesAndValuesAreRefusedWithTheLineNamed) {
    struct Case {
        std::string text;
        const char* error;  // "" when the script is fine
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFwait scene Cover\nafter 0.5 key Escape\n", ""},
        {"after 0 axis Vertical -1\nat 1 tilt 0.3 0 -0.5\nafter 1 hold A/B 0\n", ""},
        {"wait scene Cover\nafter nan print\n", "line 2: expected 'after <seconds> <command>'"},
        {"at inf print\n", "line 1: expected 'at <seconds>"},
        {"after -0.5 print\n", "line 1: expected 'after <seconds>"},
        {"after 1e999 print\n", "line 1: expected"},
        {"\n\nafter 1 hold A/B nan\n", "line 3: expected 'hold <path> <seconds>'"},
        {"after 1 hold A/B -2\n", "line 1: expected 'hold"},
        {"after 1 axis Vertical nan\n", "line 1: bad axis value nan"},
        {"after 1 axis Vertical inf\n", "line 1: bad axis value inf"},
        {"at 1 tilt 0 nan 0\n", "line 1: bad tilt"},
        {"after 1 key F99999999999\n", "line 1: unknown key F99999999999"},
        {"after 1 key F4294967297\n", "line 1: unknown key F4294967297"},
        {"after 1 key F13\n", "line 1: unknown key F13"},
        {"wait scene Cover\n" + std::string(5000, 'x') + "\n", "line 2: longer than 4096 characters"},
        {std::string(busgame::ScriptRunner::kMaxScriptBytes + 1, '\n'), "larger than 1024 KiB"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters because the size limit row would otherwise flood the trace.
        SCOPED_TRACE(c.text.substr(0, 60));
        busgame::ScriptRunner script;
        std::string error;
        const bool ok = script.load(c.text, error);
        if (!*c.error) {
            EXPECT_TRUE(ok) << error;
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // F12 is still a key.
    busgame::ScriptRunner script;
    std::string error;
    EXPECT_TRUE(script.load("after 1 key F12\n", error)) << error;
}

class ScriptFileTest : public app_test::AppRunTest {};

TEST_F(ScriptFileTest, FoldersDevicesAndHugeFilesAreRefusedBeforeTheyFillMemory) {
    struct Case {
        std::string path;
        const char* error;
    };
    const std::string big = (dir / "big.txt").string();
    {
        // Each line is 14 bytes and the loop writes one line more than the quotient, so the file
        // ends just over the limit: for 1048576 bytes, 74899 lines make 1048586. The block closes
        // the stream, so all of it is on disk before load_file reads it.
        std::ofstream out(big);
        std::string line = "after 1 print\n";
        for (std::size_t n = 0; n <= busgame::ScriptRunner::kMaxScriptBytes / line.size(); ++n) out << line;
    }
    // The mark and the text are two literals because a hex escape takes in every hex digit that
    // follows: joined, the "a" of "after" would become part of \xBF.
    const std::string bom = (dir / "bom.txt").string();
    { std::ofstream(bom) << "\xEF\xBB\xBF" << "after 0.1 print\n"; }
    // /dev/zero has no end, so reading it whole before checking the size would never return.
    const Case cases[] = {
        {dir.string(), "is a folder"},
        {"/dev/zero", "larger than 1024 KiB"},
        {big, "larger than 1024 KiB"},
        {(dir / "missing.txt").string(), "cannot read the script"},
        {bom, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        busgame::ScriptRunner script;
        std::string error;
        const bool ok = script.load_file(c.path, error);
        if (!*c.error) {
            EXPECT_TRUE(ok) << error;
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // The game refuses the run with exit code 2 before it starts.
    busgame::AppOptions o;
    o.data_dir = dir.string();
    o.script = "/dev/zero";
    testing::internal::CaptureStderr();
    EXPECT_EQ(busgame::GameApp::run(o), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);
}

} // namespace

namespace {

TEST_F(ScriptFileTest, AScriptErrorIsPrintedWholeAlsoPastANulByte) {
    const std::string path = (dir / "nul.txt").string();
    {
        // The NUL is streamed as a single char, since a string literal holding it would be cut off
        // there by operator<<. Binary mode keeps the bytes as written.
        std::ofstream out(path, std::ios::binary);
        out << "after 1 cl" << '\0' << "ick Canvas/Menu\n";
    }
    busgame::AppOptions o;
    o.seconds = 1;
    o.data_dir = dir.string();
    o.script = path;
    testing::internal::CaptureStderr();
    const int code = busgame::GameApp::run(o);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    // The message must show the NUL as two characters, a backslash and a 0, with the text after it
    // kept; the raw byte itself must not reach stderr.
    EXPECT_NE(err.find("cl\\0ick"), std::string::npos) << err;
    EXPECT_EQ(err.find('\0'), std::string::npos);
}

} // namespace
