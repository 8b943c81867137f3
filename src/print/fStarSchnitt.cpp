/*
 * Plans a poster from one picture and shows the plan: the picture fitted into a 640 x 480 preview
 * with yellow lines at the page edges, beside a vertical slider whose value planPoster turns into
 * width, height and page count. Each slider change replans and redraws the preview. Printing
 * writes the tiles of the current plan to posterFolder_ while a progress bar runs, then accepts. A
 * picture that posterPictureLargeEnough rejects has its preview, slider group and print button
 * hidden and disabled, leaving only cancel and help.
 */
#include "print/fStarSchnitt.h"

#include "print/PosterTiles.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace print {
namespace {

// Fixes the preview label's size and the extent of the page lines drawn over it.
constexpr QSize kPreviewSize(640, 480);

// A display-only field: read-only and without focus, so Tab skips it.
QLineEdit* readOnlyField(QWidget* parent, const char* name, bool bold)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignCenter);
    if (bold) {
        QFont font = field->font();
        font.setBold(true);
        field->setFont(font);
    }
    return field;
}

} // namespace

TStarschnittForm::TStarschnittForm(const widgets::ToolLook& look, const imaging::Picture& picture, bool inchMode,
                                   QString posterFolder, std::function<void()> help, QWidget* parent)
    : ToolWindowShell(look, parent), picture_(picture), inch_(inchMode), posterFolder_(std::move(posterFolder)),
      help_(std::move(help))
{
    setObjectName(QStringLiteral("StarschnittForm"));
    HeadingLabel = addHeading("HeadingLabel", 1.3);
    ViewLEADImage = new QLabel(panel());
    ViewLEADImage->setObjectName(QStringLiteral("ViewLEADImage"));
    ViewLEADImage->setFixedSize(kPreviewSize);
    ViewLEADImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ViewLEADImage->setCursor(Qt::CrossCursor);

    GroupBox1 = new QGroupBox(panel());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The slider's minimum depends on the unit through posterPage, while its maximum is the fixed
    // kPosterSliderMaximum.
    const PosterPage page = posterPage(inch_);
    TrackBar1 = new QSlider(Qt::Vertical, GroupBox1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(page.sliderMinimum(), kPosterSliderMaximum);
    // Inverted controls make the keys and wheel follow the flipped direction as well.
    TrackBar1->setInvertedAppearance(true); // the minimum at the top
    TrackBar1->setInvertedControls(true);
    TrackBar1->setSingleStep(5);
    TrackBar1->setPageStep(25);
    TrackBar1->setTickInterval(5);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setMinimumHeight(300);
    WidthLabel = new QLabel(GroupBox1);
    HeightLabel = new QLabel(GroupBox1);
    PagesLabel = new QLabel(GroupBox1);
    QFont bold = PagesLabel->font();
    bold.setBold(true);
    PagesLabel->setFont(bold);
    WidthPanel = readOnlyField(GroupBox1, "WidthPanel", false);
    HeightPanel = readOnlyField(GroupBox1, "HeightPanel", false);
    PagesPanel = readOnlyField(GroupBox1, "PagesPanel", true);
    auto* fields = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(WidthLabel), static_cast<QWidget*>(WidthPanel),
                       static_cast<QWidget*>(HeightLabel), static_cast<QWidget*>(HeightPanel),
                       static_cast<QWidget*>(PagesLabel), static_cast<QWidget*>(PagesPanel)})
        fields->addWidget(w);
    fields->addStretch();
    auto* group = new QHBoxLayout(GroupBox1);
    group->addWidget(TrackBar1);
    group->addLayout(fields);

    ProgressBar1 = new QProgressBar(panel());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    // Enter presses the print button; abort and help are left to the dialog's default handling.
    PrintBitBtn = addButton("PrintBitBtn", EnterKey::Presses);
    AbortBitBtn = addButton("AbortBitBtn", EnterKey::LeftToDefault);
    HelpBitBtn = addButton("HelpBitBtn", EnterKey::LeftToDefault);

    auto* middle = new QHBoxLayout;
    middle->addWidget(ViewLEADImage, 0, Qt::AlignTop);
    middle->addWidget(GroupBox1);
    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addLayout(middle);
    content->addWidget(ProgressBar1);
    // buttonRow builds the print and abort pair; help is then inserted at index 0, so it sits
    // before them.
    auto* buttons = buttonRow({PrintBitBtn, AbortBitBtn});
    buttons->insertWidget(0, HelpBitBtn);
    content->addLayout(buttons);
    setTabOrder(TrackBar1, PrintBitBtn);
    setTabOrder(PrintBitBtn, AbortBitBtn);
    setTabOrder(AbortBitBtn, HelpBitBtn);

    // The picture fitted into the preview, placed at the top left.
    const QImage display = picture_.toDisplayImage();
    // For a 4000 x 3000 picture the fitted image is 640 x 480 and scale_ = 640 / 4000 = 0.16; a
    // 3000 x 4000 picture fits as 360 x 480 with scale_ = 0.12. The max(1, …) keeps a zero-width
    // picture from dividing by zero.
    fitted_ = display.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scale_ = double(fitted_.width()) / std::max(1, picture_.width());

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(PrintBitBtn, &QPushButton::clicked, this, [this] { PrintBitBtnClick(); });
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBitBtn, &QPushButton::clicked, this, [this] {
        if (help_)
            help_();
    });
    finishBuilding();
    // setValue emits valueChanged only when the value actually changes, so the explicit call below
    // fills the fields and the preview even when the start value equals the current one.
    TrackBar1->setValue(posterSliderStart(inch_));
    TrackBar1Change();
}

