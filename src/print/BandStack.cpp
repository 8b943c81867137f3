/*
 * Builds a ReportDocument band by band. startPage opens a page and places the header, plus the
 * title on the first page. addDetail stacks details at the running y_, and finish adds every
 * footer once the page count is known. Band items are copied and shifted from band coordinates by
 * the left margin and the band's top.
 */
#include "print/BandStack.h"

namespace print {

BandStack::BandStack(QPageSize pageSize, QSize size, QMargins margins, Band header, Band title,
                     std::function<Band(int pageNumber)> footer, int footerHeight)
    : margins_(margins), header_(std::move(header)), title_(std::move(title)),
      footer_(std::move(footer)), footerHeight_(footerHeight)
{
    document_.pageSize = std::move(pageSize);
    document_.size = size;
}

void BandStack::place(const Band& band, int top, ReportPage& page) const
{
    const QPoint offset(margins_.left(), top);
    // Each item is taken by value, so translate moves the copy and leaves the band unchanged for
    // its next use.
    for (ReportPicture picture : band.pictures) {
        picture.box.translate(offset);
        page.pictures.push_back(picture);
    }
    for (ReportLabel label : band.labels) {
        label.box.translate(offset);
        page.labels.push_back(label);
    }
}

void BandStack::startPage()
{
    document_.pages.emplace_back();
    y_ = margins_.top();
    place(header_, y_, document_.pages.back());
    y_ += header_.height;
    // The title goes only onto the first page, below its header.
    if (document_.pages.size() == 1) {
        place(title_, y_, document_.pages.back());
        y_ += title_.height;
    }
    detailsOnPage_ = 0;
}

void BandStack::addDetail(const Band& band)
{
    const int bottom = document_.size.height() - margins_.bottom() - footerHeight_;
    // A new page starts only when the current one already holds a detail; with a bottom of 1000,
    // y_ at 950 and a band 60 high, the band moves to a new page.
    if (document_.pages.empty() || (detailsOnPage_ > 0 && y_ + band.height > bottom))
        startPage();
    place(band, y_, document_.pages.back());
    y_ += band.height;
    ++detailsOnPage_;
}

ReportDocument BandStack::finish()
{
    // A report without details still gets one page with its header, title and footer.
    if (document_.pages.empty())
        startPage();
    if (footer_) {
        // Each footer sits at the same top, footerHeight_ above the bottom margin.
        const int top = document_.size.height() - margins_.bottom() - footerHeight_;
        for (std::size_t i = 0; i < document_.pages.size(); ++i)
            place(footer_(int(i) + 1), top, document_.pages[i]);
    }
    return document_;
}

} // namespace print
