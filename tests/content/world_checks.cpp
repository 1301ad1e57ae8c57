#include "world_checks.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "content/npc_types.h"
#include "npc/npc_table_file.h"
#include "world/map.h"
#include "world/stage.h"

namespace world {

namespace {

constexpr uint16_t kRunsEvent = TraitInteractive | TraitEventOnTouch | TraitEventOnDeath;
constexpr int kDrownSavedFlag = 4000;  // set: drowning runs event 1100 instead of dying
constexpr int kDrownSavedEvent = 1100;
// Events the engine starts by itself in whatever stage is loaded: death and drowning.
constexpr int kEngineEvents[] = {40, 41};
// The events a stage's boss runs as it is beaten (each boss sets its event on its main part):
// the burrowing spitter's is 210, the other bosses' 1000.
constexpr int kBossDefeatEvents[] = {210, 1000};
// The inventory's and the stage select's descriptions.
constexpr int kWeaponDescription = 1000, kItemDescription = 5000, kItemUse = 6000;
constexpr int kStageDescription = 1000;

std::string At(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

std::string TypeName(int type) {
  std::string s = "type " + std::to_string(type);
  if (type >= 0 && type < static_cast<int>(kNpcTypeCount)) {
    s = std::string(kNpcTypeNames[type]) + " (" + s + ")";
  }
  return s;
}

std::string Tile(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string Hex(int v) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", v);
  return text;
}

bool Leaves(const Item& item) {
  if (item.kind != Item::Command) return false;
  if (item.command->flags & ScriptCmdLeavesEvent) return true;
  return item.command->id == CmdWait && item.args[0] == 9999;  // waits for ever
}

// The event numbers an item may jump to.
std::vector<int> JumpTargets(const Item& item) {
  std::vector<int> out;
  if (item.kind != Item::Command) return out;
  for (int k = 0; k < item.command->argCount; ++k) {
    if (item.command->args[k] == ArgEvent && item.args[k] >= 0) out.push_back(item.args[k]);
  }
  return out;
}

// Where events are looked up: a stage's script with Head's, or a script loaded alone.
struct Context {
  const World* world = nullptr;
  const Stage* stage = nullptr;
  const Script* alone = nullptr;

  const Event* Find(int n) const {
    if (alone) return alone->Find(n);
    return stage ? world->Find(*stage, n) : world->head.Find(n);
  }
  const Script& FileOf(const Event* e) const {
    if (alone) return *alone;
    if (stage && stage->script.Find(e->number) == e) return stage->script;
    return world->head;
  }
  // Reading runs on past an event's end into the next one of its file.
  const Event* After(const Event* e) const { return FileOf(e).After(e); }
};

// Every event reading can reach from `start`: through jumps that `follow` takes and by running
// on past an event's end.
std::vector<const Event*> Reach(const Context& c, int start,
                                const std::function<bool(const Item&)>& follow) {
  std::vector<const Event*> out;
  std::vector<const Event*> todo;
  if (const Event* e = c.Find(start)) todo.push_back(e);
  while (!todo.empty()) {
    const Event* e = todo.back();
    todo.pop_back();
    if (std::find(out.begin(), out.end(), e) != out.end()) continue;
    out.push_back(e);
    bool left = false;
    for (const Item& item : e->items) {
      if (follow(item)) {
        for (int t : JumpTargets(item)) {
          if (const Event* target = c.Find(t)) todo.push_back(target);
        }
      }
      if (Leaves(item)) {
        left = true;
        break;
      }
    }
    if (!left) {
      if (const Event* next = c.After(e)) todo.push_back(next);
    }
  }
  return out;
}

bool Always(const Item&) { return true; }

// The items of the reached events that are the command `id`, each with the file it is in.
std::vector<std::pair<const Item*, const Script*>> CommandsIn(
    const Context& c, const std::vector<const Event*>& events, ScriptCommandId id) {
  std::vector<std::pair<const Item*, const Script*>> out;
  for (const Event* e : events) {
    for (const Item& item : e->items) {
      if (item.kind == Item::Command && item.command->id == id)
        out.push_back({&item, &c.FileOf(e)});
      if (Leaves(item)) break;
    }
  }
  return out;
}

bool Blocks(uint8_t attribute) {
  return (GetTileAttributeInfo(attribute).effects[BodyPlayer] & (EffectSolid | EffectHurts)) != 0;
}

// What is wrong with arriving at stage `to`, event `event`, tile (x, y); "" when nothing is.
std::string ArrivalProblem(const World& w, int to, int event, int x, int y) {
  auto stage = w.stages.find(to);
  if (stage == w.stages.end()) {
    if (to < 0 || to >= kStageCount)
      return "leads to stage " + std::to_string(to) + ", which the table lacks";
    return "leads to " + StageLabel(to) + ", which is not built (there is no maps/" +
           StageTable[to].map + ".tmx)";
  }
  const Stage& s = stage->second;
  std::string where = "leads to " + StageLabel(to) + " at " + Tile(x, y);
  if (w.Find(s, event) == nullptr) {
    return where + " with event " + EventLabel(event) + ", which neither " + s.script.file +
           " nor " + w.head.file + " holds";
  }
  if (!s.Inside(x, y)) {
    return where + ", outside its " + std::to_string(s.map.width) + " x " +
           std::to_string(s.map.height) + " map";
  }
  const uint8_t a = s.Attribute(x, y);
  if (Blocks(a)) {
    return where + ", which is inside a wall or spikes in " + s.mapFile + " (tile " +
           std::to_string(s.map.tiles[static_cast<size_t>(y) * s.map.width + x]) + ", attribute " +
           Hex(a) + ")";
  }
  return "";
}

bool Present(const Entity& e, const std::set<int>& flags) {
  if (e.traits & TraitAppearWhenFlagSet) return flags.count(e.placed.flagId) != 0;
  return true;
}

bool RunsEvent(const Entity& e) {
  return (e.traits & kRunsEvent) != 0 || e.placed.type == NpcTouchTrigger;
}

const char* HowItRuns(const Entity& e) {
  if (e.traits & TraitInteractive) return "when inspected";
  if (e.traits & TraitEventOnDeath) return "when its life runs out";
  return "when touched";
}

bool IsCharacterEventArg(ScriptArg kind, int value) {
  switch (kind) {
    case ArgNpcEvent:
      return true;
    case ArgBossOrNpc:
      return value != 0;
    case ArgFacing:
      return value >= 10;
    case ArgHopFrom:
      return value != 0 && value != 2;
    default:
      return false;
  }
}

// Every script of the world with its context, for checks that read every command.
struct ScriptInContext {
  const Script* script;
  Context context;
};

std::vector<ScriptInContext> AllScripts(const World& w) {
  std::vector<ScriptInContext> out;
  out.push_back({&w.head, Context{&w, nullptr, nullptr}});
  for (const auto& [n, s] : w.stages) out.push_back({&s.script, Context{&w, &s, nullptr}});
  out.push_back({&w.armsItem, Context{&w, nullptr, &w.armsItem}});
  out.push_back({&w.stageSelect, Context{&w, nullptr, &w.stageSelect}});
  return out;
}

template <class F>
void ForEachCommand(const Script& s, F f) {
  for (const Event& e : s.events) {
    for (const Item& item : e.items) {
      if (item.kind == Item::Command) f(e, item);
    }
  }
}

}  // namespace

std::vector<std::string> CheckWays(const World& w) {
  std::vector<std::string> out;
  for (const Entry& e : {kNewGame, kOpening}) {
    if (!w.stages.count(e.stage)) continue;  // a world without the opening's stage
    const std::string p = ArrivalProblem(w, e.stage, e.event, e.x, e.y);
    if (!p.empty()) {
      out.push_back(std::string(&e == &kNewGame ? "the new game " : "the opening ") + p);
    }
  }
  for (const ScriptInContext& sc : AllScripts(w)) {
    ForEachCommand(*sc.script, [&](const Event& e, const Item& item) {
      if (item.command->id != CmdTransfer) return;
      const std::string p =
          ArrivalProblem(w, item.args[0], item.args[1], item.args[2], item.args[3]);
      if (!p.empty())
        out.push_back(At(sc.script->file, item.line) + "<TRA in " + EventLabel(e.number) + " " + p);
    });
  }
  // A stage a player walks in has a way out; a scene (no name) may end otherwise, and a stage
  // not yet joined to the world gets its ways when it is.
  for (const auto& [number, s] : w.stages) {
    if (number == kOpening.stage || StageTable[number].name[0] == 0) continue;
    if (w.unconnected.count(number)) continue;
    // A way back to a stage not built yet (ways_to_come.txt) is still to come.
    bool way_out = std::any_of(w.waysToCome.begin(), w.waysToCome.end(), [&](const WayToCome& way) {
      return way.to == number && !w.stages.count(way.from);
    });
    ForEachCommand(s.script, [&](const Event&, const Item& item) {
      way_out |= item.command->id == CmdTransfer || item.command->id == CmdStageSelect;
    });
    if (!way_out) {
      out.push_back(s.script.file + ": " + StageLabel(number) +
                    " has no way out: its script has no <TRA and no <SLP");
    }
  }
  // A door leads to a door of the other stage, and that door leads back.
  for (const auto& [number, s] : w.stages) {
    const Context here{&w, &s, nullptr};
    for (const Entity& door : s.entities) {
      if (door.placed.type != NpcDoor || !RunsEvent(door)) continue;
      for (auto [item, file] :
           CommandsIn(here, Reach(here, door.placed.eventId, Always), CmdTransfer)) {
        auto to = w.stages.find(item->args[0]);
        if (to == w.stages.end() || to->first == number) continue;
        const std::string what =
            At(s.mapFile, door.line) + "the door at " + Tile(door.placed.x, door.placed.y) +
            " (event " + EventLabel(door.placed.eventId) + ", <TRA at " + file->file + ":" +
            std::to_string(item->line) + ") leads to " + StageLabel(to->first) + " at " +
            Tile(item->args[2], item->args[3]);
        const Entity* there = nullptr;
        for (const Entity* e : to->second.EntitiesAt(item->args[2], item->args[3])) {
          if (e->placed.type == NpcDoor || e->placed.type == NpcTeleporter) there = e;
        }
        if (there == nullptr) {
          out.push_back(what + ", where no door stands");
          continue;
        }
        if (there->placed.type != NpcDoor) continue;
        const Context other{&w, &to->second, nullptr};
        bool back = false;
        for (auto [t, f] :
             CommandsIn(other, Reach(other, there->placed.eventId, Always), CmdTransfer)) {
          back |= t->args[0] == number;
        }
        if (!back) {
          out.push_back(what + ", whose door there (event " + EventLabel(there->placed.eventId) +
                        ") does not lead back");
        }
      }
    }
  }
  return out;
}

std::vector<std::string> CheckNamedEvents(const World& w) {
  std::vector<std::string> out;
  for (const auto& [number, s] : w.stages) {
    // The events placed characters run.
    std::set<int> placed_events;
    for (const Entity& e : s.entities) {
      placed_events.insert(e.placed.eventId);
      if (!RunsEvent(e) || w.Find(s, e.placed.eventId)) continue;
      out.push_back(At(s.mapFile, e.line) + "the " + TypeName(e.placed.type) + " at " +
                    Tile(e.placed.x, e.placed.y) + " runs event " + EventLabel(e.placed.eventId) +
                    " " + HowItRuns(e) + ", which neither " + s.script.file + " nor " +
                    w.head.file + " holds");
    }
    // The characters the stage's script names by their event.
    ForEachCommand(s.script, [&](const Event& e, const Item& item) {
      for (int k = 0; k < item.command->argCount; ++k) {
        const int v = item.args[k];
        if (!IsCharacterEventArg(item.command->args[k], v)) continue;
        if (!placed_events.count(v)) {
          out.push_back(At(s.script.file, item.line) + item.command->name + " in " +
                        EventLabel(e.number) + " names the character with event " + EventLabel(v) +
                        ", and " + s.mapFile + " places none");
        }
        if (item.command->id == CmdChangeNpcInteractive && !w.Find(s, v)) {
          out.push_back(At(s.script.file, item.line) + "<INP in " + EventLabel(e.number) +
                        " makes the character with event " + EventLabel(v) +
                        " one to inspect, which runs that event, and there is none");
        }
      }
    });
  }

  // The stage select: each entry's event runs in the stage that opened it.
  struct Entry {
    int key, event, line;
    const Script* file;
  };
  std::vector<Entry> entries;
  bool sets_drown_flag = false;
  for (const ScriptInContext& sc : AllScripts(w)) {
    ForEachCommand(*sc.script, [&](const Event&, const Item& item) {
      const std::string at = At(sc.script->file, item.line);
      switch (item.command->id) {
        case CmdAddStageSelect:
          entries.push_back({item.args[0], item.args[1], item.line, sc.script});
          if (!w.stageSelect.Find(kStageDescription + item.args[0])) {
            out.push_back(at + "<PS+ adds entry " + std::to_string(item.args[0]) +
                          " to the stage select, whose description " +
                          EventLabel(kStageDescription + item.args[0]) + " " + w.stageSelect.file +
                          " lacks");
          }
          break;
        case CmdAddItem:
          if (!w.armsItem.Find(kItemDescription + item.args[0])) {
            out.push_back(at + "<IT+ gives item " + std::to_string(item.args[0]) +
                          ", whose description " + EventLabel(kItemDescription + item.args[0]) +
                          " " + w.armsItem.file + " lacks");
          }
          break;
        case CmdAddWeapon:
        case CmdTradeWeapon: {
          const int weapon = item.command->id == CmdAddWeapon ? item.args[0] : item.args[1];
          if (!w.armsItem.Find(kWeaponDescription + weapon)) {
            out.push_back(at + item.command->name + " gives weapon " + std::to_string(weapon) +
                          ", whose description " + EventLabel(kWeaponDescription + weapon) + " " +
                          w.armsItem.file + " lacks");
          }
          break;
        }
        case CmdSetFlag:
          sets_drown_flag |= item.args[0] == kDrownSavedFlag;
          break;
        default:
          break;
      }
    });
  }
  for (const auto& [number, s] : w.stages) {
    ForEachCommand(s.script, [&](const Event& e, const Item& item) {
      if (item.command->id != CmdStageSelect) return;
      for (const Entry& entry : entries) {
        if (w.Find(s, entry.event)) continue;
        out.push_back(At(s.script.file, item.line) + "<SLP in " + EventLabel(e.number) +
                      " opens the stage select, whose entry " + std::to_string(entry.key) +
                      " (<PS+ at " + entry.file->file + ":" + std::to_string(entry.line) +
                      ") runs event " + EventLabel(entry.event) + " here, which " + s.script.file +
                      " lacks");
      }
    });
  }
  // Once flag 4000 can be set, drowning runs event 1100 in whatever stage has water.
  if (sets_drown_flag) {
    for (const auto& [number, s] : w.stages) {
      bool water = false;
      for (int y = 0; y < s.map.height && !water; ++y) {
        for (int x = 0; x < s.map.width && !water; ++x) {
          water = GetTileAttributeInfo(s.Attribute(x, y)).effects[BodyPlayer] & EffectWater;
        }
      }
      if (water && !w.Find(s, kDrownSavedEvent)) {
        out.push_back(s.mapFile + ": " + StageLabel(number) +
                      " has water, and with flag 4000 set (some script sets it) drowning runs " +
                      EventLabel(kDrownSavedEvent) + ", which neither " + s.script.file + " nor " +
                      w.head.file + " holds");
      }
    }
  }
  return out;
}

namespace {

// Grows what the story reaches until nothing more can be got.
class StoryWalk {
 public:
  explicit StoryWalk(const World& w) : w_(w) {}

