#pragma once
// Painting a report onto a paged device: a printer, the print preview's printer or a PDF
// writer. Report pixels (96 per inch) are scaled to the device; text stays text (vector in a
// PDF) and each picture goes in with the pixels of its print copy.

#include "print/ReportModel.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace print {

// Landscape for a report page wider than high.
QPageLayout::Orientation reportOrientation(const ReportDocument& document);

// Sets the device's page size (no margins) and paints every page. False when the device
// could not be painted on.
bool paintReport(const ReportDocument& document, QPagedPaintDevice& device);
// One page onto a painter already scaled to report pixels.
void paintReportPage(QPainter& painter, const ReportPage& page);

// Writes the report as a PDF file; false and `error` when it could not be written.
bool exportReportPdf(const ReportDocument& document, const QString& path, QString* error = nullptr);

} // namespace print
