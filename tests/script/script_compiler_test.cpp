/*
 * Checks the compiling of UTF-8 script source into scrambled Shift-JIS and the way back to source.
 * The tests on strings go through CompileScript and look at the text, events, errors or warnings
 * it leaves; the way back scrambles plain bytes first and hands them to UnscrambleScript. Where a
 * stage script refers to events of a head script, the head is compiled first and passed in by
 * pointer. The last test does the same work on files in a TestHome. The tests share only constant
 * tables, so they can run in any order.
 */
#include "script/script_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/tsc_codec.h"
#include "support/test_home.h"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace std::string_literals;

// Keeps the return value together with both outputs, so a test can look at errors and warnings
// whether or not compiling succeeded.
struct Result {
  bool ok;
  CompiledScript script;
  ScriptToolMessages messages;
};

// The source is always called s.txt here, which is why the expected messages start with "s.txt:".
// With a null head the script has to stand alone: its jumps can only reach its own events.
Result Compile(const std::string& source, const CompiledScript* head = nullptr) {
  Result r;
  r.ok = CompileScript(source, "s.txt", head, &r.script, &r.messages);
  return r;
}

// For sources that must compile. A failure is recorded with the first error but does not stop the
// caller, which goes on with whatever is in the script. The file name matters for heads: later
// messages are expected to call the head Head.tsc.
CompiledScript MustCompile(const std::string& source, const std::string& file) {
  CompiledScript script;
  ScriptToolMessages messages;
  EXPECT_TRUE(CompileScript(source, file, nullptr, &script, &messages))
      << (messages.errors.empty() ? "" : messages.errors[0]);
  return script;
}

// Turns bytes into a string so that they compare with literals holding \x escapes.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Unscrambles the scrambled form of a compiled script.
std::string Unscramble(const CompiledScript& script) {
  // The compiled text itself is plain Shift-JIS, so it is scrambled here to give UnscrambleScript
  // the form it reads. What comes back is UTF-8 with LF line ends, directly comparable with a
  // source literal.
  const Bytes file = ScrambleScriptText(script.text);
  std::string source, error;
  EXPECT_TRUE(UnscrambleScript(file.data(), file.size(), "s.tsc", &source, &error)) << error;
  return source;
}

// A script using commands of every argument count, messages in two-byte characters (some with
// trail bytes that are ASCII punctuation: ソ and 表 end in 0x5C, ポ in 0x7C) and ASCII text.
const char kStage[] =
    "#0100\n"
    "<KEY<MSG<FAC0005こんにちは、ソ表ポの世界。<NOD\n"
    "Lines of text, with = and : and 1234.<NOD<CLR\n"
    "<FLJ0800:0200<IT+0003<AM+0002:0100<TAM0002:0003:0010<SNP0150:0010:0020:0004<END\n"
    "#0200\n"
    "<PRI<MS3<GIT1003 ～「」！？<YNJ0100<TRA0012:0090:0010:0008\n"
    "#0300\n"
    "\n"
    "<EVE0100\n";

// kStage holds no comments, since those are dropped in compiling and the text could not come back
// equal.
TEST(ScriptCompiler, RoundTripsThroughTheScrambledFile) {
  const CompiledScript script = MustCompile(kStage, "s.txt");
  EXPECT_EQ(Unscramble(script), kStage);
  ASSERT_EQ(script.events.size(), 3u);
  EXPECT_EQ(script.events[0].number, 100);
  EXPECT_EQ(script.events[2].line, 7);

  // Compiling the unscrambled text again gives the very same file.
  const CompiledScript again = MustCompile(Unscramble(script), "s.txt");
  // Comparing the scrambled forms covers the key byte as well as the text.
  EXPECT_EQ(ScrambleScriptText(again.text), ScrambleScriptText(script.text));
}

TEST(ScriptCompiler, WritesShiftJisWithCrLfAndScramblesWithTheMiddleByte) {
  const CompiledScript script = MustCompile("#0100\n<MSGあ<END\n", "s.txt");
  // One source character can become two bytes: あ is 0x82 0xA0 in Shift-JIS. Each LF becomes CR LF.
  EXPECT_EQ(Text(script.text), "#0100\r\n<MSG\x82\xA0<END\r\n");
  const Bytes file = ScrambleScriptText(script.text);
  ASSERT_EQ(file.size(), script.text.size());
  const size_t middle = ScriptKeyIndex(file.size());
  // The key is a byte of the text itself, so the file needs no extra room for it and has the same
  // size as the text.
  const uint8_t key = script.text[middle];
  for (size_t i = 0; i < file.size(); ++i) {
    // The key byte is stored unchanged, or it could not be found again; the others have it added
    // modulo 256. The cast does the wrapping, as the sum is an int: 0x82 plus a key of 0x82 is
    // 0x104 and is stored as 0x04.
    EXPECT_EQ(file[i], i == middle ? key : static_cast<uint8_t>(script.text[i] + key)) << i;
  }
}

