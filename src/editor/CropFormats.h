#pragma once
// The crop window's picture formats and the frame ratio (width / height) each one asks for.

#include <QString>
#include <optional>

namespace editor {

// In the order of the window's buttons.
enum class CropFormat {
    Format9x13, Format10x15, Format13x18, Format20x30,
    Format2x3Inch, Format4x6Inch, Format5x7Inch,
    Square, Wide16x9,
    Free,        // "Frei Zuschneiden"
    Other,       // "Anderes Format": the typed ratio
    Perspective, // "Perspektivisch": four free corners
};
inline constexpr int kCropFormatCount = 12;

enum class CropOrientation { Horizontal, Vertical };

// The frame ratio for a photo format, square or 16:9 in the given orientation; -1 (free) for
// Free, Other and Perspective.
double cropFormatRatio(CropFormat format, CropOrientation orientation);
// The formats that show the orientation box (every photo format, square and 16:9).
bool cropFormatHasOrientation(CropFormat format);

// A ratio typed into the ratio field: every "," becomes "."; the trimmed text must be made of
// digits and points only and read as a number above zero. Anything else gives nothing.
std::optional<double> parseTypedRatio(const QString& text);

} // namespace editor