  Story Run() {
    Enter(kNewGame.stage, kNewGame.event);
    for (const WayToCome& way : w_.waysToCome) {
      if (!w_.stages.count(way.from)) Enter(way.to, way.event);
    }
    for (bool grew = true; grew;) {
      const size_t before = Size();
      for (int stage : std::set<int>(story_.stages)) Visit(stage);
      for (int item : std::set<int>(story_.items)) {
        WalkFrom(Context{&w_, nullptr, &w_.armsItem}, -1, kItemUse + item);
      }
      grew = Size() != before;
    }
    return story_;
  }

 private:
  size_t Size() const {
    return story_.stages.size() + story_.flags.size() + story_.items.size() + starts_.size() +
           select_entries_.size() + selects_.size();
  }

  void Enter(int stage, int event) {
    if (!w_.stages.count(stage)) return;
    story_.stages.insert(stage);
    starts_.insert({stage, event});
  }

  // Runs every event a visit to the stage can start, as far as the story allows.
  void Visit(int number) {
    const Stage& s = w_.stages.at(number);
    const Context c{&w_, &s, nullptr};
    std::set<int> events;
    for (const auto& [stage, event] : starts_) {
      if (stage == number) events.insert(event);
    }
    for (int e : kEngineEvents) events.insert(e);
    if (StageTable[number].boss != 0) {
      for (int e : kBossDefeatEvents) {
        if (s.script.Find(e) != nullptr) events.insert(e);
      }
    }
    for (const Entity& e : s.entities) {
      if (!Present(e, story_.flags)) continue;
      if (RunsEvent(e) || interactive_.count({number, e.placed.eventId})) {
        events.insert(e.placed.eventId);
      }
      // A character that can be shot down sets its flag as it dies.
      if ((e.traits & TraitShootable) && e.placed.flagId != 0) story_.flags.insert(e.placed.flagId);
    }
    if (selects_.count(number)) {
      for (int event : select_entries_) events.insert(event);
    }
    for (int event : events) WalkFrom(c, number, event);
  }

