/*
 * Paints a fixed-height band: a left-to-right gradient between two settable colours, a white sheen
 * over its upper half, the "app" command icon, and the title with a light drop shadow.
 */
#include "editor/ui/LogoPanel.h"

#include "widgets/CommandIcons.h"

#include <QLinearGradient>
#include <QPainter>

namespace editor {

LogoPanel::LogoPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LogoPanel"));
    setFixedHeight(52);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LogoPanel::setColours(const QColor& start, const QColor& end)
{
    start_ = start;
    end_ = end;
    update();
}

void LogoPanel::setTitle(const QString& title)
{
    title_ = title;
    update();
}

void LogoPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, start_);
    band.setColorAt(1, end_);
    p.fillRect(rect(), band);
    // A soft light strip across the top edge.
    QLinearGradient shine(0, 0, 0, height());
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(rect(), shine);

    // At the fixed 52 px the emblem is 40 px, drawn at y 6, so 6 px stay free above and below it.
    const int emblem = height() - 12;
    p.drawImage(QPoint(10, 6), widgets::drawCommandIcon(QStringLiteral("app"), emblem));
    QFont f = font();
    f.setPixelSize(height() / 2);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    // The text box starts 10 px right of the emblem and ends 10 px before the right edge: x = 60,
    // right = width - 10.
    const QRect text(20 + emblem, 0, width() - emblem - 30, height());
    p.setPen(QColor(255, 255, 255, 160));
    // The translucent white copy, one pixel down and right and under the dark blue text, makes the
    // shadow.
    p.drawText(text.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, title_);
    p.setPen(QColor(0x1F, 0x3A, 0x66));
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title_);
    p.setPen(QColor(0, 0, 0, 60));
    p.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace editor
