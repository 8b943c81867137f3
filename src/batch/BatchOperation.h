#pragma once
// The seven operations "Stapelverarbeitung" offers, in the order its window lists them.

#include <QString>

#include <optional>

namespace batch {

enum class BatchOperation {
    Resize,      // "Bei allen Bildern die Größe verändern"
    Shadow,      // "Allen Bildern einen Schatten hinzufügen"
    Adjust,      // "Bei allen Bildern Helligkeit/Kontrast/Farbe ändern"
    Colour,      // "Bei allen Bildern Farbkorrektur anwenden"
    Watermark,   // "Allen Bildern ein Wasserzeichen hinzufügen"
    Sharpness,   // "Alle Bilder schärfer/weichzeichnen"
    AutoImprove, // "Alle Bilder automatisch verbessern"
};
inline constexpr int kBatchOperations = 7;

// The width the batch resize window accepts: a whole number of 1..25000 pixels.
std::optional<int> batchWidthFrom(const QString& text);

} // namespace batch
