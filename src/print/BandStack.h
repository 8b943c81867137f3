#pragma once
// Puts bands onto pages as a report does: on every page the page header band at the top and the
// page footer band at the bottom of the area inside the margins; the title band once, below the
// first page header; detail bands one below the other, a band that does not fit the rest of the
// page going onto a new page (one that does not fit an empty page stays on it, cut by the page).

#include "print/ReportModel.h"

#include <QMargins>
#include <functional>

namespace print {

class BandStack {
public:
    // `footer` makes the footer band of a page from its number (from 1); it is called by finish().
    BandStack(QPageSize pageSize, QSize size, QMargins margins, Band header, Band title,
              std::function<Band(int pageNumber)> footer, int footerHeight);

    void addDetail(const Band& band);
    // The pages so far with their footers.
    ReportDocument finish();

private:
    void startPage();
    void place(const Band& band, int top, ReportPage& page) const;

    ReportDocument document_;
    QMargins margins_;
    Band header_;
    Band title_;
    std::function<Band(int)> footer_;
    int footerHeight_;
    int y_ = 0;
    int detailsOnPage_ = 0;
};

} // namespace print
