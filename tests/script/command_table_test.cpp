/*
 * Compares the script command table with a separate copy of its order and lengths, then looks up
 * each of those names and a set of bad ones. The order is part of what is checked, because entry i
 * of the table is held against entry i of kOrder; a command that is added, moved or given other
 * arguments needs the same change here.
 */
#include "script/command_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The dispatch order, with the characters each command takes up with its arguments.
struct Expected {
  const char* name;
  // Counts the '<' and the three letters too: <WAI9999 is 8. Each further argument adds a
  // separator and four digits, giving 13, 18 and 23.
  int length;
};
constexpr Expected kOrder[] = {
    {"<END", 4},  {"<LI+", 8},  {"<ML+", 8},  {"<AE+", 4},  {"<IT+", 8},  {"<IT-", 8},
    {"<EQ+", 8},  {"<EQ-", 8},  {"<AM+", 13}, {"<AM-", 8},  {"<ZAM", 4},  {"<TAM", 18},
    {"<PS+", 13}, {"<MP+", 8},  {"<UNI", 8},  {"<STC", 4},  {"<TRA", 23}, {"<MOV", 13},
    {"<HMC", 4},  {"<SMC", 4},  {"<FL+", 8},  {"<FL-", 8},  {"<SK+", 8},  {"<SK-", 8},
    {"<KEY", 4},  {"<PRI", 4},  {"<FRE", 4},  {"<NOD", 4},  {"<CLR", 4},  {"<MSG", 4},
    {"<MS2", 4},  {"<MS3", 4},  {"<WAI", 8},  {"<WAS", 4},  {"<TUR", 4},  {"<SAT", 4},
    {"<CAT", 4},  {"<CLO", 4},  {"<EVE", 8},  {"<YNJ", 8},  {"<FLJ", 13}, {"<SKJ", 13},
    {"<ITJ", 13}, {"<AMJ", 13}, {"<UNJ", 13}, {"<ECJ", 13}, {"<NCJ", 13}, {"<MPJ", 8},
    {"<SSS", 8},  {"<CSS", 4},  {"<SPS", 4},  {"<CPS", 4},  {"<QUA", 8},  {"<FLA", 4},
    {"<FAI", 8},  {"<FAO", 8},  {"<MNA", 4},  {"<FOM", 8},  {"<FON", 13}, {"<FOB", 13},
    {"<SOU", 8},  {"<CMU", 8},  {"<FMU", 4},  {"<RMU", 4},  {"<MLP", 4},  {"<SLP", 4},
    {"<DNP", 8},  {"<DNA", 8},  {"<BOA", 8},  {"<CNP", 18}, {"<ANP", 18}, {"<INP", 18},
    {"<SNP", 23}, {"<MNP", 23}, {"<SMP", 13}, {"<CMP", 18}, {"<BSL", 8},  {"<MYD", 8},
    {"<MYB", 8},  {"<MM0", 4},  {"<INI", 4},  {"<SVP", 4},  {"<LDP", 4},  {"<FAC", 8},
    {"<GIT", 8},  {"<NUM", 8},  {"<CRE", 4},  {"<SIL", 8},  {"<CIL", 4},  {"<XX1", 8},
    {"<ESC", 4},
};
// Keeps the loop over ScriptCommandCount inside kOrder, and stops the build when a command is
// added on one side only.
static_assert(sizeof kOrder / sizeof kOrder[0] == ScriptCommandCount);

TEST(CommandTable, DispatchOrderAndLengths) {
  for (int i = 0; i < ScriptCommandCount; ++i) {
    EXPECT_STREQ(kScriptCommands[i].name, kOrder[i].name) << i;
    EXPECT_EQ(ScriptCommandLength(kScriptCommands[i]), kOrder[i].length) << kOrder[i].name;
  }
}

TEST(CommandTable, LookupByName) {
  for (const Expected& e : kOrder) {
    const ScriptCommand* c = FindScriptCommand(e.name);
    ASSERT_NE(c, nullptr) << e.name;
    EXPECT_STREQ(c->name, e.name);
    // Compares pointers, so both spellings must lead to the same table entry and not just to an
    // equal name.
    EXPECT_EQ(FindScriptCommand(std::string(e.name + 1)), c) << "without '<'";
  }
  // Near misses: too short, too long, lower case, or a space for the last letter. A lookup by
  // prefix or without regard to case would fail here.
  for (const char* bad : {"", "<", "EN", "<EN", "<end", "end", "<ENDX", "ENDX", "<EN "}) {
    EXPECT_EQ(FindScriptCommand(bad), nullptr) << '"' << bad << '"';
  }
}

}  // namespace
