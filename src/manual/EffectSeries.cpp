#include "manual/EffectSeries.h"

#include "manual/ZudDrawImage.h"

namespace manual {
namespace {

editor::SeriesOperation surfaceOperation(TjanDrawImage& host, void (TjanDrawImage::*entry)())
{
    return [&host, entry](editor::EditorSession& session, int) {
        const editor::HandOverResult result = editor::runDrawingSurfaceTool(
            session, host.surface(), editor::SurfaceSize::Full, false, [&](editor::DrawingSurfaceHandOver& handOver) {
                const HandOverScope scope(host, handOver);
                (host.*entry)();
                return editor::ToolOutcome::Ok;
            });
        return result.done();
    };
}

} // namespace

editor::SeriesOperation autoImproveSeriesOperation(TjanDrawImage& host)
{
    return surfaceOperation(host, &TjanDrawImage::RunAutoImprove);
}

editor::SeriesOperation reapplyAdjustmentsSeriesOperation(TjanDrawImage& host)
{
    return surfaceOperation(host, &TjanDrawImage::ReapplyAdjustments);
}

} // namespace manual
