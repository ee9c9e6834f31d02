#pragma once

#include <QImage>
#include <cstdint>

namespace rivantix {

// A picture stored in the program as its pixels, written at build time by tools/picture_pixels
// from a PNG file, exactly as Qt's PNG reader gives them. Reading a PNG at start took the PNG
// library, its buffers and the decoding: time and memory that these pictures do not need.
struct PixelPicture {
  int width;
  int height;
  QImage::Format format;
  const std::uint32_t* pixels;  // row by row, each row `width` pixels

  // The picture over the stored pixels, which it neither copies nor decodes.
  QImage Image() const {
    return QImage(reinterpret_cast<const uchar*>(pixels), width, height,
                  width * static_cast<int>(sizeof *pixels), format);
  }
};

}  // namespace rivantix
