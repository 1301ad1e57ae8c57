// The menu strip: a thin bar above the game view carrying the menu items, drawn by this layer.
#include <string>
#include <vector>

#include "platform/sdl/sdl_internal.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

// Lays the menu items out from left to right, paints them into the backend's strip pixels and
// finds the item under a point. Adding or removing an item only redoes the layout; the picture
// changes when DrawMenuStrip next runs. Drawing marks the strip dirty, and a repaint must follow
// to bring it to the window.
struct Item {
  int command;
  std::string caption;
  int left = 0;
  int right = 0;
};

std::vector<Item> g_items;
int g_hover = -1;
PlatFont* g_font = nullptr;

constexpr uint32_t kStripColour = 0xE4E4E4;
constexpr uint32_t kHoverColour = 0xC8D8F0;
constexpr uint32_t kTextColour = 0x101010;
constexpr uint32_t kEdgeColour = 0xA0A0A0;
constexpr int kCellWidth = 7;
constexpr int kCellHeight = 14;
constexpr int kPadding = 8;

// Items touch, and the right edge is exclusive, so no point belongs to two. A four-cell caption
// starting at 2 ends at 2 + 16 + 28 = 46, where the next item begins.
void Layout() {
  int x = 2;
  for (Item& it : g_items) {
    it.left = x;
    it.right = x + kPadding * 2 + SjisCellCount(it.caption.c_str()) * kCellWidth;
    x = it.right;
  }
}

}  // namespace

namespace sdl {

void DrawMenuStrip() {
  Backend& b = B();
  if (b.strip_height == 0) return;
  const int width = b.output_width > 0 ? b.output_width : b.view_width;
  if (width <= 0) return;
  // Made on the first draw and kept; if that fails, the strip appears without captions and the
  // next draw tries again.
  if (g_font == nullptr) g_font = PlatCreateFont("", kCellHeight, kCellWidth);
  Layout();
  // Set together with the pixels, because the presenting code uses it as their row length.
  b.strip_width = width;
  std::vector<uint32_t>& px = b.strip_pixels;
  px.assign(static_cast<size_t>(width) * b.strip_height, kStripColour);
  for (int x = 0; x < width; ++x) px[(b.strip_height - 1) * width + x] = kEdgeColour;
  PlatPixels target = {px.data(), width, b.strip_height, width};
  for (size_t i = 0; i < g_items.size(); ++i) {
    const Item& it = g_items[i];
    if (static_cast<int>(i) == g_hover) {
      // In a 20-row strip this fills rows 1 to 17, leaving the edge line in row 19 untouched.
      for (int y = 1; y < b.strip_height - 2; ++y) {
        for (int x = it.left; x < it.right && x < width; ++x) px[y * width + x] = kHoverColour;
      }
    }
    PlatDrawText(g_font, it.caption.c_str(), target, it.left + kPadding,
                 (b.strip_height - kCellHeight) / 2, kTextColour);
  }
  b.strip_dirty = true;
}

int MenuCommandAt(int x, int y) {
  if (y < 0 || y >= B().strip_height) return 0;
  for (const Item& it : g_items) {
    if (x >= it.left && x < it.right) return it.command;
  }
  return 0;
}

void UpdateMenuHover(int x, int y) {
  int hover = -1;
  if (y >= 0 && y < B().strip_height) {
    for (size_t i = 0; i < g_items.size(); ++i) {
      if (x >= g_items[i].left && x < g_items[i].right) hover = static_cast<int>(i);
    }
  }
  // Motion within one item changes nothing, so the strip is redrawn only when the hovered item
  // differs.
  if (hover != g_hover) {
    g_hover = hover;
    DrawMenuStrip();
    RepaintWindow();
  }
}

}  // namespace sdl

void PlatAddMenuItem(int command, const char* caption) {
  g_items.push_back({command, caption});
  Layout();
}

void PlatRemoveMenuItem(int command) {
  for (size_t i = 0; i < g_items.size(); ++i) {
    if (g_items[i].command == command) {
      g_items.erase(g_items.begin() + i);
      break;
    }
  }
  Layout();
}

void PlatRedrawMenu() {
  sdl::DrawMenuStrip();
  sdl::RepaintWindow();
}

int PlatMenuItemCount() { return static_cast<int>(g_items.size()); }

int PlatMenuItemCommand(int index) {
  return index >= 0 && index < PlatMenuItemCount() ? g_items[index].command : 0;
}
