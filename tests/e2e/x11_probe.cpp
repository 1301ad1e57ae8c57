// A small X11 client for the end-to-end tests: finds the game's window, checks what it shows,
// and closes it the way a window manager's close button does.
//   x11_probe wait NAME MS                 prints "WIDTH HEIGHT" once the window is mapped
//   x11_probe where NAME                   prints the window's "X Y" on the screen
//   x11_probe compare NAME BMP X Y MAG MS  0 when the window shows BMP (enlarged MAG times) at X,Y
//   x11_probe ink NAME TOP BOTTOM          prints the rightmost column with dark pixels in rows
//                                          TOP..BOTTOM (the menu strip's text), or -1
//   x11_probe close NAME                   sends the close request
//   x11_probe pixel NAME X Y RRGGBB MS     0 once the window's (or root's) pixel (X, Y) has that
//                                          colour
//   x11_probe picture NAME TOP X Y W H MS PNG...
//                                          0 once the window (NAME "root": the whole screen) shows,
//                                          below its first TOP rows (a menu strip), one of the
//                                          frames PNG enlarged to the rectangle X,Y,W,H (nearest
//                                          pixel, sampled at pixel centres) with black all around
//                                          it; prints which one matched
//   x11_probe shot NAME FILE.png [X Y W H]
//                                          writes what the window (or "root") shows, or that
//                                          part of it
//   x11_probe wm MS                        0 once a window manager runs on the display
//   x11_probe settings DIR MODE            writes Config.dat in DIR with that display mode
//   x11_probe sheets DIR                   writes the test sheets and stages into DIR/data
//   x11_probe drop NAME FILE               drags FILE onto the window's middle and drops it, as
//                                          a file manager does (the drag-and-drop protocol,
//                                          offering the file as a text/uri-list); 0 when the
//                                          window took it and said it was done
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

// The drag-and-drop protocol's message from `source` to `target`.
void SendXdnd(Display* d, Window target, Window source, const char* type, long l1, long l2, long l3,
              long l4) {
  XEvent e = {};
  e.xclient.type = ClientMessage;
  e.xclient.window = target;
  e.xclient.message_type = XInternAtom(d, type, False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(source);
  e.xclient.data.l[1] = l1;
  e.xclient.data.l[2] = l2;
  e.xclient.data.l[3] = l3;
  e.xclient.data.l[4] = l4;
  XSendEvent(d, target, False, NoEventMask, &e);
  XFlush(d);
}

// Drags the file onto the window and drops it: enter, position (until the window says it
// accepts), drop; then answers the window's request for the data with the file's URI and
// waits for its "finished".
int Drop(Display* d, Window w, const char* file) {
  char full[4096];
  if (realpath(file, full) == nullptr) return 2;
  const std::string uri = std::string("file://") + full + "\r\n";
  const Atom uri_list = XInternAtom(d, "text/uri-list", False);
  const Atom selection = XInternAtom(d, "XdndSelection", False);
  const Atom copy = XInternAtom(d, "XdndActionCopy", False);
  Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, selection, source, CurrentTime);
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), a.width / 2, a.height / 2, &x, &y, &child);
  SendXdnd(d, w, source, "XdndEnter", 5L << 24, static_cast<long>(uri_list), 0, 0);
  bool accepted = false, dropped = false;
  for (int t = 0; t < 10000; t += 10) {
    if (!dropped && t % 200 == 0) {
      if (accepted) {
        SendXdnd(d, w, source, "XdndDrop", 0, CurrentTime, 0, 0);
        dropped = true;
      } else {
        SendXdnd(d, w, source, "XdndPosition", 0, (static_cast<long>(x) << 16) | y, CurrentTime,
                 static_cast<long>(copy));
      }
    }
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == ClientMessage &&
          e.xclient.message_type == XInternAtom(d, "XdndStatus", False)) {
        accepted = (e.xclient.data.l[1] & 1) != 0;
      } else if (e.type == ClientMessage &&
                 e.xclient.message_type == XInternAtom(d, "XdndFinished", False)) {
        XDestroyWindow(d, source);
        return 0;
      } else if (e.type == SelectionRequest) {
        const XSelectionRequestEvent& r = e.xselectionrequest;
        XEvent reply = {};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = r.requestor;
        reply.xselection.selection = r.selection;
        reply.xselection.target = r.target;
        reply.xselection.time = r.time;
        reply.xselection.property = None;
        if (r.target == uri_list) {
          XChangeProperty(d, r.requestor, r.property, uri_list, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(uri.data()),
                          static_cast<int>(uri.size()));
          reply.xselection.property = r.property;
        }
        XSendEvent(d, r.requestor, False, NoEventMask, &reply);
        XFlush(d);
      }
    }
    usleep(10000);
  }
  std::fprintf(stderr, "x11_probe: the window %s the drop\n",
               dropped ? "did not finish" : "did not accept");
  XDestroyWindow(d, source);
  return 1;
}