  void WalkFrom(const Context& c, int stage, int start) {
    auto follow = [&](const Item& item) {
      if (item.command->id == CmdFlagJump) return story_.flags.count(item.args[0]) != 0;
      if (item.command->id == CmdItemJump) return story_.items.count(item.args[0]) != 0;
      return true;
    };
    for (const Event* e :
         Reach(c, start, [&](const Item& i) { return i.kind == Item::Command && follow(i); })) {
      story_.events.insert(e);
      for (const Item& item : e->items) {
        if (item.kind == Item::Command) Act(c, stage, item);
        if (Leaves(item)) break;
      }
    }
  }

  void Act(const Context& c, int stage, const Item& item) {
    const int a = item.args[0];
    switch (item.command->id) {
      case CmdSetFlag:
        story_.flags.insert(a);
        break;
      case CmdAddItem:
        story_.items.insert(a);
        break;
      case CmdTransfer:
        if (stage >= 0) Enter(a, item.args[1]);
        break;
      case CmdAddStageSelect:
        select_entries_.insert(item.args[1]);
        break;
      case CmdStageSelect:
        if (stage >= 0) selects_.insert(stage);
        break;
      case CmdChangeNpcInteractive:
        if (stage >= 0) interactive_.insert({stage, a});
        break;
      case CmdDeleteNpcsByEvent:
      case CmdDeleteNpcsByType:
        // Deleted characters set their flags.
        if (c.stage) {
          for (const Entity& e : c.stage->entities) {
            const int key =
                item.command->id == CmdDeleteNpcsByEvent ? e.placed.eventId : e.placed.type;
            if (key == a && e.placed.flagId != 0) story_.flags.insert(e.placed.flagId);
          }
        }
        break;
      default:
        break;
    }
  }

