/*
 * Finds the next live character from a given slot onwards.
 */
#include "npc/npc.h"

Npc* NextLiveNpc(Npc* from) {
  for (Npc* n = from; n < Npcs + kNpcCount; ++n) {
    if (n->status & NpcAlive) return n;
  }
  return nullptr;
}
