// The character type table as text, for content makers, and its conversion to and from npc.tbl.
//
// A '#' starts a comment that runs to the end of the line; blank lines are skipped. The first
// other line is the header: the names of the columns, separated by spaces or tabs, in any order,
// each exactly once. Every following line is one row: one value per column, in the header's
// order. Rows come in type order, and every type 0 to 360 has exactly one row.
//
//   type           0 to 360
//   name           optional: the type's name in the code (NpcType), a capital letter, then
//                  letters and digits; each name once
//   life           0 to 65535
//   surface        0 to 39
//   hurtSound      0 to 159
//   deathSound     0 to 159
//   size           0 to 3
//   exp            signed 32-bit
//   contactDamage  signed 32-bit
//   hitBox         front,top,back,bottom: four numbers 0 to 255, pixels
//   viewBox        front,top,back,bottom: four numbers 0 to 255, pixels
//   traits         trait names joined with '+' (kNpcTraitNames); a number (12 or 0x0400) may
//                  stand for bits; '-' is none
//
// Errors read "file:line: what is wrong".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "npc/npc_table_file.h"

struct NpcTraitName {
  uint16_t bit;
  const char* name;
};

// The text names of the sixteen trait bits, lowest bit first.
extern const NpcTraitName kNpcTraitNames[16];

// Parses a whole text table into kNpcTypeCount rows, type order.
// `file` names the source in errors. With a name column, *names (when given) receives each
// type's name; without one, empty names.
bool ParseNpcTableText(const std::string& text, const std::string& file,
                       std::vector<NpcTypeInfo>* rows, std::string* error,
                       std::vector<std::string>* names = nullptr);

// The text of `count` rows, row i being type i: a short comment, the header in the standard
// column order, then one aligned row per type. Parsing it gives the same rows back. The name
// column is written only when `names` are given (npc.tbl holds none).
std::string FormatNpcTableText(const NpcTypeInfo* rows, size_t count,
                               const std::vector<std::string>* names = nullptr);

// The game's header of type numbers: enum NpcType with NpcNAME = number for every name, and
// kNpcTypeNames, the names by number. `source` is named in its first comment.
std::string FormatNpcTypeHeader(const std::vector<std::string>& names, const std::string& source);

// Text table file (with its name column) to the header; an unchanged header is not rewritten.
bool WriteNpcTypeHeaderFile(const std::string& input, const std::string& output,
                            std::string* error);

// Text table file to npc.tbl.
bool CompileNpcTableFile(const std::string& input, const std::string& output, std::string* error);

// npc.tbl to a text table file; `output` "-" writes to standard output. Bytes after the last
// whole row are ignored by the game too; *warning says so when there are any.
bool DecompileNpcTableFile(const std::string& input, const std::string& output, std::string* error,
                           std::string* warning);