  const World& w_;
  Story story_;
  std::set<std::pair<int, int>> starts_;       // (stage, event) entered by a transfer
  std::set<int> select_entries_;               // events of the stage select's entries
  std::set<int> selects_;                      // stages that open the stage select
  std::set<std::pair<int, int>> interactive_;  // (stage, event) made inspectable by <INP
};

}  // namespace

Story WalkStory(const World& w) { return StoryWalk(w).Run(); }

std::vector<std::string> CheckStory(const World& w) {
  std::vector<std::string> out;
  const Story story = WalkStory(w);
  for (const auto& [number, s] : w.stages) {
    if (number == kOpening.stage || story.stages.count(number)) continue;
    if (w.unconnected.count(number)) continue;
    out.push_back(s.mapFile + ": " + StageLabel(number) +
                  " is built, but no door, transfer or teleporter the story reaches from the "
                  "new game leads there");
  }
  // The list of stages not yet joined holds only those still to join.
  for (const auto& [number, at] : w.unconnected) {
    if (!w.stages.count(number)) {
      out.push_back(at + ": " + StageLabel(number) +
                    " is listed as not yet joined to the world, but it is not built");
    } else if (story.stages.count(number)) {
      out.push_back(at + ": " + StageLabel(number) +
                    " is listed as not yet joined to the world, but the story reaches it now "
                    "(take it off the list)");
    }
  }
  // Where each flag is set and each item given, anywhere.
  std::map<int, std::string> flag_set, item_given;
  for (const ScriptInContext& sc : AllScripts(w)) {
    ForEachCommand(*sc.script, [&](const Event&, const Item& item) {
      const std::string at = sc.script->file + ":" + std::to_string(item.line);
      if (item.command->id == CmdSetFlag) flag_set.emplace(item.args[0], at);
      if (item.command->id == CmdAddItem) item_given.emplace(item.args[0], at);
    });
  }
  for (const auto& [number, s] : w.stages) {
    for (const Entity& e : s.entities) {
      // One shown only once its flag is set cannot set it first.
      if (e.placed.flagId != 0 && (e.traits & TraitShootable) &&
          !(e.traits & TraitAppearWhenFlagSet)) {
        flag_set.emplace(e.placed.flagId, s.mapFile + ":" + std::to_string(e.line));
      }
    }
  }
  // A lock the story reaches must be opened on the way; one it never reaches, somewhere.
  auto missing = [&](bool reached, const std::set<int>& got,
                     const std::map<int, std::string>& anywhere, int v, const char* what,
                     const char* how) -> std::string {
    auto where = anywhere.find(v);
    if (got.count(v) || (!reached && where != anywhere.end())) return "";
    if (where == anywhere.end()) {
      return std::string(what) + " " + std::to_string(v) + ", which nothing " + how;
    }
    return std::string(what) + " " + std::to_string(v) + ", which only " + where->second + " " +
           how + ", where the story cannot get before it";
  };
  for (const ScriptInContext& sc : AllScripts(w)) {
    ForEachCommand(*sc.script, [&](const Event& e, const Item& item) {
      std::string p;
      if (item.command->id == CmdFlagJump) {
        p = missing(story.events.count(&e) != 0, story.flags, flag_set, item.args[0], "flag",
                    "sets");
      } else if (item.command->id == CmdItemJump) {
        p = missing(story.events.count(&e) != 0, story.items, item_given, item.args[0], "item",
                    "gives");
      }
      if (!p.empty()) {
        out.push_back(At(sc.script->file, item.line) + item.command->name + " in " +
                      EventLabel(e.number) + " waits for " + p);
      }
    });
  }
  for (const auto& [number, s] : w.stages) {
    for (const Entity& e : s.entities) {
      if (!(e.traits & TraitAppearWhenFlagSet)) continue;
      const std::string p = missing(story.stages.count(number) != 0, story.flags, flag_set,
                                    e.placed.flagId, "flag", "sets");
      if (!p.empty()) {
        out.push_back(At(s.mapFile, e.line) + "the " + TypeName(e.placed.type) + " at " +
                      Tile(e.placed.x, e.placed.y) + " appears only with " + p);
      }
    }
  }
  return out;
}

namespace {

// The box wraps a line once 35 columns are written, so a line of text that does not run into
// the next holds 34; beside a face, 26 cells of 6 pixels are visible.
constexpr int kWrapColumns = 35;
constexpr int kColumns = kWrapColumns - 1;
constexpr int kColumnsBesideFace = 26;
constexpr int kLinesShown = 3;

// The text box as far as the checks follow it through an event.
struct Box {
  bool open = false;
  bool face = false;
  int column = 0;
  int lines = 0;            // lines that got text since the player last had time to read
  bool lineHasNew = false;  // the current line got text since then
  int unreadLine = 0;       // source line of the first text not yet given time, 0 for none
};

class MessageCheck {
 public:
  MessageCheck(const World& w, std::vector<std::string>* out) : w_(w), out_(out) {}

