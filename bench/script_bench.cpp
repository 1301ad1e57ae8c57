// The script engine's costs: descrambling a script as large as the buffer holds (a stage
// change), finding the last event of such a script, the worst frame a script can cause (every
// jump of the frame scanning the whole buffer), and a frame that types a character and draws
// the box.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "platform/headless/headless.h"
#include "script/interpreter.h"
#include "script/script.h"
#include "script/text_box.h"
#include "script/tsc_codec.h"
#include "support/figures.h"

namespace {

void BM_DescrambleFullBuffer(benchmark::State& state) {
  std::vector<uint8_t> text(kScriptBufferSize - 1);
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>(' ' + i % 90);
  ScrambleScript(text.data(), text.size());
  // The key byte is never changed, so descrambling the same bytes again is the same work.
  for (auto _ : state) {
    DescrambleScript(text.data(), text.size());
    benchmark::DoNotOptimize(text.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_DescrambleFullBuffer)->Unit(benchmark::kMicrosecond);

void StartEngine() {
  static bool ready = [] {
    HeadlessReset(".");
    InitDisplay(DisplayWindowed1x, 0);
    CreateTextFont("");
    MakeGenericSurface(320, 240, SurfTextBox, true);
    MakeGenericSurface(288, 240, SurfFace, true);
    return InitScriptEngine();
  }();
  if (!ready) std::abort();
}

// A script filling the buffer: events 1 to 8999 of messages, then event 9000, which `last`
// becomes.
void LoadFullScript(const std::string& last) {
  std::string text;
  char header[16];
  for (int event = 1; event < 9000; ++event) {
    std::snprintf(header, sizeof header, "#%04d\r\n", event);
    text += header;
    text += "<MSG<FAC0003A line of text that an event might hold.<NOD<END\r\n";
  }
  const std::string tail = "#9000\r\n" + last + "\r\n";
  text.resize(kScriptBufferSize - 1 - tail.size(), ' ');
  text += tail;
  std::vector<uint8_t> file(text.begin(), text.end());
  ScrambleScript(file.data(), file.size());
  if (!LoadScriptBytes(file.data(), file.size(), "bench.tsc")) std::abort();
}

void BM_FindLastEventFullBuffer(benchmark::State& state) {
  StartEngine();
  LoadFullScript("<END");
  for (auto _ : state) benchmark::DoNotOptimize(StartEvent(9000));
}
BENCHMARK(BM_FindLastEventFullBuffer)->Unit(benchmark::kMicrosecond);

// An event at the end of a full buffer that jumps to itself: the frame's jump limit ends it.
void BM_WorstScriptFrame(benchmark::State& state) {
  StartEngine();
  LoadFullScript("<FL+0001<EVE9000");
  StartEvent(9000);
  for (auto _ : state) {
    CurrentScript.wait = 4;
    benchmark::DoNotOptimize(UpdateScript());
  }
  if (CurrentScript.mode != ScriptReading) std::abort();
}
BENCHMARK(BM_WorstScriptFrame)->Unit(benchmark::kMicrosecond);

// Reading a typed character and drawing the framed box with a face, as in a conversation.
void BM_TypedCharacterFrame(benchmark::State& state) {
  StartEngine();
  std::string text = "#0001\r\n<KEY<MSG<FAC0003";
  for (int i = 0; i < 2000; ++i) text += "Some words.\r\n";
  std::vector<uint8_t> file(text.begin(), text.end());
  ScrambleScript(file.data(), file.size());
  LoadScriptBytes(file.data(), file.size(), "bench.tsc");
  StartEvent(1);
  for (auto _ : state) {
    CurrentScript.wait = 4;
    if (CurrentScript.mode == ScriptScrolling) {
      for (int i = 0; i < 4; ++i) UpdateScript();
    }
    UpdateScript();
    DrawTextBox();
    if (CurrentScript.mode == ScriptIdle) StartEvent(1);
  }
}
BENCHMARK(BM_TypedCharacterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = RunBenchmarks(argc, argv);
  PrintFigure("tsc_descramble_full_buffer_us", MedianMs(medians, "BM_DescrambleFullBuffer") * 1000,
              "us");
  PrintFigure("script_find_last_event_full_buffer_us",
              MedianMs(medians, "BM_FindLastEventFullBuffer") * 1000, "us");
  PrintFigure("script_worst_frame_us", MedianMs(medians, "BM_WorstScriptFrame") * 1000, "us");
  PrintFigure("script_typed_character_frame_us", MedianMs(medians, "BM_TypedCharacterFrame") * 1000,
              "us");
  return 0;
}
