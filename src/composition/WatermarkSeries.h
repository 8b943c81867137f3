#pragma once
// "Allen Bildern ein Wasserzeichen hinzufügen": every picture of the list gets the watermark as
// the watermark window last accepted it, and is committed (see editor/SeriesRun.h).

#include "composition/WatermarkSetup.h"
#include "editor/SeriesRun.h"

namespace composition {

// The operation keeps its own copy of the setup.
editor::SeriesOperation watermarkSeriesOperation(const WatermarkSetup& setup);

} // namespace composition
