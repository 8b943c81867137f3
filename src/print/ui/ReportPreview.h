#pragma once
// A report in the print preview: the page fitted into the window, printing from there.

#include "print/ReportModel.h"

class QWidget;

namespace print {

// Modal (through the DialogService); returns when the preview is closed.
void showReportPreview(QWidget* parent, const ReportDocument& document, const QString& caption);

// The working picture alone on an A4 (Letter) page: fitted into the area inside the margins,
// centred at the top. The direct print of the current picture.
ReportDocument singlePictureReport(const QString& pictureFile, QSize pictureSize, bool inch);

} // namespace print
