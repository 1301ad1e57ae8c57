// A small X11 client for the end-to-end tests: finds the game's window, checks what it shows,
// and closes it the way a window manager's close button does.
//   x11_probe wait NAME MS                 prints "WIDTH HEIGHT" once the window is mapped
//   x11_probe where NAME                   prints the window's "X Y" on the screen
//   x11_probe compare NAME BMP X Y MAG MS  0 when the window shows BMP (enlarged MAG times) at X,Y
//   x11_probe ink NAME TOP BOTTOM          prints the rightmost column with dark pixels in rows
//                                          TOP..BOTTOM (the menu strip's text), or -1
//   x11_probe close NAME                   sends the close request
//   x11_probe shot NAME FILE.png X Y W H   writes that part of the window as a PNG
//   x11_probe pixel NAME X Y RRGGBB MS     0 once the window's pixel (X, Y) has that colour
//   x11_probe settings DIR MODE            writes Config.dat in DIR with that display mode
//   x11_probe sheets DIR                   writes the test sheets and stages into DIR/data
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/bmp.h"
#include "input/settings.h"
#include "support/game_data.h"
#include "support/test_home.h"
#include "toolkit/png_io.h"

namespace {

Window Find(Display* d, Window w, const char* name) {
  char* title = nullptr;
  if (XFetchName(d, w, &title) && title) {
    bool match = std::strcmp(title, name) == 0;
    XFree(title);
    XWindowAttributes a;
    if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < n && !found; ++i) found = Find(d, children[i], name);
  if (children) XFree(children);
  return found;
}

Window WaitFor(Display* d, const char* name, int ms) {
  for (int t = 0; t < ms; t += 50) {
    Window w = Find(d, DefaultRootWindow(d), name);
    if (w) return w;
    usleep(50000);
  }
  return 0;
}

uint32_t Pixel(XImage* img, int x, int y) {
  return static_cast<uint32_t>(XGetPixel(img, x, y)) & 0x00FFFFFF;
}

int Compare(Display* d, Window w, const Image& bmp, int ox, int oy, int mag) {
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  int need_w = ox + bmp.width * mag, need_h = oy + bmp.height * mag;
  if (a.width < need_w || a.height < need_h) return 1;
  XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!img) return 1;
  int bad = 0;
  for (int y = 0; y < bmp.height * mag && bad == 0; ++y) {
    for (int x = 0; x < bmp.width * mag; ++x) {
      if (Pixel(img, ox + x, oy + y) != bmp.pixels[(y / mag) * bmp.width + x / mag]) {
        bad = 1;
        break;
      }
    }
  }
  XDestroyImage(img);
  return bad;
}

// Windows come and go while the tree is walked; an error about one that vanished is not ours.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "settings") == 0) {
    Settings s;
    DefaultSettings(&s);
    s.display_mode = std::atoi(argv[3]);
    return WriteSettings(argv[2], s) ? 0 : 1;
  }
  if (argc >= 3 && std::strcmp(argv[1], "sheets") == 0) {
    WriteSharedSheets(TestHome::At(argv[2]));
    WriteModeStages(TestHome::At(argv[2]));
    return 0;
  }
  if (argc < 3) return 2;
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "x11_probe: no display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  std::string cmd = argv[1];
  const char* name = argv[2];
  if (cmd == "wait" && argc >= 4) {
    Window w = WaitFor(d, name, std::atoi(argv[3]));
    if (!w) return 1;
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    std::printf("%d %d\n", a.width, a.height);
    return 0;
  }
  Window w = WaitFor(d, name, 5000);
  if (!w) return 1;
  if (cmd == "where") {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    std::printf("%d %d\n", x, y);
    return 0;
  }
  if (cmd == "compare" && argc >= 8) {
    std::ifstream in(argv[3], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    Image bmp;
    if (!DecodeBmp(bytes.data(), bytes.size(), &bmp, nullptr)) return 2;
    int ms = std::atoi(argv[7]);
    for (int t = 0; t <= ms; t += 100) {
      if (Compare(d, w, bmp, std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])) == 0) {
        return 0;
      }
      usleep(100000);
    }
    return 1;
  }
  if (cmd == "pixel" && argc >= 7) {
    int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    uint32_t want = static_cast<uint32_t>(std::strtoul(argv[5], nullptr, 16));
    int ms = std::atoi(argv[6]);
    uint32_t seen = 0;
    for (int t = 0; t <= ms; t += 100) {
      XImage* img = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
      if (img) {
        seen = Pixel(img, 0, 0);
        XDestroyImage(img);
        if (seen == want) return 0;
      }
      usleep(100000);
    }
    std::fprintf(stderr, "pixel (%d, %d) is %06x, not %06x\n", x, y, seen, want);
    return 1;
  }
  if (cmd == "ink" && argc >= 5) {
    int top = std::atoi(argv[3]), bottom = std::atoi(argv[4]);
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    int right = -1;
    for (int y = top; y < bottom && y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        uint32_t p = Pixel(img, x, y);
        if (((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60 &&
            x > right) {
          right = x;
        }
      }
    }
    XDestroyImage(img);
    std::printf("%d\n", right);
    return 0;
  }
  if (cmd == "shot" && argc >= 8) {
    const int x = std::atoi(argv[4]), y = std::atoi(argv[5]);
    const int width = std::atoi(argv[6]), height = std::atoi(argv[7]);
    XImage* img = XGetImage(d, w, x, y, width, height, AllPlanes, ZPixmap);
    if (!img) return 1;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) pixels[row * width + col] = Pixel(img, col, row);
    }
    XDestroyImage(img);
    std::string error;
    if (!WritePng(argv[3], pixels.data(), width, height, width, &error)) {
      std::fprintf(stderr, "x11_probe: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (cmd == "close") {
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    return 0;
  }
  return 2;
}
