// The display, the back buffer and the table of 40 surfaces. Every surface holds 32-bit pixels
// (0x00RRGGBB) already enlarged by the magnification; pixel value 0 is the colour key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/types.h"

constexpr int kSurfaceCount = 40;

enum SurfaceId : int {
  SurfTitle = 0,
  SurfMakerLogo = 1,
  SurfTileset = 2,
  SurfFade = 6,
  SurfItemImage = 8,
  SurfMapCanvas = 9,
  SurfScreenCapture = 10,
  SurfArms = 11,
  SurfArmsImage = 12,
  SurfMapName = 13,
  SurfStageImage = 14,
  SurfLoading = 15,
  SurfMyChar = 16,
  SurfBullet = 17,
  SurfCaret = 19,
  SurfNpcSym = 20,
  SurfStageNpc1 = 21,
  SurfStageNpc2 = 22,
  SurfNpcRegu = 23,
  SurfTextBox = 26,
  SurfFace = 27,
  SurfBackground = 28,
  SurfDamageNumbers = 29,
  SurfTextLine0 = 30,  // 30-33: the four lines of the message box
  SurfCreditsText = 35,
  SurfCreditsPicture = 36,
  SurfCasts = 37,
};

enum SurfaceOrigin : int32_t {
  OriginNone = 0,
  OriginGeneric = 1,   // made empty; refilled with black after a loss
  OriginResource = 2,  // reloaded from the program's bitmap resource `name`
  OriginFile = 3,      // reloaded from the bitmap file `name`
};

struct SurfaceInfo {
  char name[20];
  int32_t width;  // logical pixels
  int32_t height;
  int32_t origin;
  int32_t system_memory;
};

// Pixel storage of a surface or of the back buffer, in device pixels.
struct Surface {
  std::vector<uint32_t> pixels;
  int width = 0;
  int height = 0;
  bool exists = false;
  bool lost = false;
};

// The largest picture a slot holds, in logical pixels: the size the Parts give the generated
// slots (the tileset 256 x 256, the map name 160 x 16, the damage numbers 40 x 240, the message
// lines 216 x 16) and the logical screen, 320 x 240, for every other. A bitmap larger than its
// slot is cut to it while it is read, so no picture, however large its file, takes more memory
// than its slot; with every slot at its limit the whole table stays within SurfaceBudgetBytes.
struct SurfaceSize {
  int width;
  int height;
};
SurfaceSize SurfaceSizeLimit(int id);
// Bytes of pixels the back buffer and all 40 slots can take at their limits (44.5 MB at
// magnification 2, 11.1 MB at 1), and what they take now.
size_t SurfaceBudgetBytes(int magnification);
size_t SurfaceBytesInUse();

// Display kinds for InitDisplay.
enum DisplayKind : int { DisplayWindowed1x = 0, DisplayWindowed2x = 1, DisplayFullScreen = 2 };

bool InitDisplay(int kind, int bits_per_pixel);
void EndDisplay();
int Magnification();

bool LoadSurfaceFromResource(const char* name, int id);
bool LoadSurfaceFromFile(const char* name, int id);
bool MakeGenericSurface(int width, int height, int id, bool system_memory);
bool ReloadSurfaceFromResource(const char* name, int id);
bool ReloadSurfaceFromFile(const char* name, int id);
void ReleaseSurface(int id);

// Pixel value of an RGB colour given as 0x00BBGGRR; -1 when there is no back buffer.
int32_t ToSurfaceColor(uint32_t rgb);

// Number of surfaces that had been lost and were restored.
int RestoreSurfaces();

// True when the file ends with the image trailer marker (always, with the empty marker).
bool CheckImageTrailer(const char* path);
// The marker is a setting; its configured value is empty.
void SetImageTrailerMarker(const char* marker);

// The slot's pixels were drawn by code: after a loss it comes back black.
void MarkSurfaceGeneric(int id);

const SurfaceInfo& GetSurfaceInfo(int id);
// Null when id is out of range; check `exists` before drawing.
Surface* GetSurface(int id);
Surface& BackBuffer();

// The whole logical screen; the credits move its left edge.
extern Rect ScreenClipRect;
extern const Rect GameClipRect;
