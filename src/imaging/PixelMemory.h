#pragma once
// Memory for the pixels of large pictures.
//
// A 3600 x 2700 picture spans 7000 pages of 4 KiB; touched one by one, each first write costs
// the kernel a fault, which for a decode or a copy of the whole picture takes longer than the
// work itself. Large pictures therefore get memory of their own, aligned to and advised for huge
// pages, so the kernel supplies it 2 MiB at a time (where it offers huge pages; elsewhere it
// behaves like ordinary memory). The last two freed blocks are kept for the next pictures of about
// their size, so a program that makes picture after picture reuses pages it already has.
// Picture's constructor, its copies on the first write and the JPEG decoder take their pixels
// from here.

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
