/*
 * Stateless text, number and path helpers. Each one works only on its arguments, except that
 * textToNumber and FormatFileSize also read the default QLocale.
 */
#include "app/TextHelpers.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace app {

QString includeTrailingSlash(const QString& folder)
{
    if (folder.isEmpty())
        return folder;
    if (folder.endsWith(u'\\'))
        return folder.left(folder.size() - 1) + u'/';
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString excludeTrailingSlash(const QString& folder)
{
    QString f = folder;
    // The size > 1 condition keeps a lone "/" or "\" as it is, and "//" becomes "/".
    while (f.size() > 1 && (f.endsWith(u'/') || f.endsWith(u'\\')))
        f.chop(1);
    return f;
}

QString fileNameWithoutExtension(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

QString nthToken(const QString& text, int n, const QString& delimiters)
{
    if (n < 1)
        return {};
    int index = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // The delimiters before each token are skipped first, so leading and repeated delimiters
        // add no empty tokens: nthToken(" a,,b ", 2, " ,") gives "b".
        while (i < text.size() && delimiters.contains(text[i]))
            ++i;
        if (i >= text.size())
            break;
        const qsizetype start = i;
        while (i < text.size() && !delimiters.contains(text[i]))
            ++i;
        if (++index == n)
            return text.mid(start, i - start);
    }
    return {};
}

bool isDigitsOnly(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isNumberOnly(const QString& text)
{
    qsizetype i = 0;
    // The sign is optional. A lone "+" or "-" still fails, because no digit follows it.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    int separators = 0;
    for (; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9')
            ++digits;
        else if ((text[i] == u'.' || text[i] == u',') && ++separators == 1)
            continue;
        else
            return false;
    }
    return digits > 0;
}

QString blanks(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

std::optional<double> textToNumber(const QString& text)
{
    QString t = text.trimmed();
    const QString decimal = QLocale().decimalPoint();
    // With a German default locale, "1,5" becomes "1.5". A "." the user typed is left as it is, so
    // it is accepted as the point too.
    if (decimal != QLatin1String("."))
        t.replace(decimal, QLatin1String("."));
    // Only sign, digits and one point: the C locale parser would also take "1e5" or "inf".
    qsizetype i = (t.startsWith(u'+') || t.startsWith(u'-')) ? 1 : 0;
    int digits = 0;
    int points = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= u'0' && t[i] <= u'9')
            ++digits;
        else if (t[i] == u'.' && ++points == 1)
            continue;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    // Parsed with the C locale, so "." is the decimal point whatever the default locale is.
    const double value = QLocale::c().toDouble(t, &ok);
    // isfinite drops an infinite result, so callers only ever receive finite numbers.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isValidEmail(const QString& address)
{
    static const QString forbidden = QStringLiteral("()<>[]{}\\\"':;=,/|");
    int ats = 0;
    for (QChar c : address) {
        if (c == u'@')
            ++ats;
        else if (forbidden.contains(c) || c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    if (ats != 1)
        return false;
    const qsizetype at = address.indexOf(u'@');
    // at > 0 requires text before "@", and at < size - 1 requires text after it, so both "@a" and
    // "a@" fail.
    return at > 0 && at < address.size() - 1;
}

QString FormatFileSize(qint64 bytes)
{
    const bool negative = bytes < 0;
    // The magnitude as unsigned so the smallest qint64 does not overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(bytes) : quint64(bytes);
    const QString digits = QString::number(magnitude);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A dot goes before each digit whose remaining count is a multiple of three: 1234567 gives
        // "1.234.567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u'.';
        grouped += digits[i];
    }
    QString text = (negative ? QStringLiteral("-") : QString()) + grouped + QStringLiteral(" ")
                   + QStringLiteral(" bytes");

    const char* unit = nullptr;
    double quotient = 0;
    // The units are binary: 1234567 / 1048576 ≈ 1.18, shown as "1,18 MB)" with a German locale.
    // Below 1024 bytes no unit part is added.
    if (magnitude >= 1073741824ULL) {
        unit = "GB)";
        quotient = double(magnitude) / 1073741824.0;
    } else if (magnitude >= 1048576ULL) {
        unit = "MB)";
        quotient = double(magnitude) / 1048576.0;
    } else if (magnitude >= 1024ULL) {
        unit = "kB)";
        quotient = double(magnitude) / 1024.0;
    }
    if (unit) {
        QLocale locale;
        // Group separators are turned off, so a quotient such as 2048.00 GB is not grouped as
        // well.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        text += QStringLiteral(" ") + QStringLiteral(" (") + locale.toString(quotient, 'f', 2)
                + QStringLiteral(" ") + QLatin1String(unit);
    }
    return text;
}

} // namespace app