TEST(ScriptCompiler, DropsCommentsAndAcceptsCrLfSourceAndByteOrderMark) {
  const CompiledScript script =
      MustCompile("\xEF\xBB\xBF// a note\r\n#0100\r\n  // indented note\r\n<END", "s.txt");
  // A comment line goes together with its line end, indented or not, and leaves no blank line
  // behind. The last line had no line end in the source and gets none.
  EXPECT_EQ(Text(script.text), "#0100\r\n<END");
  EXPECT_EQ(Unscramble(script), "#0100\n<END");
  EXPECT_TRUE(MustCompile("", "s.txt").text.empty());
}

// One faulty source, the line its error must name, counted from 1, and a part of the message. The
// part is searched for inside the error, so an entry may stop before the message does.
struct Rejection {
  const char* source;
  int line;
  const char* message;
};

// Each source has exactly one fault; the error must name its line.
const Rejection kRejections[] = {
    {"#0100\n<MSG\n<ENF\n", 3, "unknown command <ENF; did you mean <END"},
    {"#0100\n<end\n", 2, "unknown command <end; did you mean <END?"},
    {"#0100\n<MSG<FLJ0100<END\n", 2, "<FLJ takes 2 arguments (flag:event), found 1"},
    {"#0100\n<FLJ0100 0100<END\n", 2, "<FLJ takes 2 arguments (flag:event), found 1"},
    {"#0100\n<FL+0100:0200<END\n", 2, "<FL+ takes 1 argument (flag), found 2"},
    {"#0100\n<END:0001\n", 2, "<END takes no arguments, found 1"},
    {"#0100\n<WAI\n<END\n", 2, "<WAI takes 1 argument (frames), found 0"},
    {"#0100\n<END\n#0101\n<TRA0012:0090", 4, "<TRA takes 4 arguments (stage:event:tile x:tile y)"},
    {"#0100\n<FL+01a0<END\n", 2, "malformed number \"01a0\" for the flag of <FL+"},
    {"#0100\n<FLJ0010:01<END\n", 2, "malformed number \"01<E\" for the event of <FLJ"},
    {"#0100\n<EVE0200\n", 2, "<EVE jumps to event #0200, which is not in this file"},
    {"#0100\n<END\n#0200\n<END\n#0100\n<END\n", 5, "event #0100 is already defined at line 1"},
    {"#0200\n<END\n#0100\n<END\n", 3, "event #0100 comes after #0200"},
    {"#100\n<END\n", 1, "an event line is '#' and four digits"},
    {"#0100 door\n<END\n", 1, "an event line is '#' and four digits"},
    {"#0100\n<MSGRoom #12<NOD<END\n", 2, "'#' may only start an event line"},
    {"#0100\n<MSG\xF0\x9F\x98\x80<END\n", 2, "(U+1F600) has no Shift-JIS form"},
    {"#0100\n<MSG\xEF\xBD\xB1<END\n", 2, "one-byte character with the top bit set"},
    {"#0100\n<MSG\tx<END\n", 2, "control character 0x09"},
    {"#0100\n<MSG\xC3(<END\n", 2, "the text is not UTF-8 (byte 0xC3 at column 5)"},
    {"hello\n#0100\n<END\n", 1, "text outside an event"},
    {"#0100\n<MSG<\n<END\n", 2, "'<' starts a command"},
    {"#0100\n<FL+8000<END\n", 2, "<FL+ flag 8000 is out of range (0 to 7999)"},
    {"#0100\n<SK-0064<END\n", 2, "<SK- skip flag 0064 is out of range (0 to 63)"},
    {"#0100\n<NUM0002<END\n", 2, "<NUM number slot 0002 is out of range (0 to 1)"},
    {"#0100\n<FOM0000<END\n", 2, "<FOM camera wait 0000 is out of range (1 to 9999)"},
    {"#0100\n<CNP0100:0010:0006<END\n", 2, "<CNP direction 0006 is out of range (0 to 5)"},
    {"#0100\n<SOU0160<END\n", 2, "<SOU sound 0160 is out of range (0 to 159)"},
    {"#0100\n<FAO0005<END\n", 2, "<FAO fade direction 0005 is out of range (0 to 4)"},
    {"#0100\n<AM+0000:0010<END\n", 2, "<AM+ weapon 0000 is out of range (1 to 13)"},
    {"#0100\n<MP+0101<END\n", 2, "<MP+ stage 0101 is out of range (0 to 100)"},
    {"#0100\n<UNI0256<END\n", 2, "<UNI move mode 0256 is out of range (0 to 255)"},
    {"#0100\n<MYD0300<END\n", 2, "<MYD facing 0300 is out of range (0 to 255)"},
    {"#0100\n<CMP0001:0002:0256<END\n", 2, "<CMP tile 0256 is out of range (0 to 255)"},
};

