/*
 * A white boxed popup that lists up to kEntries recent paths under a bold label for the normal
 * open action. showEntries fills the labels and paths_, greys entries whose file or folder no
 * longer exists, and sets the panel's height. An event filter on the labels catches mouse
 * releases, hides the panel and emits either normalOpenClicked or entryClicked with the stored
 * path. The mouse leaving the panel hides it too. The panel starts hidden.
 */
#include "editor/ui/HistoryPanel.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace editor {

const QColor HistoryPanel::kPresentColour = QColor(Qt::black);
// Light grey for entries whose path is missing on disk.
const QColor HistoryPanel::kMissingColour = QColor(0xC0, 0xC0, 0xC0);

namespace {

void setTextColour(QLabel* label, const QColor& colour)
{
    // WindowText is the palette role a QLabel uses for its text.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

HistoryPanel::HistoryPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("HistoryPanel"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 5);
    layout->setSpacing(0);
    NormalOpenLabel = new QLabel(this);
    NormalOpenLabel->setObjectName(QStringLiteral("NormalOpenLabel"));
    QFont bold = NormalOpenLabel->font();
    bold.setBold(true);
    NormalOpenLabel->setFont(bold);
    NormalOpenLabel->setCursor(Qt::PointingHandCursor);
    // Clicks on the labels reach eventFilter through this filter.
    NormalOpenLabel->installEventFilter(this);
    layout->addWidget(NormalOpenLabel);
    layout->addSpacing(4);
    for (int i = 0; i < kEntries; ++i) {
        ItemLabels[i] = new QLabel(this);
        ItemLabels[i]->setObjectName(QStringLiteral("ItemLabel%1").arg(i + 1));
        ItemLabels[i]->setFixedHeight(16);
        ItemLabels[i]->setCursor(Qt::PointingHandCursor);
        ItemLabels[i]->installEventFilter(this);
        layout->addWidget(ItemLabels[i]);
    }
    hide();
}

void HistoryPanel::showEntries(const QString& normalCaption, const std::vector<RecentEntry>& entries,
                               bool folders, int scalePercent)
{
    folders_ = folders;
    NormalOpenLabel->setText(normalCaption);
    // Entries beyond kEntries are dropped.
    const int shown = std::min<int>(kEntries, int(entries.size()));
    for (int i = 0; i < kEntries; ++i) {
        QLabel* label = ItemLabels[i];
        if (i >= shown) {
            // Cleared paths make eventFilter ignore clicks on unused rows.
            paths_[i].clear();
            label->clear();
            label->hide();
            continue;
        }
        paths_[i] = entries[i].path;
        label->setText(entries[i].displayText);
        label->setToolTip(entries[i].path);
        const QFileInfo info(entries[i].path);
        // In folder mode only a directory counts as present, otherwise only a file. A path that
        // exists as the other kind is greyed.
        const bool present = folders ? info.isDir() : info.isFile();
        setTextColour(label, present ? kPresentColour : kMissingColour);
        label->show();
    }
    adjustSize();
    // Top of the first entry + 5 + 16 per entry, scaled.
    const int firstTop = NormalOpenLabel->sizeHint().height() + 8;
    // Example: a sizeHint height of 17 gives firstTop 25. With 3 entries that is 25 + 5 + 48 = 78,
    // and at 125 percent, 78 * 125 / 100 = 97 after integer division.
    setFixedHeight((firstTop + 5 + 16 * shown) * scalePercent / 100);
    setMinimumWidth(320);
    adjustSize();
}

QLabel* HistoryPanel::itemLabel(int index) const
{
    // An index out of range gives null.
    return index >= 0 && index < kEntries ? ItemLabels[index] : nullptr;
}

QString HistoryPanel::itemPath(int index) const
{
    return index >= 0 && index < kEntries ? paths_[index] : QString();
}

void HistoryPanel::leaveEvent(QEvent* event)
{
    hide();
    QFrame::leaveEvent(event);
}

bool HistoryPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on release rather than press.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == NormalOpenLabel) {
            hide();
            emit normalOpenClicked();
            return true;
        }
        for (int i = 0; i < kEntries; ++i) {
            // Rows with an empty path do not react to clicks.
            if (watched == ItemLabels[i] && !paths_[i].isEmpty()) {
                hide();
                emit entryClicked(paths_[i]);
                return true;
            }
        }
    }
    // All other events pass to QFrame unchanged.
    return QFrame::eventFilter(watched, event);
}

} // namespace editor
