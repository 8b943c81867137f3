#pragma once
// The series hooks of the manual effects: every picture of the file list gets the automatic
// improvement, or the adjustment values the host applied last, and is handed back at once
// (full-size drawing surface, one undo step per picture, committed). For editor::runSeries.

#include "editor/SeriesRun.h"

namespace manual {

class TjanDrawImage;

// The host must outlive the returned operations.
editor::SeriesOperation autoImproveSeriesOperation(TjanDrawImage& host);   // RunAutoImprove
editor::SeriesOperation reapplyAdjustmentsSeriesOperation(TjanDrawImage& host); // ReapplyAdjustments

} // namespace manual
