// The headless gamepad: what PlatReadGamepad returns is scripted through headless_gamepad.h.
#include <map>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/headless/headless_gamepad.h"

namespace {

// Both ends are inclusive.
struct PadRange {
  int from;
  int to;
  HeadlessPadInput input;
};

struct PadState {
  bool service = true;
  bool started = false;
  bool attached = false;
  // Makes exactly one read answer PlatPadLost before later ones answer PlatPadNone.
  bool lost_pending = false;
  HeadlessPadInput base = {};
  std::vector<PadRange> ranges;
  std::multimap<int, bool> plugs;  // frame -> attached
  int reads = 0;
  int last_read_frame = -1;
};

PadState& P() {
  static PadState p;
  return p;
}

// A loss is owed only if the service had started and a pad was attached. Attaching again before
// the next read cancels it, so a quick unplug and replug goes unnoticed.
void Attach(bool attached) {
  PadState& p = P();
  if (p.attached && !attached && p.started) p.lost_pending = true;
  if (attached) p.lost_pending = false;
  p.attached = attached;
}

}  // namespace

void HeadlessPadReset() { P() = PadState(); }
void HeadlessPadSetServiceAvailable(bool available) { P().service = available; }
void HeadlessPadAttach(bool attached) { Attach(attached); }
void HeadlessPadAttachAt(int frame, bool attached) { P().plugs.insert({frame, attached}); }
void HeadlessPadSetState(const HeadlessPadInput& input) { P().base = input; }
void HeadlessPadHold(int from, int to, const HeadlessPadInput& input) {
  P().ranges.push_back({from, to, input});
}
int HeadlessPadReadCount() { return P().reads; }
int HeadlessPadLastReadFrame() { return P().last_read_frame; }

bool PlatInitGamepad() {
  if (!P().service) return false;
  P().started = true;
  return true;
}

PlatPadResult PlatReadGamepad(PlatPadReading* reading) {
  PadState& p = P();
  *reading = {};
  const int frame = HeadlessFrame();
  ++p.reads;
  p.last_read_frame = frame;
  // Plug events take effect only when a read comes, in frame order. With an unplug at frame 5 and
  // a plug at 6, a first read at frame 8 applies both and reports no loss. Events due before the
  // service starts are used up here too.
  while (!p.plugs.empty() && p.plugs.begin()->first <= frame) {
    Attach(p.plugs.begin()->second);
    p.plugs.erase(p.plugs.begin());
  }
  if (!p.started) return PlatPadNone;
  if (p.lost_pending) {
    p.lost_pending = false;
    return PlatPadLost;
  }
  if (!p.attached) return PlatPadNone;
  HeadlessPadInput in = p.base;
  // Buttons and D-pad bits of overlapping ranges add to the base state. The stick can't be added:
  // the last range in script order with a stick off centre replaces both axes, and a centred one
  // leaves them alone.
  for (const PadRange& r : p.ranges) {
    if (frame < r.from || frame > r.to) continue;
    in.buttons |= r.input.buttons;
    in.dpad |= r.input.dpad;
    if (r.input.x != 0 || r.input.y != 0) {
      in.x = r.input.x;
      in.y = r.input.y;
    }
  }
  *reading = {in.x, in.y, in.dpad, in.buttons};
  return PlatPadRead;
}
