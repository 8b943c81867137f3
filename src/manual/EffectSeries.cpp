/*
 * Builds series operations that, for each picture, run a full-size drawing-surface tool on the
 * host, apply adjustment values inside it and hand the result straight back. The two public
 * operations share adjustmentSeries and differ only in where the values come from.
 */
#include "manual/EffectSeries.h"

#include "manual/ZudDrawImage.h"

namespace manual {
namespace {

// `values` is asked for each picture as its turn comes.
editor::SeriesOperation adjustmentSeries(TjanDrawImage& host, std::function<fx::AdjustValues()> values)
{
    // The host is captured by reference, hence its lifetime rule; the picture index is not used.
    return [&host, values](editor::EditorSession& session, int) {
        const editor::HandOverResult result = editor::runDrawingSurfaceTool(
            session, host.surface(), editor::SurfaceSize::Full, false, [&](editor::DrawingSurfaceHandOver& handOver) {
                // HandBack needs the host's hand-over; the scope sets it here and clears it when
                // the tool body returns.
                const HandOverScope scope(host, handOver);
                const fx::AdjustValues v = values();
                host.ApplyAdjustments(v.brightness, v.colour, v.contrast);
                host.HandBack(false);
                return editor::ToolOutcome::Ok;
            });
        return result.done();
    };
}

} // namespace

editor::SeriesOperation autoImproveSeriesOperation(TjanDrawImage& host)
{
    return adjustmentSeries(host, [] { return fx::kAutoImproveValues; });
}

editor::SeriesOperation reapplyAdjustmentsSeriesOperation(TjanDrawImage& host)
{
    // ApplyAdjustments stores what it applies, so every picture gets the values last applied
    // before the series began.
    return adjustmentSeries(host, [&host] { return host.lastAdjustments(); });
}

} // namespace manual