TEST(ScriptCompiler, RejectsFaultsNamingTheLine) {
  for (const Rejection& r : kRejections) {
    SCOPED_TRACE(r.source);
    const Result result = Compile(r.source);
    EXPECT_FALSE(result.ok);
    // One fault must give one error, with no further ones caused by it. The text after << is
    // evaluated only when the count is not 1, so if there are errors at all there is a second one
    // to show.
    ASSERT_EQ(result.messages.errors.size(), 1u)
        << (result.messages.errors.empty() ? "" : result.messages.errors[1]);
    const std::string& error = result.messages.errors[0];
    EXPECT_EQ(error.rfind("s.txt:" + std::to_string(r.line) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(r.message), std::string::npos) << error;
  }
}

TEST(ScriptCompiler, ChecksTheTargetOfEveryJump) {
  // Commands whose argument is an event of the loaded script, and a valid first argument.
  const char* kJumps[] = {"<EVE",      "<YNJ",      "<MPJ",      "<FLJ0001:", "<SKJ0001:",
                          "<ITJ0001:", "<AMJ0001:", "<UNJ0001:", "<ECJ0001:", "<NCJ0001:"};
  for (const char* jump : kJumps) {
    SCOPED_TRACE(jump);
    const std::string command = std::string(jump);
    const Result missing = Compile("#0100\n<MSG\n" + command + "0777<END\n");
    ASSERT_EQ(missing.messages.errors.size(), 1u);
    // The first four characters are the command alone, so "<FLJ0001:" is looked for as "<FLJ".
    EXPECT_NE(missing.messages.errors[0].find("s.txt:3: " + command.substr(0, 4) +
                                              " jumps to event #0777"),
              std::string::npos)
        << missing.messages.errors[0];
    // A later event of the same file is a valid target.
    EXPECT_TRUE(Compile("#0100\n" + command + "0777<END\n#0777\n<END\n").ok);
  }
  // Events in other scripts and characters' event numbers are not checked here.
  const Result others = Compile(
      "#0100\n<TRA0001:0555:0002:0003\n#0101\n<PS+0001:0555<DNP0555<ANP0555:0001:0000<FON0555:"
      "0016<BSL0555<ECJ0555:0100<END\n");
  // <ECJ0555:0100 has both kinds of number: 0555 belongs to a character and passes though no such
  // event exists, while 0100 is a jump target and is found in this file.
  EXPECT_TRUE(others.ok) << (others.messages.errors.empty() ? "" : others.messages.errors[0]);
}

// Warnings leave the compile successful. Events that end in <END, <EVE, <TRA, <LDP, <INI, <SLP,
// <ESC or <WAI9999 give none, even with text after the <END as in #0300. The four warned about are
// #0100 (ends in <NOD), #0200 (<FLJ reads on when its flag is clear), #0901 (empty) and #0903 (a
// wait of 10 frames).
TEST(ScriptCompiler, WarnsWhenReadingRunsOnPastAnEvent) {
  const Result r = Compile(
      "#0100\n<MSGHi<NOD\n#0200\n<FLJ0001:0100\n#0300\n<END text never read\n#0400\n<EVE0100\n"
      "#0500\n<TRA0001:0100:0001:0001\n#0600\n<LDP\n#0700\n<INI\n#0800\n<SLP\n#0900\n<ESC\n"
      "#0901\n#0902\n<MSG<TURwaits for ever<WAI9999\n#0903\n<WAI0010\n");
  EXPECT_TRUE(r.ok);
  ASSERT_EQ(r.messages.warnings.size(), 4u);
  EXPECT_EQ(r.messages.warnings[0],
            "s.txt:1: event #0100 does not end with <END or a jump; reading runs on into the "
            "next event");
  EXPECT_EQ(r.messages.warnings[1].rfind("s.txt:3: event #0200", 0), 0u);
  EXPECT_EQ(r.messages.warnings[2].rfind("s.txt:19: event #0901", 0), 0u);
  EXPECT_NE(r.messages.warnings[2].find("into the next event"), std::string::npos);
  // <WAI9999 never reads on; a shorter wait does.
  EXPECT_EQ(r.messages.warnings[3].rfind("s.txt:22: event #0903", 0), 0u) << r.messages.warnings[3];
  EXPECT_NE(r.messages.warnings[3].find("past the end of the file"), std::string::npos);
}

TEST(ScriptCompiler, StageScriptsSeeHeadEvents) {
  CompiledScript head = MustCompile("#0001\n<END\n#0016\n<SVP<END\n", "Head.tsc");

  const Result ok = Compile("#0100\n<EVE0016\n#0200\n<YNJ0001<END\n", &head);
  EXPECT_TRUE(ok.ok) << (ok.messages.errors.empty() ? "" : ok.messages.errors[0]);

  const Result missing = Compile("#0100\n<EVE0017\n", &head);
  ASSERT_EQ(missing.messages.errors.size(), 1u);
  EXPECT_EQ(missing.messages.errors[0],
            "s.txt:2: <EVE jumps to event #0017, which is neither in this file nor in Head.tsc");

  const Result same = Compile("#0016\n<END\n", &head);
  ASSERT_EQ(same.messages.errors.size(), 1u);
  EXPECT_EQ(same.messages.errors[0], "s.txt:1: event #0016 is also in Head.tsc (line 3)");

  const Result below = Compile("#0010\n<END\n", &head);
  ASSERT_EQ(below.messages.errors.size(), 1u);
  EXPECT_NE(below.messages.errors[0].find("s.txt:1: event #0010 is below Head.tsc's last event"),
            std::string::npos);

  // Without the head, its events are unknown.
  EXPECT_FALSE(Compile("#0100\n<EVE0016\n").ok);
}

TEST(ScriptCompiler, LoadedTextMustFitTheScriptBuffer) {
  // A script whose compiled text is exactly `total` bytes: lines of 1000 bytes with CR LF.
  auto script_of = [](size_t total) {
    std::string s = "#0100\n";
    // Sizes are counted as compiled: the event line is 7 bytes with its CR LF, and the final <END
    // has no line end.
    size_t size = 7 + 4;  // the event line and the final "<END"
    // Asking for 1002 free bytes before adding 1000 leaves at least 2 for the CR LF of the last
    // filler line, so the unsigned subtraction after the loop cannot wrap. For 499,999 the loop
    // adds 499 lines and stops at 499,011, leaving 986 letters b and a CR LF.
    while (size + 1002 <= total) {
      s += std::string(998, 'a') + "\n";
      size += 1000;
    }
    return s + std::string(total - size - 2, 'b') + "\n<END";
  };
  // 499,999 bytes and the terminating zero just fit.
  const Result fits = Compile(script_of(kScriptBufferSize - 1));
  EXPECT_TRUE(fits.ok) << (fits.messages.errors.empty() ? "" : fits.messages.errors[0]);
  EXPECT_EQ(fits.script.text.size(), kScriptBufferSize - 1);

  const Result over = Compile(script_of(kScriptBufferSize));
  ASSERT_EQ(over.messages.errors.size(), 1u);
  EXPECT_NE(over.messages.errors[0].find("over 499999 bytes"), std::string::npos);

  // Loaded after a head, the head's size counts too.
  CompiledScript head = MustCompile("#0001\n<END\n", "Head.tsc");
  // The head compiles to 13 bytes, 7 for the event line and 6 for <END with CR LF. The stage
  // script would fit alone, but 499,987 + 13 is 500,000, one more than the limit.
  const Result with_head = Compile(script_of(kScriptBufferSize - 13), &head);
  ASSERT_EQ(with_head.messages.errors.size(), 1u);
  EXPECT_NE(with_head.messages.errors[0].find("counting Head.tsc (13)"), std::string::npos);
}

// Plain text bytes to a scrambled file, and its unscrambled source or error.
std::string UnscrambleError(const std::string& plain) {
  // The scrambler takes any bytes, so text that the compiler would never produce can be put into a
  // file for the unscrambler to refuse.
  const Bytes file = ScrambleScriptText(Bytes(plain.begin(), plain.end()));
  std::string source, error;
  EXPECT_FALSE(UnscrambleScript(file.data(), file.size(), "f.tsc", &source, &error)) << source;
  return error;
}

TEST(ScriptUnscrambler, RefusesWhatTheSourceCannotCarry) {
  // The s suffix keeps the string's full length; a plain literal would end at the zero byte when
  // converted to std::string.
  EXPECT_EQ(UnscrambleError("#0100\r\nab\0cdef<END\r\n"s), "f.tsc:2: a zero byte in the text");
  EXPECT_EQ(UnscrambleError("#0100\r\n<END\nxx\r\n"), "f.tsc:2: a line end that is not CR LF");
  EXPECT_EQ(UnscrambleError("#0100\r\n<END\rxx\r\n"), "f.tsc:2: a line end that is not CR LF");
  EXPECT_EQ(UnscrambleError("#0100\r\nab\x81\x20xxx\r\n"),
            "f.tsc:2: byte 0x81 at column 3 is not Shift-JIS text");
  // 0xFA4A and 0x8754 are one character; the compiler writes the second form.
  EXPECT_NE(UnscrambleError("#0100\r\n<MSG\xFA\x4A<END\r\n").find("f.tsc:2: the character 0xFA4A"),
            std::string::npos);
  // Compiling such a source again would drop the line, so the text would not survive the round
  // trip.
  EXPECT_EQ(UnscrambleError("#0100\r\n<MSG\r\n// x<END\r\n"),
            "f.tsc:3: a text line starting with // would read back as a comment");
}

TEST(ScriptUnscrambler, EdgeSizes) {
  std::string source, error;
  // An empty file is valid even with a null pointer and gives an empty source.
  EXPECT_TRUE(UnscrambleScript(nullptr, 0, "f.tsc", &source, &error));
  EXPECT_EQ(source, "");
  const uint8_t one[] = {'x'};
  // The only byte of a one-byte file is its own key and so is stored as it is. Text before any
  // event line is accepted here, although the compiler rejects it.
  EXPECT_TRUE(UnscrambleScript(one, 1, "f.tsc", &source, &error));
  EXPECT_EQ(source, "x");
}

TEST(ScriptToolFiles, CompilesAgainstAHeadGivenAsSourceOrCompiled) {
  TestHome home;
  home.Write("head.txt", std::string("#0001\n<END\n#0016\n<SVP<END\n"));
  home.Write("stage.txt", std::string("#0100\n<EVE0016\n"));
  home.Write("bad.txt", std::string("#0100\n<EVE0017\n"));
  ScriptToolMessages m;
  ASSERT_TRUE(CompileScriptFile(home.File("head.txt"), home.File("Head.tsc"), "", &m));
  ASSERT_TRUE(
      CompileScriptFile(home.File("stage.txt"), home.File("a.tsc"), home.File("Head.tsc"), &m));
  ASSERT_TRUE(
      CompileScriptFile(home.File("stage.txt"), home.File("b.tsc"), home.File("head.txt"), &m));
  EXPECT_TRUE(m.errors.empty());
  // The form in which the head is given must not change the stage's output.
  EXPECT_EQ(home.Read("a.tsc"), home.Read("b.tsc"));

  std::string error;
  ASSERT_TRUE(UnscrambleScriptFile(home.File("a.tsc"), home.File("a.txt"), &error)) << error;
  EXPECT_EQ(home.Read("a.txt"), home.Read("stage.txt"));

  // A failed compile leaves the old output as it was.
  const auto before = home.Read("a.tsc");
  EXPECT_FALSE(
      CompileScriptFile(home.File("bad.txt"), home.File("a.tsc"), home.File("Head.tsc"), &m));
  ASSERT_EQ(m.errors.size(), 1u);
  // The source is named by its full path but the head by its bare file name, although it too was
  // passed as a path.
  EXPECT_EQ(m.errors[0], home.File("bad.txt") +
                             ":2: <EVE jumps to event #0017, which is neither in this file nor in "
                             "Head.tsc");
  EXPECT_EQ(home.Read("a.tsc"), before);
  // No temporary file may stay behind next to the kept output either.
  EXPECT_FALSE(home.Exists("a.tsc.tmp"));

  // Fresh messages, so that the first error is this compile's and not the one left in m.
  ScriptToolMessages missing;
  EXPECT_FALSE(CompileScriptFile(home.File("none.txt"), home.File("c.tsc"), "", &missing));
  // A file that cannot be opened has no line to name, so only the path precedes the message. If no
  // error were given, at() would throw instead of reading outside the vector.
  EXPECT_EQ(missing.errors.at(0), home.File("none.txt") + ": cannot be opened");
  EXPECT_FALSE(home.Exists("c.tsc"));
}

}  // namespace
