#pragma once
// Memory for the pixels of large pictures.
//
// A 3600 x 2700 picture spans 7000 pages of 4 KiB, and every first write to a fresh page costs the
// kernel a fault. Large pictures therefore get memory of their own, and the last two freed blocks
// are kept for the next pictures of about their size: a program that makes picture after picture
// (a copy per step, a result per effect) writes into pages it already has, whatever their size
// (the ordinary allocator hands blocks above 32 MiB back at once). Picture's constructor, its
// copies on the first write and the JPEG decoder take their pixels from here.
//
// Huge pages were tried for these blocks: on the virtual machines we measure on, their first
// touch cost more system time than the small pages they replace. The kernels' one-off
// intermediates (ScratchBuffer.h) measured the other way and keep them.

#include <QImage>

namespace imaging {

// An image whose pixels are left uninitialised, for code that writes every byte. Its rows are
// laid out as QImage lays them out (bytesPerLine a multiple of 4) and the image frees its memory
// when its last copy goes. Null when the size is empty or the memory cannot be had.
QImage uninitialisedImage(int width, int height, QImage::Format format);

// A copy of `source` that shares nothing with it: pixels and what QImage::copy() keeps (colour
// table and space, resolution, offset, texts). Null when the memory cannot be had.
QImage copiedImage(const QImage& source);

} // namespace imaging
