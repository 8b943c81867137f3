#include "editor/NaturalOrder.h"

#include <algorithm>

namespace editor {

namespace {

qsizetype runEnd(const QString& s, qsizetype from, bool digits)
{
    while (from < s.size() && s.at(from).isDigit() == digits)
        ++from;
    return from;
}

// Compares two runs of digits by value without converting them (they may be long).
int compareNumbers(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

int naturalCompare(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digits = a.at(i).isDigit();
        if (digits != b.at(j).isDigit())
            return digits ? -1 : 1; // numbers before letters, as file managers list them
        const qsizetype endA = runEnd(a, i, digits);
        const qsizetype endB = runEnd(b, j, digits);
        const QStringView runA = QStringView(a).mid(i, endA - i);
        const QStringView runB = QStringView(b).mid(j, endB - j);
        const int order = digits ? compareNumbers(runA, runB) : runA.compare(runB, Qt::CaseInsensitive);
        if (order != 0)
            return order;
        i = endA;
        j = endB;
    }
    if ((i < a.size()) != (j < b.size()))
        return i < a.size() ? 1 : -1;
    return a.compare(b); // only case or leading zeros differ
}

void sortNaturally(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return naturalCompare(a, b) < 0; });
}

} // namespace editor
