/*
 * Reads a world's text sources into one World that checks can query. ReadWorld loads the shared
 * scripts, then walks the stage table, joining each stage's TMX map, its entities and its script,
 * and last reads the lists of ways to come and unconnected stages. ReadScript splits a script into
 * numbered events, and ScanLine splits their lines into commands and text. Malformed input does
 * not stop the reading: a message goes into the shared problems list and the reader carries on
 * with what is left.
 */
#include "world_model.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "world/stage.h"

namespace world {

namespace {

bool IsCommentLine(const std::string& line) {
  size_t k = line.find_first_not_of(" \t");
  return k != std::string::npos && line.compare(k, 2, "//") == 0;
}

// Gives -1 when fewer than four characters remain or one is not a digit, so a bad number cannot be
// mistaken for 0000.
int FourDigits(const std::string& s, size_t pos) {
  if (pos + 4 > s.size()) return -1;
  int v = 0;
  for (size_t k = pos; k < pos + 4; ++k) {
    if (s[k] < '0' || s[k] > '9') return -1;
    v = v * 10 + (s[k] - '0');
  }
  return v;
}

// Text as the box takes it: a character below 0x80 is one column, any other (a two-byte
// Shift-JIS character) two.
int Columns(const std::string& utf8) {
  int n = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      ++n;
    } else if ((c & 0xC0) != 0x80) {
      n += 2;
    }
  }
  return n;
}

// One source line of an event: commands with their numbers, and the text between them.
void ScanLine(const std::string& line, int n, Event* e) {
  std::string text;
  // Text is gathered until a command or the line's end, then stored as one item, which keeps text
  // and commands in source order.
  auto flush = [&] {
    if (text.empty()) return;
    Item t;
    t.kind = Item::Text;
    t.text = text;
    t.columns = Columns(text);
    t.line = n;
    e->items.push_back(t);
    text.clear();
  };
  size_t i = 0;
  while (i < line.size()) {
    const ScriptCommand* c =
        line[i] == '<' && i + 4 <= line.size() ? FindScriptCommand(line.substr(i, 4)) : nullptr;
    // A "<" that starts no known command stays in the text and counts towards its columns.
    if (c == nullptr) {
      text.push_back(line[i++]);
      continue;
    }
    flush();
    Item cmd;
    cmd.kind = Item::Command;
    cmd.command = c;
    cmd.line = n;
    // Arguments are four digits with one separator between them: with i at 0 they start at 4, 9
    // and 14. The separator is not checked, and a malformed argument is stored as -1.
    for (int k = 0; k < c->argCount; ++k) cmd.args[k] = FourDigits(line, i + 4 + 5 * k);
    e->items.push_back(cmd);
    i += ScriptCommandLength(*c);
  }
  flush();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

const Event* Script::Find(int number) const {
  for (const Event& e : events) {
    if (e.number == number) return &e;
  }
  return nullptr;
}

// Matches by address, not by number, so the pointer must come from this very script's events; one
// from a copy finds nothing. The last event has no successor and gives null.
const Event* Script::After(const Event* e) const {
  for (size_t k = 0; k + 1 < events.size(); ++k) {
    if (&events[k] == e) return &events[k + 1];
  }
  return nullptr;
}

uint8_t Stage::Attribute(int x, int y) const {
  if (!Inside(x, y)) return 0;
  return map.tileset.attributes[map.tiles[static_cast<size_t>(y) * map.width + x]];
}

std::vector<const Entity*> Stage::EntitiesAt(int x, int y) const {
  std::vector<const Entity*> out;
  for (const Entity& e : entities) {
    if (e.placed.x == x && e.placed.y == y) out.push_back(&e);
  }
  return out;
}

// The stage's own script is searched first, so its event hides one of the same number in the head
// script.
const Event* World::Find(const Stage& s, int number) const {
  const Event* e = s.script.Find(number);
  return e ? e : head.Find(number);
}

Script ReadScript(const std::string& path, const std::string& display,
                  std::vector<std::string>* problems) {
  Script s;
  s.file = display;
  // A missing file is not a problem here; the caller sees it from exists staying false.
  if (!std::filesystem::exists(path)) return s;
  s.exists = true;
  std::istringstream in(ReadAll(path));
  std::string line;
  int n = 0;
  Event* open = nullptr;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comment lines are counted in n but leave no LineEnd item, so they add no line break to the
    // event.
    if (IsCommentLine(line)) continue;
    if (!line.empty() && line[0] == '#') {
      const int number = line.size() == 5 ? FourDigits(line, 1) : -1;
      if (number < 0) {
        problems->push_back(display + ":" + std::to_string(n) + ": not an event line");
        // Closing the event keeps the lines under a bad header from being added to the event
        // before it.
        open = nullptr;
        continue;
      }
      s.events.push_back(Event{number, n, {}});
      // Adding an event may move the vector's storage, so the pointer is taken afresh after each
      // push_back.
      open = &s.events.back();
      continue;
    }
    if (open == nullptr) continue;
    ScanLine(line, n, open);
    Item end;
    end.kind = Item::LineEnd;
    end.line = n;
    open->items.push_back(end);
  }
  return s;
}

