/*
 * The print module's dialog shows the handed-over pictures in a grid, where they can be ticked,
 * reordered and given texts. Depending on the mode fixed at construction, it then prints them,
 * lays them out as an album or hands them to a mail program. rows_ is the one source of truth:
 * fillGrid rebuilds the table from it, and gridChanged writes ticks and texts back, with filling_
 * keeping rebuilds from echoing. The panels start from the settings files, and done() writes them
 * back on every close. Printing builds a PrintJob from the controls, asks for an output and builds
 * the document while a timer mirrors progress from the work folder.
 */
#include "print/fPrintModul.h"

#include "app/TextHelpers.h"
#include "imaging/Picture.h"
#include "print/MailHandOver.h"
#include "print/MailPreparation.h"
#include "print/PrintFormats.h"
#include "print/PrintLayouts.h"
#include "print/ReportPainter.h"
#include "print/ui/ReportPreview.h"
#include "widgets/ui/ColourButton.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QSlider>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace print {
namespace {

// The grid's column order. PathColumn is always hidden, and TextColumn shows only when texts are
// allowed.
enum Column { ThumbColumn = 0, TickColumn = 1, PathColumn = 2, TextColumn = 3, NameColumn = 4 };

QRadioButton* radio(QWidget* parent, const QString& name)
{
    auto* r = new QRadioButton(parent);
    r->setObjectName(name);
    return r;
}

QCheckBox* check(QWidget* parent, const char* name)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Turning off auto-default keeps Enter from pressing one of these buttons just because it has
// focus.
QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QSlider* sizeSlider(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(minimum, maximum);
    return s;
}

// Converts an album font size in points to report pixels. The result is never bold; the caller
// sets bold for the title itself.
ReportFont reportFont(const AlbumFont& font)
{
    return {font.name, pointsToReportPixels(font.size), false, font.colour};
}

} // namespace

