#pragma once
// Small text and path helpers shared by the whole program.

#include <QString>
#include <optional>

namespace app {

// The folder with a trailing "/"; a trailing "\" becomes "/". Empty stays empty.
QString includeTrailingSlash(const QString& folder);
// The folder without trailing "/" or "\" (the root "/" stays).
QString excludeTrailingSlash(const QString& folder);
// "/a/b/photo.tar.jpg" -> "photo.tar": the file name without its last extension.
QString fileNameWithoutExtension(const QString& path);

// The n-th (1-based) token of `text` split at any character of `delimiters`; runs of
// delimiters count as one. Empty when there are fewer tokens.
QString nthToken(const QString& text, int n, const QString& delimiters);
// Non-empty and only the digits 0-9.
bool isDigitsOnly(const QString& text);
// Non-empty: an optional sign, digits, and at most one decimal separator ("." or ",") with at
// least one digit.
bool isNumberOnly(const QString& text);
// A text of n blanks (empty for n <= 0).
QString blanks(int n);

// Blanks around are ignored; the decimal separator of the default locale and "." are both
// accepted; group separators, exponents and non-finite values are not. Empty when not a number.
std::optional<double> textToNumber(const QString& text);

// Exactly one "@" with text on both sides, and none of the characters ( ) < > [ ] { } \ " ' : ;
// = , / | nor blanks or control characters.
bool isValidEmail(const QString& address);

// "1.234.567  bytes  (1,18 MB)": the digits grouped by "." and the quotient in kB, MB or GB
// with two decimals in the default locale's number format.
QString FormatFileSize(qint64 bytes);

} // namespace app