// Where the enlarged frame's pixel under the centre of output pixel i comes from.
int SourceIndex(int i, int src, int dst) {
  return static_cast<int>((2 * static_cast<int64_t>(i) + 1) * src /
                          (2 * static_cast<int64_t>(dst)));
}

// Empty when the image shows the frame enlarged to the rectangle with black around it, else
// what differs first.
std::string Mismatch(XImage* img, int iw, int ih, int top, const Image& frame, int rx, int ry,
                     int rw, int rh) {
  char buf[160];
  for (int y = top; y < ih; ++y) {
    for (int x = 0; x < iw; ++x) {
      const bool inside = x >= rx && x < rx + rw && y >= ry && y < ry + rh;
      uint32_t want = 0;
      if (inside) {
        want =
            frame.pixels[static_cast<size_t>(SourceIndex(y - ry, frame.height, rh)) * frame.width +
                         SourceIndex(x - rx, frame.width, rw)];
      }
      const uint32_t seen = Pixel(img, x, y);
      if (seen != want) {
        std::snprintf(buf, sizeof buf, "(%d, %d) is %06x, not %06x (%s the picture)", x, y, seen,
                      want, inside ? "inside" : "outside");
        return buf;
      }
    }
  }
  return "";
}

Window Target(Display* d, const char* name, int ms) {
  if (std::strcmp(name, "root") == 0) return DefaultRootWindow(d);
  return WaitFor(d, name, ms);
}

bool WindowManagerRuns(Display* d) {
  Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type;
  int format;
  unsigned long n = 0, rest = 0;
  unsigned char* data = nullptr;
  bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type,
                                  &format, &n, &rest, &data) == Success &&
               n == 1;
  if (data) XFree(data);
  return found;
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
  if (cmd == "wm") {
    for (int t = 0; t <= std::atoi(argv[2]); t += 50) {
      if (WindowManagerRuns(d)) return 0;
      usleep(50000);
    }
    return 1;
  }
  if (cmd == "picture" && argc >= 10) {
    std::vector<Image> frames;
    for (int i = 9; i < argc; ++i) {
      Image f;
      std::string error;
      if (!ReadPng(argv[i], &f, &error)) {
        std::fprintf(stderr, "x11_probe: %s: %s\n", argv[i], error.c_str());
        return 2;
      }
      frames.push_back(f);
    }
    const int top = std::atoi(argv[3]), rx = std::atoi(argv[4]), ry = std::atoi(argv[5]);
    const int rw = std::atoi(argv[6]), rh = std::atoi(argv[7]), ms = std::atoi(argv[8]);
    std::string last;
    for (int t = 0; t <= ms; t += 100) {
      Window w = Target(d, name, 5000);
      XWindowAttributes a;
      if (w && XGetWindowAttributes(d, w, &a)) {
        XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (img) {
          for (size_t i = 0; i < frames.size(); ++i) {
            std::string why = Mismatch(img, a.width, a.height, top, frames[i], rx, ry, rw, rh);
            if (why.empty()) {
              XDestroyImage(img);
              std::printf("%s\n", argv[9 + i]);
              return 0;
            }
            if (i == 0) last = why;
          }
          XDestroyImage(img);
        }
      }
      usleep(100000);
    }
    std::fprintf(stderr, "x11_probe: no frame matches; with the first, %s\n", last.c_str());
    return 1;
  }
  if (cmd == "shot" && argc >= 4) {
    Window w = Target(d, name, 5000);
    XWindowAttributes a;
    if (!w || !XGetWindowAttributes(d, w, &a)) return 1;
    int left = 0, top = 0, width = a.width, height = a.height;
    if (argc >= 8) {
      left = std::atoi(argv[4]);
      top = std::atoi(argv[5]);
      width = std::atoi(argv[6]);
      height = std::atoi(argv[7]);
    }
    XImage* img = XGetImage(d, w, left, top, width, height, AllPlanes, ZPixmap);
    if (!img) return 1;
    std::vector<uint32_t> px(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) px[static_cast<size_t>(y) * width + x] = Pixel(img, x, y);
    }
    XDestroyImage(img);
    std::string error;
    if (!WritePng(argv[3], px.data(), width, height, width, &error)) {
      std::fprintf(stderr, "x11_probe: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (cmd == "wait" && argc >= 4) {
    Window w = WaitFor(d, name, std::atoi(argv[3]));
    if (!w) return 1;
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    std::printf("%d %d\n", a.width, a.height);
    return 0;
  }
  Window w = Target(d, name, 5000);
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
  if (cmd == "drop" && argc >= 4) return Drop(d, w, argv[3]);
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