TPrintModulForm::TPrintModulForm(const widgets::ToolLook& look, PrintModuleContext context, OutputChoice& lastOutput,
                                 PrintModuleDesktop desktop, QWidget* parent)
    : ToolWindowShell(look, parent), context_(std::move(context)), lastOutput_(lastOutput), desktop_(std::move(desktop))
{
    setObjectName(QStringLiteral("PrintModulForm"));
    // Both settings files are read before any panel is built, because each panel initialises its
    // controls from settings_ and album_.
    settings_ = readPrintModuleSettings(context_.userDataFolder);
    album_ = readPhotoAlbumSettings(context_.userDataFolder);
    // The rows are built from the module's lines with the stored album texts passed in. From here
    // on, rows_ is what the grid, printing and mailing all work from.
    rows_ = rowsFromModuleLines(context_.moduleLines, context_.workTempFolder, readAlbumTexts(context_.userDataFolder));
    // Runs on every opening, before any mail is prepared.
    clearMailFolder(QDir(context_.userDataFolder).filePath(QLatin1String(kMailFolderName)));

    HeadingLabel = addHeading("HeadingLabel", 1.3);
    GalleryNextGrid = new QTableWidget(0, 5, panel());
    GalleryNextGrid->setObjectName(QStringLiteral("GalleryNextGrid"));
    GalleryNextGrid->setColumnHidden(PathColumn, true);
    GalleryNextGrid->setColumnHidden(TextColumn, !context_.textsAllowed);
    GalleryNextGrid->setColumnWidth(ThumbColumn, 75);
    GalleryNextGrid->setColumnWidth(TickColumn, 28);
    GalleryNextGrid->setColumnWidth(TextColumn, 200);
    GalleryNextGrid->horizontalHeader()->setStretchLastSection(true);
    GalleryNextGrid->verticalHeader()->hide();
    GalleryNextGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    GalleryNextGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    GalleryNextGrid->setIconSize(QSize(70, 56));
    GalleryNextGrid->setMinimumSize(440, 380);
    MarkAllBtn = button(panel(), "MarkAllBtn");
    UnmarkAllBtn = button(panel(), "UnmarkAllBtn");
    UpBtn = button(panel(), "UpBtn");
    DownBtn = button(panel(), "DownBtn");
    TextBtn = button(panel(), "TextBtn");
    TextBtn->setVisible(context_.textsAllowed);
    auto* gridButtons = new QHBoxLayout;
    for (QPushButton* b : {MarkAllBtn, UnmarkAllBtn, UpBtn, DownBtn, TextBtn})
        gridButtons->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addWidget(GalleryNextGrid);
    left->addLayout(gridButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(buildPrintPanel());
    right->addWidget(buildAlbumPanel());
    right->addWidget(buildMailPanel());
    right->addStretch();
    // Only the panel for the current mode is visible. The others still exist, and done() reads
    // their controls too.
    PrintPanel->setVisible(context_.mode == PrintModuleMode::Pictures);
    AlbumPanel->setVisible(context_.mode == PrintModuleMode::Album);
    MailPanel->setVisible(context_.mode == PrintModuleMode::Mail);

    ProgressBar1 = new QProgressBar(panel());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    PercentLabel = new QLabel(panel());
    PercentLabel->setObjectName(QStringLiteral("PercentLabel"));
    PercentLabel->hide();
    // This timer is started and stopped only around building a print document in printPictures.
    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(200);
    PrintBitBtn = addButton("PrintBitBtn", EnterKey::Presses);
    CloseBitBtn = addButton("CloseBitBtn", EnterKey::LeftToDefault);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right);
    auto* bottom = buttonRow({PrintBitBtn, CloseBitBtn});
    bottom->insertWidget(0, ProgressBar1, 1);
    bottom->insertWidget(1, PercentLabel);
    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addLayout(middle);
    content->addLayout(bottom);

    // Changes rows_ and rebuilds the grid rather than editing cells, so rows_ stays authoritative.
    connect(MarkAllBtn, &QPushButton::clicked, this, [this] {
        for (PrintModuleRow& row : rows_)
            row.ticked = true;
        fillGrid();
    });
    connect(UnmarkAllBtn, &QPushButton::clicked, this, [this] {
        for (PrintModuleRow& row : rows_)
            row.ticked = false;
        fillGrid();
    });
    connect(UpBtn, &QPushButton::clicked, this, [this] { moveSelected(true); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { moveSelected(false); });
    connect(TextBtn, &QPushButton::clicked, this, [this] {
        widgets::DialogService::instance().information(
            this, windowTitle(),
            tr("Klicken Sie auf ein Bild und anschließend in das Feld unter dem Wort \"Text\". Hier können Sie Text "
               "zum jeweiligen Bild eingeben!"));
    });
    // Every cell change arrives here, including those that fillGrid causes; gridChanged drops
    // those through filling_.
    connect(GalleryNextGrid, &QTableWidget::cellChanged, this, &TPrintModulForm::gridChanged);
    connect(PrintBitBtn, &QPushButton::clicked, this, [this] { PrintBitBtnClick(); });
    connect(CloseBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ProgressTimer, &QTimer::timeout, this, [this] { ProgressTimerTimer(); });

    fillGrid();
    finishBuilding();
}

QWidget* TPrintModulForm::buildPrintPanel()
{
    PrintPanel = new QGroupBox(panel());
    PrintPanel->setObjectName(QStringLiteral("PrintPanel"));
    ModeAllRadio = radio(PrintPanel, QStringLiteral("ModeAllRadio"));
    ModeThumbsRadio = radio(PrintPanel, QStringLiteral("ModeThumbsRadio"));
    ModeCardsRadio = radio(PrintPanel, QStringLiteral("ModeCardsRadio"));
    ModeAllRadio->setChecked(true);
    auto* modes = new QButtonGroup(PrintPanel);
    for (QRadioButton* r : {ModeAllRadio, ModeThumbsRadio, ModeCardsRadio})
        modes->addButton(r);

    FormatGroup = new QGroupBox(PrintPanel);
    FormatGroup->setObjectName(QStringLiteral("FormatGroup"));
    auto* formats = new QGridLayout(FormatGroup);
    int row = 0;
    // Adds one radio per list format in listFormats order. printPictures relies on FormatRadios[i]
    // matching the i-th format of the same call, and front() below needs at least one format.
    for (const PrintFormat& f : listFormats(context_.inchMode)) {
        QRadioButton* r = radio(FormatGroup, QStringLiteral("Format_%1").arg(QLatin1String(f.name)));
        r->setText(QString::fromUtf8(f.caption));
        FormatRadios.push_back(r);
        formats->addWidget(r, row++, 0, 1, 3);
    }
    FormatRadios.front()->setChecked(true);
    OtherSizeRadio = radio(FormatGroup, QStringLiteral("OtherSizeRadio"));
    OtherSizeEdit = new QLineEdit(FormatGroup);
    OtherSizeEdit->setObjectName(QStringLiteral("OtherSizeEdit"));
    OtherSizeEdit->setMaximumWidth(60);
    OtherSizeUnit = new QLabel(FormatGroup);
    formats->addWidget(OtherSizeRadio, row, 0);
    formats->addWidget(OtherSizeEdit, row, 1);
    formats->addWidget(OtherSizeUnit, row, 2);
    // Typing a width selects the other-size radio, so the typed value is the one used.
    connect(OtherSizeEdit, &QLineEdit::textEdited, this, [this] { OtherSizeRadio->setChecked(true); });

    CardGroup = new QGroupBox(PrintPanel);
    CardGroup->setObjectName(QStringLiteral("CardGroup"));
    auto* cardLayout = new QVBoxLayout(CardGroup);
    // Card radios follow cardFormats order, and printPictures relies on that index match.
    for (const CardFormat& f : cardFormats(context_.inchMode)) {
        QRadioButton* r = radio(CardGroup, QStringLiteral("Card_%1").arg(QLatin1String(f.name)));
        r->setText(QString::fromUtf8(f.caption));
        CardRadios.push_back(r);
        cardLayout->addWidget(r);
    }
    CardRadios.front()->setChecked(true);

    TextGroup = new QGroupBox(PrintPanel);
    TextGroup->setObjectName(QStringLiteral("TextGroup"));
    CenterCheck = check(TextGroup, "CenterCheck");
    FileNameCheck = check(TextGroup, "FileNameCheck");
    TextCheck = check(TextGroup, "TextCheck");
    FooterCheck = check(TextGroup, "FooterCheck");
    CenterCheck->setChecked(settings_.centreImages);
    FileNameCheck->setChecked(settings_.printFileNames);
    TextCheck->setChecked(settings_.printTexts);
    FooterCheck->setChecked(settings_.printFooter);
    // updatePrintChoices below overrides this visibility according to the selected mode.
    TextCheck->setVisible(context_.textsAllowed);
    auto* options = new QVBoxLayout(TextGroup);
    for (QCheckBox* c : {CenterCheck, FileNameCheck, TextCheck, FooterCheck})
        options->addWidget(c);

    auto* layout = new QVBoxLayout(PrintPanel);
    for (QRadioButton* r : {ModeAllRadio, ModeThumbsRadio, ModeCardsRadio})
        layout->addWidget(r);
    layout->addWidget(FormatGroup);
    layout->addWidget(CardGroup);
    layout->addWidget(TextGroup);
    for (QRadioButton* r : {ModeAllRadio, ModeThumbsRadio, ModeCardsRadio})
        connect(r, &QRadioButton::toggled, this, [this] { updatePrintChoices(); });
    // The card mode stays hidden unless photo cards are offered; Alt+F can reveal it later through
    // showPhotoCards.
    ModeCardsRadio->setVisible(photoCardsOffered());
    // Sets the starting visibilities for the preselected all-pictures mode. This runs after the
    // constructor's own TextBtn setting, so its result wins.
    updatePrintChoices();
    return PrintPanel;
}

QWidget* TPrintModulForm::buildAlbumPanel()
{
    AlbumPanel = new QGroupBox(panel());
    AlbumPanel->setObjectName(QStringLiteral("AlbumPanel"));
    TitleEdit = new QLineEdit(AlbumPanel);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    TitleEdit->setText(album_.title);
    NxFontComboBox2 = new QFontComboBox(AlbumPanel);
    NxFontComboBox2->setObjectName(QStringLiteral("NxFontComboBox2"));
    NxFontComboBox2->setCurrentFont(QFont(album_.titleFont.name));
    // Title sizes run from 6 to 72 and text sizes from 6 to 24. The slider clamps a stored size
    // that falls outside its range.
    FontSizeTrackBar2 = sizeSlider(AlbumPanel, "FontSizeTrackBar2", 6, 72);
    FontSizeTrackBar2->setValue(album_.titleFont.size);
    FontSizeLabel2 = new QLabel(AlbumPanel);
    ColorPanel2 = button(AlbumPanel, "ColorPanel2");
    NxFontComboBox1 = new QFontComboBox(AlbumPanel);
    NxFontComboBox1->setObjectName(QStringLiteral("NxFontComboBox1"));
    NxFontComboBox1->setCurrentFont(QFont(album_.textFont.name));
    FontSizeTrackBar1 = sizeSlider(AlbumPanel, "FontSizeTrackBar1", 6, 24);
    FontSizeTrackBar1->setValue(album_.textFont.size);
    FontSizeLabel1 = new QLabel(AlbumPanel);
    ColorPanel1 = button(AlbumPanel, "ColorPanel1");
    BackgroundBtn = button(AlbumPanel, "BackgroundBtn");
    NoBackgroundBtn = button(AlbumPanel, "NoBackgroundBtn");
    BackgroundLabel = new QLabel(AlbumPanel);
    BackgroundLabel->setObjectName(QStringLiteral("BackgroundLabel"));
    BackgroundLabel->setWordWrap(true);
    ShadowCheck = check(AlbumPanel, "ShadowCheck");
    ShadowCheck->setChecked(settings_.shadow);
    AlbumFooterCheck = check(AlbumPanel, "AlbumFooterCheck");
    AlbumFooterCheck->setChecked(settings_.printFooter);

    auto* grid = new QGridLayout(AlbumPanel);
    int row = 0;
    TitleFontLabel = new QLabel(AlbumPanel);
    TextFontLabel = new QLabel(AlbumPanel);
    grid->addWidget(TitleEdit, row++, 0, 1, 3);
    grid->addWidget(TitleFontLabel, row++, 0, 1, 3);
    grid->addWidget(NxFontComboBox2, row++, 0, 1, 3);
    grid->addWidget(FontSizeTrackBar2, row, 0, 1, 2);
    grid->addWidget(FontSizeLabel2, row++, 2);
    grid->addWidget(ColorPanel2, row++, 0, 1, 3);
    grid->addWidget(TextFontLabel, row++, 0, 1, 3);
    grid->addWidget(NxFontComboBox1, row++, 0, 1, 3);
    grid->addWidget(FontSizeTrackBar1, row, 0, 1, 2);
    grid->addWidget(FontSizeLabel1, row++, 2);
    grid->addWidget(ColorPanel1, row++, 0, 1, 3);
    grid->addWidget(BackgroundBtn, row, 0);
    grid->addWidget(NoBackgroundBtn, row++, 1, 1, 2);
    grid->addWidget(BackgroundLabel, row++, 0, 1, 3);
    grid->addWidget(ShadowCheck, row++, 0, 1, 3);
    grid->addWidget(AlbumFooterCheck, row++, 0, 1, 3);

    const auto sizeText = [](QLabel* label, int value) { label->setText(QString::number(value)); };
    sizeText(FontSizeLabel1, FontSizeTrackBar1->value());
    sizeText(FontSizeLabel2, FontSizeTrackBar2->value());
    connect(FontSizeTrackBar1, &QSlider::valueChanged, this, [this, sizeText](int v) { sizeText(FontSizeLabel1, v); });
    connect(FontSizeTrackBar2, &QSlider::valueChanged, this, [this, sizeText](int v) { sizeText(FontSizeLabel2, v); });
    widgets::showColourOnButton(ColorPanel2, album_.titleFont.colour);
    widgets::showColourOnButton(ColorPanel1, album_.textFont.colour);
    connect(ColorPanel2, &QPushButton::clicked, this,
            [this] { widgets::pickColourForButton(this, windowTitle(), ColorPanel2, album_.titleFont.colour); });
    connect(ColorPanel1, &QPushButton::clicked, this,
            [this] { widgets::pickColourForButton(this, windowTitle(), ColorPanel1, album_.textFont.colour); });
    BackgroundLabel->setText(QFileInfo(album_.background).fileName());
    // Cancelling the file dialog leaves the current background untouched.
    connect(BackgroundBtn, &QPushButton::clicked, this, [this] {
        const auto file = widgets::DialogService::instance().openFile(
            this, tr("Hintergrundbild"), context_.openFolder,
            {tr("Bilder") + QStringLiteral(" (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.gif)")});
        if (!file)
            return;
        album_.background = *file;
        BackgroundLabel->setText(QFileInfo(*file).fileName());
    });
    // An empty background is saved as such and leads to an album without a background picture.
    connect(NoBackgroundBtn, &QPushButton::clicked, this, [this] {
        album_.background.clear();
        BackgroundLabel->clear();
    });
    return AlbumPanel;
}

QWidget* TPrintModulForm::buildMailPanel()
{
    MailPanel = new QGroupBox(panel());
    MailPanel->setObjectName(QStringLiteral("MailPanel"));
    EmailEdit = new QLineEdit(MailPanel);
    EmailEdit->setObjectName(QStringLiteral("EmailEdit"));
    EmailEdit->setText(settings_.email);
    BigPicRadio = radio(MailPanel, QStringLiteral("BigPicRadio"));
    MiddlePicRadio = radio(MailPanel, QStringLiteral("MiddlePicRadio"));
    SmallPicRadio = radio(MailPanel, QStringLiteral("SmallPicRadio"));
    OriginalPicRadio = radio(MailPanel, QStringLiteral("OriginalPicRadio"));
    // settings_ from readPrintModuleSettings always holds one of the four sizes, so exactly one
    // radio starts checked.
    BigPicRadio->setChecked(settings_.mailPictureSize == 600);
    MiddlePicRadio->setChecked(settings_.mailPictureSize == 400);
    SmallPicRadio->setChecked(settings_.mailPictureSize == 150);
    OriginalPicRadio->setChecked(settings_.mailPictureSize == kMailFullSize);
    auto* layout = new QVBoxLayout(MailPanel);
    layout->addWidget(EmailEdit);
    for (QRadioButton* r : {BigPicRadio, MiddlePicRadio, SmallPicRadio, OriginalPicRadio})
        layout->addWidget(r);
    return MailPanel;
}

QString TPrintModulForm::ownTitle() const
{
    switch (context_.mode) {
    case PrintModuleMode::Album: return tr("Fotoalbum drucken");
    case PrintModuleMode::Mail: return tr("Bilder per E-Mail versenden");
    case PrintModuleMode::Pictures: break;
    }
    return tr("Drucken");
}

void TPrintModulForm::retranslateUi()
{
    HeadingLabel->setText(ownTitle());
    GalleryNextGrid->setHorizontalHeaderLabels({tr("Bild"), QString(), QString(), tr("Text:"), tr("Name")});
    MarkAllBtn->setText(tr("Alle markieren"));
    UnmarkAllBtn->setText(tr("Alle unmarkieren"));
    UpBtn->setText(QStringLiteral("▲"));
    UpBtn->setToolTip(tr("Bild nach oben verschieben"));
    DownBtn->setText(QStringLiteral("▼"));
    DownBtn->setToolTip(tr("Bild nach unten verschieben"));
    TextBtn->setText(tr("Texte eingeben"));
    PrintPanel->setTitle(tr("Druckmodus"));
    ModeAllRadio->setText(tr("Alle Bilder"));
    ModeThumbsRadio->setText(tr("Übersicht (Thumbnails)"));
    ModeCardsRadio->setText(tr("Fotocards"));
    FormatGroup->setTitle(tr("Format"));
    OtherSizeRadio->setText(tr("Andere Größe"));
    // The unit shown follows inch mode, matching how otherSizeLongSide reads the typed width.
    OtherSizeUnit->setText(context_.inchMode ? tr("Breite in Inch") : tr("Breite in cm"));
    CardGroup->setTitle(tr("Fotocards"));
    TextGroup->setTitle(tr("Texte"));
    CenterCheck->setText(tr("Bilder zentrieren"));
    FileNameCheck->setText(tr("Dateinamen drucken"));
    TextCheck->setText(tr("Texte drucken"));
    FooterCheck->setText(tr("Fußzeile drucken"));
    AlbumPanel->setTitle(tr("Fotoalbum"));
    TitleEdit->setPlaceholderText(tr("Titel des Fotoalbums"));
    ColorPanel2->setToolTip(tr("Farbe des Titels"));
    ColorPanel1->setToolTip(tr("Farbe der Texte"));
    TitleFontLabel->setText(tr("Schrift des Titels"));
    TextFontLabel->setText(tr("Schrift der Texte"));
    BackgroundBtn->setText(tr("Hintergrundbild"));
    NoBackgroundBtn->setText(tr("Kein Hintergrund"));
    ShadowCheck->setText(tr("Schatten und Rahmen"));
    AlbumFooterCheck->setText(tr("Fußzeile drucken"));
    MailPanel->setTitle(tr("E-Mail Adresse des Empfängers"));
    BigPicRadio->setText(tr("Groß (600 Pixel)"));
    MiddlePicRadio->setText(tr("Mittel (400 Pixel)"));
    SmallPicRadio->setText(tr("Klein (150 Pixel)"));
    OriginalPicRadio->setText(tr("Originalgröße"));
    // The same button sends mail in mail mode and opens the output choice otherwise;
    // PrintBitBtnClick branches the same way.
    PrintBitBtn->setText(context_.mode == PrintModuleMode::Mail ? tr("E-Mail versenden") : tr("Vorschau / Drucken"));
    CloseBitBtn->setText(tr("Schließen"));
}

void TPrintModulForm::prepareShowing()
{
    GalleryNextGrid->setFocus();
}

bool TPrintModulForm::photoCardsOffered() const
{
    // Photo cards are offered for language index 1, or once the marker file exists.
    return context_.languageIndex == 1 || photoCardsMarked(context_.userDataFolder);
}

void TPrintModulForm::showPhotoCards()
{
    // The marker is written first so the choice stays offered in later sessions; its result is not
    // checked.
    markPhotoCards(context_.userDataFolder);
    widgets::DialogService::instance().information(this, windowTitle(), QStringLiteral("Photocards=ON"));
    ModeCardsRadio->setVisible(true);
}

void TPrintModulForm::updatePrintChoices()
{
    // The format group shows only for all pictures and the card group only for cards. The text
    // options show for all pictures and thumbnails, while centring and text printing show only for
    // all pictures. The text button is hidden for thumbnails.
    const bool list = ModeAllRadio->isChecked();
    const bool thumbs = ModeThumbsRadio->isChecked();
    FormatGroup->setVisible(list);
    CardGroup->setVisible(ModeCardsRadio->isChecked());
    TextGroup->setVisible(list || thumbs);
    CenterCheck->setVisible(list);
    TextCheck->setVisible(list && context_.textsAllowed);
    TextBtn->setVisible(context_.textsAllowed && !thumbs);
}


void TPrintModulForm::fillGrid()
{
    // filling_ stays true while items are replaced, so the cellChanged signals raised by setItem
    // neither change rows_ nor rewrite the texts file.
    filling_ = true;
    // The current row is remembered and restored if it still exists after the row count changes.
    const int current = GalleryNextGrid->currentRow();
    GalleryNextGrid->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const PrintModuleRow& row = rows_[std::size_t(r)];
        auto* thumb = new QTableWidgetItem;
        QImageReader reader(row.thumbnail);
        reader.setAutoTransform(false);
        const QImage image = reader.read();
        if (!image.isNull())
            thumb->setIcon(QIcon(QPixmap::fromImage(image.scaled(70, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
        thumb->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        GalleryNextGrid->setItem(r, ThumbColumn, thumb);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(row.ticked ? Qt::Checked : Qt::Unchecked);
        GalleryNextGrid->setItem(r, TickColumn, tick);
        // The hidden column keeps the thumbnail path for each row.
        GalleryNextGrid->setItem(r, PathColumn, new QTableWidgetItem(row.thumbnail));
        auto* text = new QTableWidgetItem(row.text);
        text->setFlags(context_.textsAllowed ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        GalleryNextGrid->setItem(r, TextColumn, text);
        auto* name = new QTableWidgetItem(row.displayName);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        GalleryNextGrid->setItem(r, NameColumn, name);
        GalleryNextGrid->setRowHeight(r, 60);
    }
    if (current >= 0 && current < int(rows_.size()))
        GalleryNextGrid->setCurrentCell(current, NameColumn);
    filling_ = false;
}

void TPrintModulForm::gridChanged(int row, int column)
{
    if (filling_ || row < 0 || row >= int(rows_.size()))
        return;
    PrintModuleRow& r = rows_[std::size_t(row)];
    if (column == TickColumn) {
        // Only the tick state is read back; the other columns are either read-only or handled
        // below.
        r.ticked = GalleryNextGrid->item(row, column)->checkState() == Qt::Checked;
    } else if (column == TextColumn) {
        r.text = GalleryNextGrid->item(row, column)->text();
        // Each text edit is stored immediately under the work folder plus the display name. That
        // is the key readAlbumTexts returns, and it rewrites the texts file once per edit.
        storeAlbumText(context_.userDataFolder, context_.workTempFolder + r.displayName, r.text);
    }
}

void TPrintModulForm::moveSelected(bool up)
{
    const int row = GalleryNextGrid->currentRow();
    // A current row alone is not enough; with nothing selected, the user is asked to pick a
    // picture first.
    if (row < 0 || GalleryNextGrid->selectedItems().isEmpty()) {
        widgets::DialogService::instance().information(this, windowTitle(),
                                                       tr("Bitte zuerst ein Bild zum Verschieben auswählen!"));
        return;
    }
    // The grid is rebuilt from the reordered rows_, and the selection then follows the moved row
    // to its new index.
    const int target = moveRow(rows_, row, up);
    fillGrid();
    GalleryNextGrid->setCurrentCell(target, NameColumn);
}

void TPrintModulForm::ProgressTimerTimer()
{
    // The bar changes only when a value could be read; otherwise it keeps the last one.
    if (const auto percent = readPrintProgress(context_.workTempFolder)) {
        ProgressBar1->setValue(*percent);
        PercentLabel->setText(QStringLiteral("%1%").arg(*percent));
    }
}

void TPrintModulForm::PrintBitBtnClick()
{
    if (context_.mode == PrintModuleMode::Mail)
        sendMail();
    else
        printPictures();
}

void TPrintModulForm::printPictures()
{
    auto& dialogs = widgets::DialogService::instance();
    // Only ticked rows are included, in the grid's current order.
    const QStringList lines = tickedRecordLines(rows_);
    if (lines.isEmpty()) {
        dialogs.information(this, windowTitle(), tr("Bitte markieren Sie zuerst die Bilder, die gedruckt werden sollen!"));
        return;
    }
    PrintJob job;
    job.inch = context_.inchMode;
    job.workFolder = context_.workTempFolder;
    job.footerText = context_.productTitle;
    if (context_.mode == PrintModuleMode::Album) {
        job.kind = LayoutKind::Album;
        job.longSide = kAlbumLongSide;
        job.printNames = false;
        job.printTexts = true;
        job.printFooter = AlbumFooterCheck->isChecked();
        job.shadowAndFrame = ShadowCheck->isChecked();
        job.background = album_.background;
        job.title = TitleEdit->text();
        // The font controls are copied into album_ here so the job uses the current choices;
        // done() later saves these same values.
        album_.titleFont.name = NxFontComboBox2->currentFont().family();
        album_.titleFont.size = FontSizeTrackBar2->value();
        album_.textFont.name = NxFontComboBox1->currentFont().family();
        album_.textFont.size = FontSizeTrackBar1->value();
        job.titleFont = reportFont(album_.titleFont);
        job.titleFont.bold = true;
        job.textFont = reportFont(album_.textFont);
    } else {
        job.centre = CenterCheck->isChecked();
        job.printNames = FileNameCheck->isChecked();
        job.printTexts = context_.textsAllowed && TextCheck->isChecked();
        job.printFooter = FooterCheck->isChecked();
        if (ModeThumbsRadio->isChecked()) {
            job.kind = LayoutKind::Thumbnails;
        } else if (ModeCardsRadio->isChecked() && ModeCardsRadio->isVisible()) {
            job.kind = LayoutKind::Cards;
            const auto formats = cardFormats(context_.inchMode);
            // The radio index selects the format of the same index, since both come from
            // cardFormats with the same inch mode.
            for (std::size_t i = 0; i < CardRadios.size(); ++i)
                if (CardRadios[i]->isChecked()) {
                    job.cardWidth = formats[i].width;
                    job.longSide = formats[i].longSide;
                }
        } else if (OtherSizeRadio->isChecked()) {
            const auto side = otherSizeLongSide(OtherSizeEdit->text(), context_.inchMode);
            // An entry that is not a number gives no side; the user is told and the print does not
            // start.
            if (!side) {
                dialogs.information(this, windowTitle(), tr("Bitte geben Sie die Breite als Zahl ein!"));
                OtherSizeEdit->setFocus();
                return;
            }
            job.longSide = *side;
        } else {
            const auto formats = listFormats(context_.inchMode);
            // Leaves the job's kind, long side and full-page flag as the checked list format sets
            // them.
            for (std::size_t i = 0; i < FormatRadios.size(); ++i)
                if (FormatRadios[i]->isChecked()) {
                    job.longSide = formats[i].longSide;
                    job.fullPage = formats[i].fullPage;
                    job.kind = formats[i].a5 ? LayoutKind::ListA5 : LayoutKind::List;
                }
        }
    }

    // lastOutput_ refers to the caller's value, so the chosen output is preselected the next time.
    lastOutput_ = runSelectOutput(this, look(), lastOutput_);
    if (lastOutput_ == OutputChoice::None)
        return;
    QString pdf;
    if (lastOutput_ == OutputChoice::ExportPdf) {
        widgets::SaveFileRequest request;
        request.title = windowTitle();
        request.startFolder = context_.openFolder;
        request.proposedName = QStringLiteral("Korvani-Export.pdf");
        request.nameFilters = {QStringLiteral("PDF (*.pdf)")};
        request.defaultSuffix = QStringLiteral("pdf");
        const auto target = dialogs.saveFile(this, request);
        if (!target)
            return;
        pdf = target->path;
    } else if (lastOutput_ == OutputChoice::Pdf) {
        // A temporary PDF is named after the current time with its separators removed, so
        // 14:05:09.123 gives "140509123.pdf" in the work folder.
        QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
        time.remove(QLatin1Char('.')).remove(QLatin1Char(',')).remove(QLatin1Char(':'));
        pdf = QDir(context_.workTempFolder).filePath(time + QStringLiteral(".pdf"));
    }
    // The warning appears only when a viewer lookup exists and returns nothing, and the output
    // still goes ahead.
    if (!pdf.isEmpty() && desktop_.pdfViewer && desktop_.pdfViewer().isEmpty())
        dialogs.information(this, windowTitle(), tr("Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!"));

    const std::vector<PrintRecord> records = recordsFromLines(lines, context_.workTempFolder);
    // The progress file is reset to 0 before the timer starts, so a value left from an earlier job
    // is never shown.
    writePrintProgress(context_.workTempFolder, 0);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    PercentLabel->setText(QStringLiteral("0%"));
    PercentLabel->show();
    ProgressTimer->start();
    try {
        ReportDocument document;
        {
            widgets::WaitCursor wait;
            // The callback writes progress to the file and processes pending non-input events.
            // This lets the timer update the bar and the window repaint during the build, while
            // clicks cannot re-enter the dialog.
            document = buildPrintDocument(job, records, [this](int percent) {
                writePrintProgress(context_.workTempFolder, percent);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        }
        // One last read shows the final written value before the timer stops.
        ProgressTimerTimer();
        if (pdf.isEmpty()) {
            // Any output other than the two PDF choices goes to the preview.
            showReportPreview(this, document, windowTitle());
        } else {
            QString error;
            bool written = false;
            {
                widgets::WaitCursor wait;
                written = exportReportPdf(document, pdf, &error);
            }
            if (!written) {
                dialogs.warning(this, windowTitle(), error);
            } else {
                lastPdf_ = pdf;
                // When no open function exists, that counts as failing to open the PDF.
                if (!desktop_.open || !desktop_.open(pdf))
                    dialogs.warning(this, windowTitle(), QStringLiteral("Unable to start PDF on your system."));
            }
        }
    } catch (const imaging::ImagingError& error) {
        dialogs.warning(this, windowTitle(), QString::fromStdString(error.what()));
    }
    // This cleanup runs after success and after an ImagingError alike, and the print copies are
    // deleted on every run.
    ProgressTimer->stop();
    ProgressBar1->hide();
    PercentLabel->hide();
    deletePrintCopies(context_.workTempFolder);
}

void TPrintModulForm::sendMail()
{
    auto& dialogs = widgets::DialogService::instance();
    // The trimmed address is written back so that the field, the check and the saved setting all
    // agree.
    const QString address = EmailEdit->text().trimmed();
    EmailEdit->setText(address);
    if (!app::isValidEmail(address)) {
        dialogs.information(this, windowTitle(), tr("Bitte geben Sie eine gültige E-Mail Adresse für den Empfänger ein!"));
        EmailEdit->setFocus();
        return;
    }
    QStringList files;
    // The attachments are the working files of the ticked rows, in grid order.
    for (const PrintRecord& record : recordsFromLines(tickedRecordLines(rows_), context_.workTempFolder))
        files << record.picturePath;
    if (files.isEmpty()) {
        dialogs.information(this, windowTitle(), tr("Bitte markieren Sie zuerst die Bilder, die gedruckt werden sollen!"));
        return;
    }
    // This uses the same mapping as done(): with none of the other three checked, the size is 400.
    const int size = BigPicRadio->isChecked() ? 600 : SmallPicRadio->isChecked() ? 150
                   : OriginalPicRadio->isChecked() ? kMailFullSize : 400;
    const QString folder = QDir(context_.userDataFolder).filePath(QLatin1String(kMailFolderName));
    MailPictures pictures;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        widgets::WaitCursor wait;
        pictures = prepareMailPictures(files, folder, size, [this](int percent) {
            ProgressBar1->setValue(percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const imaging::ImagingError& error) {
        ProgressBar1->hide();
        dialogs.warning(this, windowTitle(), QString::fromStdString(error.what()));
        return;
    }
    ProgressBar1->hide();
    const QDate today = QDate::currentDate();
    // The recipient address fills the message's first two fields.
    const MailMessage message{address, address, mailSubject(today), mailBody(today, pictures.totalBytes), pictures.attachments};
    const MailResult result = handOverMail(message, QDir(folder).filePath(QStringLiteral("Korvani-Mail.eml")), desktop_.open);
    if (result.outcome == MailOutcome::Failed) {
        dialogs.warning(this, windowTitle(), tr("Die E-Mail konnte nicht an das E-Mail Programm übergeben werden."));
        return;
    }
    // accept() goes through done(), so a successful hand-over also saves the settings.
    accept();
}

void TPrintModulForm::keyPressEvent(QKeyEvent* event)
{
    // Only Alt+F with no other modifier reveals the photo cards.
    if (event->key() == Qt::Key_F && event->modifiers() == Qt::AltModifier) {
        showPhotoCards();
        event->accept();
        return;
    }
    ToolWindowShell::keyPressEvent(event);
}

void TPrintModulForm::done(int result)
{
    // Every close saves both files, whatever mode was shown, taking the hidden panels' controls as
    // they stand.
    settings_.email = EmailEdit->text().trimmed();
    settings_.centreImages = CenterCheck->isChecked();
    settings_.printFileNames = FileNameCheck->isChecked();
    settings_.printTexts = TextCheck->isChecked();
    // One footer key serves both modes, so it is taken from the checkbox of the current mode.
    settings_.printFooter = context_.mode == PrintModuleMode::Album ? AlbumFooterCheck->isChecked() : FooterCheck->isChecked();
    settings_.shadow = ShadowCheck->isChecked();
    settings_.mailPictureSize = BigPicRadio->isChecked() ? 600 : SmallPicRadio->isChecked() ? 150
                              : OriginalPicRadio->isChecked() ? kMailFullSize : 400;
    writePrintModuleSettings(context_.userDataFolder, settings_);
    album_.title = TitleEdit->text();
    album_.titleFont.name = NxFontComboBox2->currentFont().family();
    album_.titleFont.size = FontSizeTrackBar2->value();
    album_.textFont.name = NxFontComboBox1->currentFont().family();
    album_.textFont.size = FontSizeTrackBar1->value();
    // album_ already holds the colours and background, which the panel's buttons set directly.
    writePhotoAlbumSettings(context_.userDataFolder, album_);
    ToolWindowShell::done(result);
}

} // namespace print
