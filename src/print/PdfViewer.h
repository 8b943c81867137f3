#pragma once
// Whether the desktop knows a program for PDF files: `xdg-mime query default application/pdf`
// names its desktop entry. Empty when xdg-mime is missing, fails or names none.

#include <QString>

namespace print {

QString defaultPdfViewer();

} // namespace print
