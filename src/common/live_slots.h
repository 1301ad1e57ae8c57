// Passes over a fixed array of slots (the characters, the bullets, the carets) that visit only
// the records in use: `for (Bullet& b : LiveSlots(Bullets, kBulletLive))`, in slot order.
#pragma once

#include <cstddef>

// A build with coverage instrumentation (the fuzz build) keeps the search out of line, so it can
// leave it out of coverage and the sanitizers (fuzz/*.ignore): stepping over hundreds of free
// slots a frame gave the fuzzer nothing and was most of its time. Elsewhere it is inlined.
#if defined(__has_feature)
#if __has_feature(coverage_sanitizer)
#define MW_SLOT_SEARCH_OUT_OF_LINE
#endif
#endif

// The first record from `from` up to `end` whose status has a bit of `live`; `end` when none
// has.
template <typename T, typename Bits>
#ifdef MW_SLOT_SEARCH_OUT_OF_LINE
[[gnu::noinline]]
#endif
T* NextLiveSlot(T* from, T* end, Bits live) {
  while (from != end && !(from->status & live)) ++from;
  return from;
}

// Each step looks for the next live slot only once the last one's turn is done, so a record
// made further on during the pass is visited and one freed before its turn is passed over, as
// a loop over every slot would.
template <typename T, typename Bits>
class LiveSlots {
 public:
  template <size_t N>
  LiveSlots(T (&slots)[N], Bits live) : first_(slots), end_(slots + N), live_(live) {}

  class Iterator {
   public:
    Iterator(T* at, T* end, Bits live) : at_(at), end_(end), live_(live) {}
    T& operator*() const { return *at_; }
    Iterator& operator++() {
      at_ = NextLiveSlot(at_ + 1, end_, live_);
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    T* at_;
    T* end_;
    Bits live_;
  };

  Iterator begin() const { return Iterator(NextLiveSlot(first_, end_, live_), end_, live_); }
  Iterator end() const { return Iterator(end_, end_, live_); }

 private:
  T* first_;
  T* end_;
  Bits live_;
};
