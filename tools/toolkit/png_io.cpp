/*
 * Reads PNG files into 0xRRGGBB pixels and writes such pixels back, using libpng's simplified API.
 * Pixel value 0 doubles as the transparent colour: ReadPng maps transparent pixels to it, and
 * WritePngKeyed turns it back into full transparency, while WritePng stores no alpha.
 */
#include "toolkit/png_io.h"

#include <png.h>

#include <cstdio>

bool ReadPng(const std::string& path, Image* out, std::string* error) {
  png_image img = {};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) {
    if (error) *error = img.message;
    return false;
  }
  // Set before PNG_IMAGE_SIZE is used, which computes the buffer size from the format.
  img.format = PNG_FORMAT_RGBA;
  // Checked before allocating, as the size comes from the file. The image is open by now, so
  // leaving early must free it.
  if (img.width == 0 || img.height == 0 || img.width > kMaxBitmapSide ||
      img.height > kMaxBitmapSide) {
    png_image_free(&img);
    if (error) *error = "picture size out of range";
    return false;
  }
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
    if (error) *error = img.message;
    png_image_free(&img);
    return false;
  }
  out->width = static_cast<int>(img.width);
  out->height = static_cast<int>(img.height);
  out->pixels.resize(static_cast<size_t>(out->width) * out->height);
  for (size_t i = 0; i < out->pixels.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    // Alpha below 128 becomes 0. An opaque 255, 128, 0 becomes 0xFF8000, and opaque black also
    // ends up as 0.
    out->pixels[i] = p[3] < 128 ? 0 : (p[0] << 16) | (p[1] << 8) | p[2];
  }
  return true;
}

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, int pitch,
              std::string* error) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // pitch counts pixels, not bytes, while the output rows are packed. With width 320 and pitch
      // 512, pixel (5, 2) is read from index 1029 and written at byte 1935.
      uint32_t p = pixels[static_cast<size_t>(y) * pitch + x];
      uint8_t* o = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      o[0] = (p >> 16) & 0xFF;
      o[1] = (p >> 8) & 0xFF;
      o[2] = p & 0xFF;
    }
  }
  png_image img = {};
  img.version = PNG_IMAGE_VERSION;
  img.width = width;
  img.height = height;
  img.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    if (error) *error = img.message;
    return false;
  }
  return true;
}

bool WritePngKeyed(const std::string& path, const uint32_t* pixels, int width, int height,
                   int pitch, std::string* error) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The top byte is masked off so that stray bits there cannot make a black pixel opaque.
      const uint32_t p = pixels[static_cast<size_t>(y) * pitch + x] & 0xFFFFFF;
      uint8_t* o = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      o[0] = (p >> 16) & 0xFF;
      o[1] = (p >> 8) & 0xFF;
      o[2] = p & 0xFF;
      o[3] = p == 0 ? 0 : 0xFF;
    }
  }
  png_image img = {};
  img.version = PNG_IMAGE_VERSION;
  img.width = width;
  img.height = height;
  img.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    if (error) *error = img.message;
    return false;
  }
  return true;
}
