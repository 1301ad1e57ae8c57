// The character type table the game holds from start-up to shutdown: one NpcTypeInfo row per
// type, read from data\npc.tbl, and the copy of a row into a character.
#pragma once

#include <cstdint>

#include "common/error_log.h"
#include "npc/npc_table_file.h"

struct Npc;

// Most rows a table may hold: every type an entity file can name (a signed 16-bit number), so a
// damaged file cannot ask for more memory than that (768 KB).
constexpr size_t kNpcTableRowLimit = 32768;

// Reads the table file at `path` (the data folder's "npc.tbl"). False, with no table held, when
// the file cannot be read whole, holds fewer rows than there are types (361) or more than
// kNpcTableRowLimit, or has a row whose sheet, sounds or size are out of range; start-up then
// ends with its message box. *error (when given) says why.
bool LoadNpcTypeTable(const char* path, FileError* error = nullptr);
// Releases the table; safe when none is held.
void FreeNpcTypeTable();
// Rows held (0 without a table).
int32_t NpcTypeRowCount();
// The row of `type`, or null when the table has none.
const NpcTypeInfo* GetNpcTypeInfo(int32_t type);
// Copies the row of npc->type into the record: sheet, sounds, contact damage, size, life and
// both boxes (pixels to subpixels). Traits and exp are left to the caller. A type without a row
// changes nothing.
void ApplyNpcType(Npc* npc);