QString TStarschnittForm::ownTitle() const
{
    return tr("Starschnitt / Poster drucken");
}

void TStarschnittForm::retranslateUi()
{
    HeadingLabel->setText(tr("Starschnitt / Poster drucken"));
    GroupBox1->setTitle(tr("Größe"));
    WidthLabel->setText(inch_ ? tr("Breite in Inch") : tr("Breite in cm"));
    HeightLabel->setText(inch_ ? tr("Höhe in Inch") : tr("Höhe in cm"));
    PagesLabel->setText(tr("Anzahl Seiten"));
    PrintBitBtn->setText(tr("Drucken"));
    AbortBitBtn->setText(tr("Abbrechen"));
    HelpBitBtn->setText(tr("Hilfe"));
}

void TStarschnittForm::prepareShowing()
{
    // The same check decides both the visible controls and the message below.
    const bool enough = posterPictureLargeEnough(picture_.size());
    for (QWidget* w : {static_cast<QWidget*>(PrintBitBtn), static_cast<QWidget*>(GroupBox1),
                       static_cast<QWidget*>(ViewLEADImage)}) {
        w->setEnabled(enough);
        w->setVisible(enough);
    }
    if (!enough) {
        AbortBitBtn->setDefault(true);
        AbortBitBtn->setFocus();
        widgets::DialogService::instance().information(
            this, windowTitle(),
            tr("Das Bild ist  zu klein! Bitte wählen Sie ein Bild, welches mindestens 640 x 480 Pixel groß ist", "IDS_0"));
        return;
    }
    TrackBar1->setFocus();
}

void TStarschnittForm::TrackBar1Change()
{
    // Replans from the picture size and the current slider value; the fields show the plan in the
    // chosen unit.
    plan_ = planPoster(picture_.size(), TrackBar1->value(), inch_);
    WidthPanel->setText(QString::number(plan_.shownWidth(inch_)));
    HeightPanel->setText(QString::number(plan_.shownHeight(inch_)));
    PagesPanel->setText(QString::number(plan_.pages()));

    // cell is the size of one page measured in preview pixels.
    const QSizeF cell = previewCellSize(picture_.size(), plan_, scale_, inch_);
    // A fresh image on every change clears the old lines, and the window colour fills the area the
    // fitted picture leaves uncovered.
    preview_ = QImage(kPreviewSize, QImage::Format_RGB32);
    preview_.fill(palette().color(QPalette::Window));
    QPainter painter(&preview_);
    painter.drawImage(0, 0, fitted_);
    painter.setPen(QPen(Qt::yellow, 3));
    // Lines fall at i × cell for i = 1 … pagesAcross, closing each column on its right edge; with
    // a cell 160 wide and 3 pages across they land at x = 160, 320 and 480, and QPainter clips any
    // line past 640.
    for (int i = 1; i <= plan_.pagesAcross; ++i) {
        const int x = int(std::lround(i * cell.width()));
        painter.drawLine(x, 0, x, kPreviewSize.height());
    }
    for (int j = 1; j <= plan_.pagesDown; ++j) {
        const int y = int(std::lround(j * cell.height()));
        painter.drawLine(0, y, kPreviewSize.width(), y);
    }
    painter.end();
    ViewLEADImage->setPixmap(QPixmap::fromImage(preview_));
}

void TStarschnittForm::PrintBitBtnClick()
{
    // Leaves at once when prepareShowing disabled the button for a picture that is too small.
    if (!PrintBitBtn->isEnabled())
        return;
    widgets::WaitCursor wait;
    // While the tiles are written, the preview shows the picture without its page lines.
    ViewLEADImage->setPixmap(QPixmap::fromImage(fitted_));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        // The callback repaints the bar but skips user input, so clicks and keys wait until
        // writing ends; tiles_ keeps the result for after acceptance.
        tiles_ = writePosterTiles(picture_, plan_, inch_, posterFolder_, true, [this](int percent) {
            ProgressBar1->setValue(percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const imaging::ImagingError& error) {
        // On failure the window stays open: the bar is hidden, the error is shown and the page
        // lines are redrawn.
        ProgressBar1->hide();
        widgets::DialogService::instance().warning(this, windowTitle(), QString::fromStdString(error.what()));
        TrackBar1Change();
        return;
    }
    // The dialog is accepted only after every tile was written.
    accept();
}

} // namespace print