  void Run() {
    // The events the game starts: arrivals, the engine's entries and the stage select's entries.
    for (const Entry& e : {kNewGame, kOpening}) arrivals_.insert({e.stage, e.event});
    for (const ScriptInContext& sc : AllScripts(w_)) {
      ForEachCommand(*sc.script, [&](const Event&, const Item& item) {
        if (item.command->id == CmdTransfer) arrivals_.insert({item.args[0], item.args[1]});
        if (item.command->id == CmdAddStageSelect) select_events_.insert(item.args[1]);
      });
    }
    for (const ScriptInContext& sc : AllScripts(w_)) {
      const Context& c = sc.context;
      std::set<int> jumped_to;
      ForEachCommand(*sc.script, [&](const Event&, const Item& item) {
        for (int t : JumpTargets(item)) jumped_to.insert(t);
      });
      // An event the game starts (not only reached by a jump) starts with a closed box.
      for (const Event& e : sc.script->events) {
        if (!jumped_to.count(e.number) || Started(sc, e.number)) Follow(c, &e, Box{}, true);
      }
    }
  }

 private:
  // Events the game starts itself though a script also jumps to them.
  bool Started(const ScriptInContext& sc, int number) const {
    if (sc.script == &w_.head) {
      for (int e : kEngineEvents) {
        if (e == number) return true;
      }
      return number == 0;
    }
    if (sc.script == &w_.armsItem || sc.script == &w_.stageSelect) return number >= 1000;
    const Stage& s = *sc.context.stage;
    for (const Entity& e : s.entities) {
      if (e.placed.eventId == number && RunsEvent(e)) return true;
    }
    return arrivals_.count({s.number, number}) != 0 || select_events_.count(number) != 0;
  }

