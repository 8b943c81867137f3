#pragma once
// File names in the order a file manager lists them: letters without regard to case, runs of
// digits by their value ("IMG_2" before "IMG_10", "chelsea" before "Samsung").

#include <QString>
#include <QStringList>

namespace editor {

// Negative, zero or positive as `a` comes before, with or after `b`. Names that differ only in
// case or leading zeros are still told apart, so the order is total.
int naturalCompare(const QString& a, const QString& b);
void sortNaturally(QStringList& names);

} // namespace editor
