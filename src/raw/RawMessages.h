#pragma once
// The texts the RAW import shows for the library's results (English in every edition).

#include <QString>

namespace raw {

// After the information call: "Error in decoding RAW image. Error code=" and the number.
QString rawInfoErrorText(int result);
// After decoding: "Error in data file for RAW image. Error code=" and the number, or the abort text.
QString rawDecodeErrorText(int result);
QString rawTooTallText();

} // namespace raw