  // Follows one event from `box`, and the events it jumps or runs on to with the box as the
  // jump leaves it.
  void Follow(const Context& c, const Event* e, Box box, bool started) {
    if (started) box = Box{};
    if (!done_
             .insert({e, box.open, box.face, box.column, box.lines, box.lineHasNew,
                      box.unreadLine != 0})
             .second) {
      return;
    }
    const std::string& file = c.FileOf(e).file;
    for (const Item& item : e->items) {
      switch (item.kind) {
        case Item::LineEnd:
          if (box.open) NewLine(&box);
          break;
        case Item::Text:
          Type(file, e, item, &box);
          break;
        case Item::Command:
          Command(c, file, e, item, &box);
          break;
      }
      if (Leaves(item)) {
        if (item.command->id != CmdEvent) Unread(file, e, item, box, "ends the event");
        return;
      }
    }
    if (const Event* next = c.After(e)) Follow(c, next, box, false);
  }

  void NewLine(Box* box) {
    box->column = 0;
    box->lineHasNew = false;
  }

  void Type(const std::string& file, const Event* e, const Item& item, Box* box) {
    if (!box->open) {
      if (item.text.find_first_not_of(' ') != std::string::npos) {
        Report(file, item.line,
               "text \"" + item.text + "\" in " + EventLabel(e->number) +
                   " is typed while no message box is open");
      }
      return;
    }
    const int limit = box->face ? kColumnsBesideFace : kColumns;
    StartLine(file, e, item.line, box);
    if (box->unreadLine == 0) box->unreadLine = item.line;
    const int before = box->column;
    box->column += item.columns;
    if (box->column > limit && before <= limit) {
      Report(file, item.line,
             "a line of " + EventLabel(e->number) + " is " + std::to_string(box->column) +
                 " columns long; a line holds " + std::to_string(limit) +
                 (box->face ? " beside a face" : "") + ", a longer one " +
                 (box->face ? "is cut off" : "wraps") + " (break the line)");
    }
    // The box wraps the line itself once 35 columns are written.
    while (box->column >= kWrapColumns) {
      box->column -= kWrapColumns;
      box->lineHasNew = false;
      if (box->column > 0) StartLine(file, e, item.line, box);
    }
  }

