/*
 * Runs the calendar-printing window: a grid of pictures that the user ticks and orders, beside the
 * layout, year, font, colour and paper choices. rows_ is the model, and every tick or move edits
 * rows_, reassigns the months and rebuilds the grid from it through fillGrid. While fillGrid runs,
 * filling_ keeps the rebuild's own cellChanged signals out of gridChanged. settings_ starts from
 * the saved settings, and takeChoices copies the widgets back into it before printing and on
 * closing. Printing writes the month files into the work folder, builds the report and either
 * previews it or exports a PDF, then deletes the print copies and the month files; done saves the
 * settings and the rows on every close.
 */
#include "calendar/fKalenderModulForm.h"

#include "calendar/CalendarPrint.h"
#include "calendar/MonthFile.h"
#include "imaging/Picture.h"
#include "print/PrintLayouts.h"
#include "print/PrintRecords.h"
#include "print/ReportPainter.h"
#include "print/ui/ReportPreview.h"
#include "widgets/ui/ColourButton.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

namespace calendar {
namespace {

// The column order must match the header labels set in retranslateUi; PathColumn is hidden and
// holds the thumbnail path.
enum Column { ThumbColumn = 0, TickColumn = 1, PathColumn = 2, MonthColumn = 3, NameColumn = 4, OrientationColumn = 5 };

// Creates a widget as a child of `parent`, so Qt deletes it together with the parent, and gives it
// the object name.
template <typename W>
W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = named<QPushButton>(parent, name);
    // Without autoDefault, a focused button does not take the Enter key in the dialog.
    b->setAutoDefault(false);
    return b;
}

// Reads only the image header to get the size, judging the format by content rather than by
// extension and ignoring the EXIF orientation, so the size is the stored one; an unreadable file
// gives an invalid QSize.
QSize pictureSize(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    return reader.size();
}

Qt::Alignment alignmentOf(LabelAlign align)
{
    switch (align) {
    case LabelAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case LabelAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    // Left breaks out of the switch and ends in the left alignment below.
    case LabelAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// language_ is computed from context_ after context_ was moved in, so context_ must be declared
// before language_ in the class for the member initialisers to run in that order.
TKalenderModulForm::TKalenderModulForm(const widgets::ToolLook& look, CalendarContext context,
                                       print::OutputChoice& lastOutput, print::PrintModuleDesktop desktop,
                                       QWidget* parent)
    : ToolWindowShell(look, parent), context_(std::move(context)), lastOutput_(lastOutput),
      desktop_(std::move(desktop)), language_(calendarLanguageFromIndex(context_.languageIndex))
{
    setObjectName(QStringLiteral("KalenderModulForm"));
    // Settings and rows are loaded before any widget is built, because the builders read settings_
    // and fillGrid reads rows_.
    settings_ = readCalendarSettings(context_.userDataFolder);
    rows_ = loadCalendarRows(context_.moduleLines, context_.userDataFolder, language_);
    for (CalendarRow& row : rows_) {
        // Orientation comes from the working copy in the work folder when its size can be read,
        // else from the thumbnail; for example, no working copy and a 160 x 120 thumbnail make the
        // row landscape.
        QSize size = pictureSize(QDir(context_.workTempFolder).filePath(print::workingFileNameForDisplay(row.displayName)));
        if (!size.isValid())
            size = pictureSize(row.thumbnail);
        row.landscape = isLandscape(size);
    }

    HeadingLabel = addHeading("HeadingLabel", 1.3);
    // Six columns, one for each Column value.
    PictureGrid = new QTableWidget(0, 6, panel());
    PictureGrid->setObjectName(QStringLiteral("PictureGrid"));
    PictureGrid->setColumnHidden(PathColumn, true);
    PictureGrid->setColumnWidth(ThumbColumn, 75);
    PictureGrid->setColumnWidth(TickColumn, 28);
    PictureGrid->setColumnWidth(MonthColumn, 110);
    PictureGrid->setColumnWidth(OrientationColumn, 40);
    PictureGrid->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    PictureGrid->verticalHeader()->hide();
    PictureGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PictureGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The 70 x 56 icon size matches the thumbnails scaled in fillGrid, and the row height of 60
    // set there leaves room for them.
    PictureGrid->setIconSize(QSize(70, 56));
    PictureGrid->setMinimumSize(440, 420);
    UpBtn = button(panel(), "UpBtn");
    DownBtn = button(panel(), "DownBtn");
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addWidget(UpBtn);
    gridButtons->addWidget(DownBtn);
    gridButtons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(PictureGrid);
    left->addLayout(gridButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(buildLayoutGroup());
    right->addWidget(buildFontGroups());
    right->addStretch();

    PrintBitBtn = addButton("PrintBitBtn", EnterKey::Presses);
    CloseBitBtn = addButton("CloseBitBtn", EnterKey::LeftToDefault);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right);
    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addLayout(middle);
    content->addLayout(buttonRow({PrintBitBtn, CloseBitBtn}));

    connect(UpBtn, &QPushButton::clicked, this, [this] { moveSelected(true); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { moveSelected(false); });
    // cellChanged also fires for changes made by fillGrid itself; gridChanged relies on filling_
    // to skip those.
    connect(PictureGrid, &QTableWidget::cellChanged, this, &TKalenderModulForm::gridChanged);
    connect(PrintBitBtn, &QPushButton::clicked, this, [this] { printCalendar(); });
    // Close goes through reject, which ends in done(), so closing this way also saves.
    connect(CloseBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    fillGrid();
    finishBuilding();
    // setTabOrder needs every listed widget to exist, so it comes after both builders.
    setTabOrder(PictureGrid, UpBtn);
    setTabOrder(UpBtn, DownBtn);
    setTabOrder(DownBtn, LayoutSpin);
    setTabOrder(LayoutSpin, YearSpin);
}

QWidget* TKalenderModulForm::buildLayoutGroup()
{
    LayoutGroup = named<QGroupBox>(panel(), "LayoutGroup");
    LayoutSpin = named<QSpinBox>(LayoutGroup, "LayoutSpin");
    // one step beyond either end so that stepping wraps (30 -> 1, 1 -> 30)
    LayoutSpin->setRange(0, kLayoutCount + 1);
    // setValue runs before valueChanged is connected, so the first layout is drawn by the explicit
    // showLayout call at the end instead.
    LayoutSpin->setValue(wrapLayoutNumber(settings_.layout));
    PreviewImage = named<QLabel>(LayoutGroup, "PreviewImage");
    PreviewImage->setFixedSize(260, 270); // the previews are 180 (portrait) or 260 (landscape) wide
    PreviewImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PreviewImage->setCursor(Qt::PointingHandCursor);
    // Clicks on the preview reach eventFilter, which steps to the next layout.
    PreviewImage->installEventFilter(this);
    // Both labels are children of the preview, so the layout's coordinates place them on the
    // picture. The shadow label is created first and so stays beneath the text label.
    PreviewShadowLabel = named<QLabel>(PreviewImage, "PreviewShadowLabel");
    PreviewLabel = named<QLabel>(PreviewImage, "PreviewLabel");
    TipLabel = named<QLabel>(LayoutGroup, "TipLabel");
    TipLabel->setWordWrap(true);
    TipLabel->setMaximumWidth(300);
    YearLabel = named<QLabel>(LayoutGroup, "YearLabel");
    YearSpin = named<QSpinBox>(LayoutGroup, "YearSpin");
    // Any year from 1 to 9999 can be picked.
    YearSpin->setRange(1, 9999);
    YearSpin->setValue(settings_.year);
    YearLabel->setBuddy(YearSpin);

    auto* layout = new QGridLayout(LayoutGroup);
    layout->addWidget(LayoutSpin, 0, 0);
    layout->addWidget(YearLabel, 0, 1, Qt::AlignRight);
    layout->addWidget(YearSpin, 0, 2);
    layout->addWidget(PreviewImage, 1, 0, 1, 3);
    layout->addWidget(TipLabel, 2, 0, 1, 3);
    connect(LayoutSpin, &QSpinBox::valueChanged, this, &TKalenderModulForm::layoutChanged);
    showLayout();
    return LayoutGroup;
}

QWidget* TKalenderModulForm::buildFontGroups()
{
    auto* box = new QWidget(panel());
    MonthGroup = named<QGroupBox>(box, "MonthGroup");
    MonthFontCombo = named<QFontComboBox>(MonthGroup, "MonthFontCombo");
    MonthFontCombo->setCurrentFont(QFont(settings_.monthFont));
    MonthSizeCombo = named<QComboBox>(MonthGroup, "MonthSizeCombo");
    MonthSizeCombo->addItems(monthFontSizes());
    // The index was clamped by readCalendarSettings, so it is valid for the list just added; the
    // same holds for the day font below.
    MonthSizeCombo->setCurrentIndex(settings_.monthSizeIndex);
    MonthBoldCheck = named<QCheckBox>(MonthGroup, "MonthBoldCheck");
    MonthBoldCheck->setChecked(settings_.monthBold);
    MonthItalicCheck = named<QCheckBox>(MonthGroup, "MonthItalicCheck");
    MonthItalicCheck->setChecked(settings_.monthItalic);
    MonthColourBtn = button(MonthGroup, "MonthColourBtn");
    ShadowCheck = named<QCheckBox>(MonthGroup, "ShadowCheck");
    ShadowCheck->setChecked(settings_.monthShadow);
    ShadowColourBtn = button(MonthGroup, "ShadowColourBtn");
    auto* month = new QGridLayout(MonthGroup);
    month->addWidget(MonthFontCombo, 0, 0, 1, 2);
    month->addWidget(MonthSizeCombo, 0, 2);
    month->addWidget(MonthBoldCheck, 1, 0);
    month->addWidget(MonthItalicCheck, 1, 1);
    month->addWidget(MonthColourBtn, 1, 2);
    month->addWidget(ShadowCheck, 2, 0, 1, 2);
    month->addWidget(ShadowColourBtn, 2, 2);

    DayGroup = named<QGroupBox>(box, "DayGroup");
    DayFontCombo = named<QComboBox>(DayGroup, "DayFontCombo");
    DayFontCombo->addItems(dayFontNames());
    DayFontCombo->setCurrentIndex(settings_.dayFont);
    DayBoldCheck = named<QCheckBox>(DayGroup, "DayBoldCheck");
    DayBoldCheck->setChecked(settings_.dayBold);
    DayItalicCheck = named<QCheckBox>(DayGroup, "DayItalicCheck");
    DayItalicCheck->setChecked(settings_.dayItalic);
    WeekdayColourBtn = button(DayGroup, "WeekdayColourBtn");
    SundayColourBtn = button(DayGroup, "SundayColourBtn");
    BackgroundColourBtn = button(DayGroup, "BackgroundColourBtn");
    auto* day = new QGridLayout(DayGroup);
    day->addWidget(DayFontCombo, 0, 0, 1, 2);
    day->addWidget(DayBoldCheck, 1, 0);
    day->addWidget(DayItalicCheck, 1, 1);
    day->addWidget(WeekdayColourBtn, 2, 0, 1, 2);
    day->addWidget(SundayColourBtn, 3, 0, 1, 2);
    day->addWidget(BackgroundColourBtn, 4, 0, 1, 2);

    PageGroup = named<QGroupBox>(box, "PageGroup");
    A4Radio = named<QRadioButton>(PageGroup, "A4Radio");
    LetterRadio = named<QRadioButton>(PageGroup, "LetterRadio");
    (context_.inchMode ? LetterRadio : A4Radio)->setChecked(true);
    auto* pages = new QHBoxLayout(PageGroup);
    pages->addWidget(A4Radio);
    pages->addWidget(LetterRadio);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MonthGroup);
    layout->addWidget(DayGroup);
    layout->addWidget(PageGroup);

    // Each button is paired with the settings_ field it shows. takeChoices reads no colour, so in
    // this file these buttons are the only way the colour fields change.
    const std::pair<QPushButton*, QColor*> colours[] = {
        {MonthColourBtn, &settings_.monthColour},     {ShadowColourBtn, &settings_.shadowColour},
        {WeekdayColourBtn, &settings_.weekdayColour}, {SundayColourBtn, &settings_.sundayColour},
        {BackgroundColourBtn, &settings_.background}};
    for (const auto& [b, colour] : colours) {
        widgets::showColourOnButton(b, *colour);
        connect(b, &QPushButton::clicked, this,
                [this, b, colour] { widgets::pickColourForButton(this, windowTitle(), b, *colour); });
    }
    connect(ShadowCheck, &QCheckBox::toggled, ShadowColourBtn, &QWidget::setEnabled);
    // toggled fires only on a change, so the initial enabled state is set here by hand.
    ShadowColourBtn->setEnabled(ShadowCheck->isChecked());
    return box;
}

QString TKalenderModulForm::ownTitle() const
{
    return tr("Kalender drucken");
}

void TKalenderModulForm::retranslateUi()
{
    HeadingLabel->setText(tr("Kalender drucken"));
    PictureGrid->setHorizontalHeaderLabels(
        {tr("Bild"), QString(), QString(), tr("Monat"), tr("Dateiname"), tr("Format")});
    UpBtn->setText(tr("Bild nach oben verschieben"));
    DownBtn->setText(tr("Bild nach unten verschieben"));
    LayoutGroup->setTitle(tr("Kalender-Layout"));
    LayoutSpin->setToolTip(tr("Klicken Sie auf das Vorschaubild, um das nächste Layout zu sehen."));
    PreviewImage->setToolTip(LayoutSpin->toolTip());
    YearLabel->setText(tr("&Jahr"));
    MonthGroup->setTitle(tr("Schrift der Monatsnamen"));
    MonthBoldCheck->setText(tr("Fett"));
    MonthItalicCheck->setText(tr("Kursiv"));
    MonthColourBtn->setToolTip(tr("Farbe der Monatsnamen"));
    ShadowCheck->setText(tr("Schatten"));
    ShadowColourBtn->setToolTip(tr("Farbe des Schattens"));
    DayGroup->setTitle(tr("Schrift der Tage"));
    DayBoldCheck->setText(tr("Fett"));
    DayItalicCheck->setText(tr("Kursiv"));
    WeekdayColourBtn->setToolTip(tr("Farbe der Wochentage"));
    SundayColourBtn->setToolTip(tr("Farbe der Sonntage"));
    BackgroundColourBtn->setToolTip(tr("Hintergrundfarbe der Tage"));
    PageGroup->setTitle(tr("Papierformat"));
    A4Radio->setText(tr("A4"));
    LetterRadio->setText(tr("US Letter"));
    PrintBitBtn->setText(tr("Vorschau / Drucken"));
    CloseBitBtn->setText(tr("Schließen"));
    // Redrawn so that the tip text follows the new language.
    showLayout();
}

void TKalenderModulForm::prepareShowing()
{
    PictureGrid->setFocus();
}


void TKalenderModulForm::layoutChanged(int value)
{
    // The spin allows 0 and kLayoutCount + 1, so stepping past either end lands here: 31 becomes 1
    // and 0 becomes 30.
    const int wrapped = wrapLayoutNumber(value);
    if (wrapped != value) {
        LayoutSpin->setValue(wrapped); // comes back here with the wrapped number
        return;
    }
    showLayout();
}

void TKalenderModulForm::showLayout()
{
    const int number = LayoutSpin->value();
    CalendarLayout layout;
    // The layout's .ini places the sample text over the layout's .jpg preview picture.
    readCalendarLayout(calendarLayoutPath(context_.programFolder, number, QStringLiteral(".ini")),
                       designOfLayout(number), &layout);
    const QPixmap preview(calendarLayoutPath(context_.programFolder, number, QStringLiteral(".jpg")));
    PreviewImage->setPixmap(preview);

    // The sample text uses the first month name and the next year, not the year chosen in
    // YearSpin. Its trailing space is kept for left or right alignment and dropped when the text
    // is centred.
    QString text = monthNames(calendarLanguageFromIndex(context_.languageIndex)).front() + QLatin1Char(' ')
        + QString::number(QDate::currentDate().year() + 1) + QLatin1Char(' ');
    if (layout.imageAlign == LabelAlign::Center)
        text = text.trimmed();
    QFont font = PreviewLabel->font();
    // A font size of 0 or less keeps the label's own point size.
    if (layout.imageFontSize > 0)
        font.setPointSize(layout.imageFontSize);
    // imageBlack picks black text over a white shadow; otherwise the text is white over black.
    const QColor front = layout.imageBlack ? Qt::black : Qt::white;
    const QColor back = layout.imageBlack ? Qt::white : Qt::black;
    const int height = QFontMetrics(font).height();
    for (QLabel* label : {PreviewShadowLabel, PreviewLabel}) {
        const bool shadow = label == PreviewShadowLabel;
        label->setFont(font);
        label->setText(text);
        label->setAlignment(alignmentOf(layout.imageAlign));
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg((shadow ? back : front).name()));
        // The shadow is offset one pixel right and down, and each label is one line of the chosen
        // font tall.
        label->setGeometry(layout.imageLeft + (shadow ? 1 : 0), layout.imageTop + (shadow ? 1 : 0), layout.imageWidth, height);
        // With no preview picture, both labels are hidden.
        label->setVisible(!preview.isNull());
    }

    const bool portrait = layoutWantsPortrait(number);
    TipLabel->setText((portrait ? tr("Optimal für diesen Kalender sind Bilder im Hochformat! Bitte wählen Sie 12 Hochformat Bilder aus!")
                                : tr("Optimal für diesen Kalender sind Bilder im Querformat! Bitte wählen Sie 12 Querformat Bilder aus!"))
                      + QLatin1Char('\n')
                      + (portrait ? tr("Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Hochformat zu!")
                                  : tr("Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Querformat zu!"))
                      + QLatin1Char('\n')
                      + tr("Möchten Sie Schriften und Effekte in den Kalenderbildern, so bearbeiten Sie Ihre Bilder vorher dementsprechend!"));
}

bool TKalenderModulForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PreviewImage && event->type() == QEvent::MouseButtonRelease) {
        // Release, not press, advances the layout. valueChanged then redraws through
        // layoutChanged, and returning true keeps the click from the label.
        LayoutSpin->setValue(wrapLayoutNumber(LayoutSpin->value() + 1));
        return true;
    }
    return ToolWindowShell::eventFilter(watched, event);
}

void TKalenderModulForm::fillGrid()
{
    // filling_ stays true across the rebuild, so the cellChanged signals raised by setItem and
    // setCheckState are ignored by gridChanged.
    filling_ = true;
    // The current row is saved and restored, because setItem replaces every item.
    const int current = PictureGrid->currentRow();
    PictureGrid->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const CalendarRow& row = rows_[std::size_t(r)];
        const auto readOnly = [](const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return item;
        };
        QTableWidgetItem* thumb = readOnly(QString());
        // The whole thumbnail is decoded on every rebuild and then scaled into 70 x 56, keeping
        // its aspect ratio; a null image leaves the cell without an icon.
        QImageReader reader(row.thumbnail);
        reader.setAutoTransform(false);
        const QImage image = reader.read();
        if (!image.isNull())
            thumb->setIcon(QIcon(QPixmap::fromImage(image.scaled(70, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
        PictureGrid->setItem(r, ThumbColumn, thumb);
        auto* tick = new QTableWidgetItem;
        // Only the tick cell is user-checkable; every other cell is made read-only by readOnly.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(row.ticked ? Qt::Checked : Qt::Unchecked);
        PictureGrid->setItem(r, TickColumn, tick);
        PictureGrid->setItem(r, PathColumn, readOnly(row.thumbnail));
        PictureGrid->setItem(r, MonthColumn, readOnly(row.month));
        PictureGrid->setItem(r, NameColumn, readOnly(row.displayName));
        PictureGrid->setItem(r, OrientationColumn, readOnly(orientationText(row)));
        PictureGrid->setRowHeight(r, 60);
    }
    // The saved row is restored only while it is still an index of rows_.
    if (current >= 0 && current < int(rows_.size()))
        PictureGrid->setCurrentCell(current, NameColumn);
    filling_ = false;
}

void TKalenderModulForm::gridChanged(int row, int column)
{
    // Only the tick column counts, and only outside a rebuild.
    if (filling_ || column != TickColumn || row < 0 || row >= int(rows_.size()))
        return;
    rows_[std::size_t(row)].ticked = PictureGrid->item(row, column)->checkState() == Qt::Checked;
    // Months follow grid order, so one tick can change other rows. With rows 5 to 16 ticked,
    // ticking row 3 makes it January and unticks row 16, which is now the thirteenth.
    assignMonths(rows_, language_);
    // refilling from inside the grid's own signal would delete the item being changed
    QTimer::singleShot(0, this, [this] { fillGrid(); });
}

void TKalenderModulForm::moveSelected(bool up)
{
    const int row = PictureGrid->currentRow();
    // Both a current row and a selection are needed; a current cell without a selection also gets
    // the hint.
    if (row < 0 || PictureGrid->selectedItems().isEmpty()) {
        widgets::DialogService::instance().information(this, windowTitle(),
                                                       tr("Bitte zuerst ein Bild zum Verschieben auswählen!"));
        return;
    }
    // moveCalendarRow wraps at the ends, so moving the first row up puts it last.
    const int target = moveCalendarRow(rows_, row, up);
    // Months are reassigned because they follow grid order.
    assignMonths(rows_, language_);
    fillGrid();
    PictureGrid->setCurrentCell(target, NameColumn);
}

void TKalenderModulForm::takeChoices()
{
    // Copies every choice held by a widget into settings_. Colours are handled by their buttons,
    // and the paper format is read directly at print time.
    settings_.layout = LayoutSpin->value();
    settings_.year = YearSpin->value();
    settings_.dayFont = DayFontCombo->currentIndex();
    settings_.dayBold = DayBoldCheck->isChecked();
    settings_.dayItalic = DayItalicCheck->isChecked();
    settings_.monthFont = MonthFontCombo->currentFont().family();
    settings_.monthSizeIndex = MonthSizeCombo->currentIndex();
    settings_.monthBold = MonthBoldCheck->isChecked();
    settings_.monthItalic = MonthItalicCheck->isChecked();
    settings_.monthShadow = ShadowCheck->isChecked();
}

void TKalenderModulForm::printCalendar()
{
    auto& dialogs = widgets::DialogService::instance();
    const int ticked = tickedCount(rows_);
    if (ticked == 0) {
        dialogs.information(this, windowTitle(), tr("Bitte markieren Sie zuerst Bilder!"));
        return;
    }
    takeChoices();
    const int number = settings_.layout;
    // An orientation mismatch only informs the user; printing goes on.
    if (orientationMismatch(rows_, number))
        dialogs.information(this, windowTitle(),
                            layoutWantsPortrait(number) ? tr("Bitte verwenden Sie nur Bilder im Hochformat!")
                                                        : tr("Bitte verwenden Sie nur Bilder im Querformat!"));
    // With fewer than 12 ticked rows the user must agree to go on; declining stops before anything
    // is written.
    if (ticked < kCalendarMonths
        && !dialogs.ask(this, windowTitle(),
                        tr("Sie haben weniger als 12 Bilder ausgewählt! Möchten Sie trotzdem fortfahren?")))
        return;

    // lastOutput_ refers to a choice owned by the caller, so the pick carries over to the next
    // printing window.
    lastOutput_ = print::runSelectOutput(this, look(), lastOutput_);
    if (lastOutput_ == print::OutputChoice::None)
        return;
    QString pdf;
    // ExportPdf asks where to save the file; cancelling ends printing here.
    if (lastOutput_ == print::OutputChoice::ExportPdf) {
        widgets::SaveFileRequest request;
        request.title = windowTitle();
        request.startFolder = context_.openFolder;
        request.proposedName = QStringLiteral("Korvani-Kalender.pdf");
        request.nameFilters = {QStringLiteral("PDF (*.pdf)")};
        request.defaultSuffix = QStringLiteral("pdf");
        const auto target = dialogs.saveFile(this, request);
        if (!target)
            return;
        pdf = target->path;
    } else if (lastOutput_ == print::OutputChoice::Pdf) {
        // The plain Pdf choice uses a file in the work folder named by the time: 14:03:07.250
        // becomes "140307250.pdf".
        QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
        time.remove(QLatin1Char('.')).remove(QLatin1Char(':'));
        pdf = QDir(context_.workTempFolder).filePath(time + QStringLiteral(".pdf"));
    }
    // The user is warned only when a viewer query exists and returns empty; printing still goes
    // on.
    if (!pdf.isEmpty() && desktop_.pdfViewer && desktop_.pdfViewer().isEmpty())
        dialogs.information(this, windowTitle(),
                            tr("Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!"));

    const PageDesign design = designOfLayout(number);
    CalendarJob job;
    job.inch = LetterRadio->isChecked();
    job.workFolder = context_.workTempFolder;
    job.style = styleFromSettings(settings_, design, language_);
    const QString layoutFile = calendarLayoutPath(context_.programFolder, number, QStringLiteral(".ini"));
    // A missing layout file is reported, but printing continues regardless.
    if (!readCalendarLayout(layoutFile, design, &job.layout))
        dialogs.warning(this, windowTitle(), QStringLiteral("File not found: ") + layoutFile);

    QString error;
    try {
        print::ReportDocument document;
        {
            widgets::WaitCursor wait;
            // A write failure is turned into an exception, so the single catch below reports it
            // and the cleanup after it still runs.
            if (!writeMonthFiles(context_.workTempFolder, settings_.year, language_, &error))
                throw std::runtime_error(error.toStdString());
            // The month files are written first because the pages are filled from them; the wait
            // cursor's scope ends before any dialog appears.
            document = buildCalendarDocument(job, calendarPicturePaths(rows_, context_.workTempFolder));
        }
        if (pdf.isEmpty()) {
            print::showReportPreview(this, document, windowTitle());
        } else {
            bool written = false;
            {
                widgets::WaitCursor wait;
                written = print::exportReportPdf(document, pdf, &error);
            }
            if (!written) {
                dialogs.warning(this, windowTitle(), error);
            } else {
                // lastPdf_ is set only for a PDF that was actually written.
                lastPdf_ = pdf;
                // A missing open callback counts as a failure to open the file.
                if (!desktop_.open || !desktop_.open(pdf))
                    dialogs.warning(this, windowTitle(), QStringLiteral("Unable to start PDF on your system."));
            }
        }
    } catch (const std::exception& failure) {
        dialogs.warning(this, windowTitle(), QString::fromStdString(failure.what()));
    }
    // Cleanup runs after success and after any caught failure, removing the working print copies
    // and the month files.
    print::deletePrintCopies(context_.workTempFolder);
    deleteMonthFiles(context_.workTempFolder);
}

void TKalenderModulForm::done(int result)
{
    // done runs on every close, including reject, so the choices are saved even when the window
    // closes without printing.
    takeChoices();
    QString error;
    bool written = writeCalendarSettings(context_.userDataFolder, settings_, &error);
    QString rowsError;
    // The rows file is written even if the settings failed; when both fail, the rows error is the
    // one shown.
    if (!writeCalendarRows(context_.userDataFolder, rows_, &rowsError)) {
        written = false;
        error = rowsError;
    }
    if (!written)
        widgets::DialogService::instance().warning(this, windowTitle(), error);
    // The window closes whatever the outcome of saving.
    ToolWindowShell::done(result);
}

} // namespace calendar
