/*
 * Returns a series step that stamps the accepted watermark into each session's working picture,
 * converted to 24 bits first, and counts the step as done only when the commit is written.
 */
#include "composition/WatermarkSeries.h"

#include "editor/EditorSession.h"

namespace composition {

editor::SeriesOperation watermarkSeriesOperation(const WatermarkSetup& setup)
{
    return [setup](editor::EditorSession& session, int) {
        // A missing mark or an empty working picture fails this picture alone, and a thrown
        // imaging error does the same.
        if (!setup.hasMark() || session.workingPicture().isNull())
            return false;
        try {
            imaging::Picture picture = session.workingPicture();
            if (picture.bitsPerPixel() != 24)
                picture.convertTo(24);
            session.setWorkingPicture(setup.stamped(picture));
        } catch (const imaging::ImagingError&) {
            return false;
        }
        return session.commitWorkingPicture().written();
    };
}

} // namespace composition