  // Text reaches the current line: one more line the player must read before the next key.
  void StartLine(const std::string& file, const Event* e, int line, Box* box) {
    if (box->lineHasNew) return;
    box->lineHasNew = true;
    if (++box->lines == kLinesShown + 1) {
      Report(file, line,
             EventLabel(e->number) + " types a " + std::to_string(box->lines) +
                 "th line before the player is asked for a key; the box shows " +
                 std::to_string(kLinesShown) +
                 ", so the first has scrolled away unread (add <NOD)");
    }
  }

  void Unread(const std::string& file, const Event* e, const Item& at, const Box& box,
              const std::string& how) {
    if (!box.open || box.unreadLine == 0) return;
    Report(file, at.line,
           at.command->name + std::string(" in ") + EventLabel(e->number) + " " + how +
               " on text the player had no time to read (from line " +
               std::to_string(box.unreadLine) + "; add <NOD or <WAI first)");
  }

  void Read(Box* box) {
    box->lines = 0;
    box->lineHasNew = false;
    box->unreadLine = 0;
  }

  void Clear(Box* box) {
    box->column = 0;
    Read(box);
  }

  void Command(const Context& c, const std::string& file, const Event* e, const Item& item,
               Box* box) {
    switch (item.command->id) {
      case CmdMessage:
      case CmdMessageTop:
      case CmdMessageTopFramed:
        Unread(file, e, item, *box, "clears the box");
        Clear(box);
        box->open = true;
        if (item.command->id == CmdMessageTop) box->face = false;
        break;
      case CmdClearText:
        Unread(file, e, item, *box, "clears the box");
        Clear(box);
        break;
      case CmdCloseBox:
        Unread(file, e, item, *box, "closes the box");
        box->open = false;
        Clear(box);
        break;
      case CmdFace:
        box->face = item.args[0] != 0;
        break;
      case CmdWaitKey:
      case CmdWait:
      case CmdYesNo:
        Read(box);
        break;
      case CmdPrintNumber:
        if (box->open) {
          Item digits;
          digits.kind = Item::Text;
          digits.text = "0000";
          digits.columns = 4;
          digits.line = item.line;
          Type(file, e, digits, box);
        }
        break;
      default:
        break;
    }
    // A jump clears the lines and keeps the box and its face; a conditional one may not be
    // taken, and reading goes on with the box as it is.
    for (int t : JumpTargets(item)) {
      const Event* target = c.Find(t);
      if (target == nullptr) continue;
      Unread(file, e, item, *box, "jumps to " + EventLabel(t) + ", which clears the box,");
      Box jumped = *box;
      Clear(&jumped);
      Follow(c, target, jumped, false);
    }
  }

  void Report(const std::string& file, int line, const std::string& what) {
    const std::string m = At(file, line) + what;
    if (seen_.insert(m).second) out_->push_back(m);
  }

  const World& w_;
  std::vector<std::string>* out_;
  std::set<std::pair<int, int>> arrivals_;  // (stage, event)
  std::set<int> select_events_;
  std::set<std::tuple<const Event*, bool, bool, int, int, bool, bool>> done_;
  std::set<std::string> seen_;
};

}  // namespace

std::vector<std::string> CheckMessages(const World& w) {
  std::vector<std::string> out;
  MessageCheck(w, &out).Run();
  return out;
}

}  // namespace world