namespace {

// ways_to_come.txt: one way a line, "FROM TO EVENT", then anything (what the way is); "//"
// starts a comment line.
void ReadWaysToCome(const Sources& sources, World* w) {
  // If the file cannot be opened the loop never runs, and no problem is noted.
  std::ifstream in(sources.folder + "/ways_to_come.txt");
  const std::string shown = sources.display + "/ways_to_come.txt";
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line.compare(start, 2, "//") == 0) continue;
    std::istringstream fields(line);
    WayToCome way;
    way.where = shown + ":" + std::to_string(n);
    // Only the two stages are range-checked; the event just has to be a number.
    if (!(fields >> way.from >> way.to >> way.event) || way.from < 0 || way.from >= kStageCount ||
        way.to < 0 || way.to >= kStageCount) {
      w->problems.push_back(way.where + ": a way to come is FROM TO EVENT, stages 0-" +
                            std::to_string(kStageCount - 1));
      continue;
    }
    w->waysToCome.push_back(way);
  }
}

// The list of stages not yet joined to the world: a stage number a line, the rest of the line
// after "#" a comment.
void ReadUnconnected(const Sources& sources, World* w) {
  std::ifstream in(sources.unconnected);
  if (!in) {
    w->problems.push_back(sources.unconnectedDisplay + ": cannot be read");
    return;
  }
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const std::string at = sources.unconnectedDisplay + ":" + std::to_string(n);
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word, extra;
    if (!(words >> word)) continue;
    int stage = -1;
    // Digits only and at most three of them, so stoi can neither throw nor overflow.
    if (word.find_first_not_of("0123456789") == std::string::npos && word.size() <= 3) {
      stage = std::stoi(word);
    }
    // A second word before the "#" also spoils the line: "12 # cave" is taken, "12 cave" is not.
    if (stage < 0 || stage >= kStageCount || (words >> extra)) {
      w->problems.push_back(at + ": \"" + line + "\" is not a stage number");
    } else if (!w->unconnected.emplace(stage, at).second) {
      w->problems.push_back(at + ": " + StageLabel(stage) + " is listed twice");
    }
  }
}

}  // namespace

World ReadWorld(const Sources& sources) {
  World w;
  const std::string scripts = sources.folder + "/scripts/";
  const std::string shown = sources.display + "/scripts/";
  w.head = ReadScript(scripts + "Head.txt", shown + "Head.txt", &w.problems);
  w.armsItem = ReadScript(scripts + "ArmsItem.txt", shown + "ArmsItem.txt", &w.problems);
  w.stageSelect = ReadScript(scripts + "StageSelect.txt", shown + "StageSelect.txt", &w.problems);
  for (int number = 0; number < kStageCount; ++number) {
    const std::string map = StageTable[number].map;
    const std::string tmx = sources.folder + "/maps/" + map + ".tmx";
    // A stage counts as built once its map file exists; others are passed over silently.
    if (!std::filesystem::exists(tmx)) continue;
    Stage s;
    s.number = number;
    s.name = StageTable[number].name;
    s.mapFile = sources.display + "/maps/" + map + ".tmx";
    std::string error;
    if (!LoadTmx(tmx, &s.map, &error)) {
      w.problems.push_back(error);
      continue;
    }
    for (size_t k = 0; k < s.map.entities.size(); ++k) {
      Entity e;
      e.placed = s.map.entities[k];
      const int type = e.placed.type;
      e.traits = e.placed.traits;
      if (sources.typeTraits && type >= 0 && type < static_cast<int>(kNpcTypeCount)) {
        // Traits of the type are added to those placed on the map, never replacing them.
        e.traits |= sources.typeTraits[type];
      }
      e.line = k < s.map.entityLines.size() ? s.map.entityLines[k] : 0;
      s.entities.push_back(e);
    }
    s.script = ReadScript(scripts + map + ".txt", shown + map + ".txt", &w.problems);
    // The stage is still kept without its script, with an empty event list.
    if (!s.script.exists) {
      w.problems.push_back(s.mapFile + ": stage " + StageLabel(number) + " has no script " + shown +
                           map + ".txt");
    }
    w.stages[number] = std::move(s);
  }
  ReadWaysToCome(sources, &w);
  if (!sources.unconnected.empty()) ReadUnconnected(sources, &w);
  return w;
}

std::string StageLabel(int stage) {
  if (stage < 0 || stage >= kStageCount) return "stage " + std::to_string(stage);
  const std::string name = StageTable[stage].name;
  // A stage with no real name is shown by its map name instead.
  return (name.empty() || name == "(empty)" ? std::string(StageTable[stage].map) : name) + " (" +
         std::to_string(stage) + ")";
}

std::string EventLabel(int number) {
  char text[16];
  // Pads to the four digits of an event line: 42 becomes "#0042".
  std::snprintf(text, sizeof text, "#%04d", number);
  return text;
}

}  // namespace world
