/*
 * Lets the user pick which pictures to convert, a target format and optionally a new width, then
 * runs the conversion. The rows and thumbnail files come in through the constructor, and
 * fillGrid() shows one ticked row per ConversionRow. When "Bilder konvertieren" is pressed, the
 * ticks are read back by row index. KonvertierenBitBtnClick() checks the width, asks for
 * confirmation and copies the rows with their ticks. It passes them with a ConversionRequest to
 * convertPictures(), and only a done result sets converted_ and accepts the window.
 */
#include "batch/fKonvertModul.h"

#include "batch/BatchOperation.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace batch {

namespace {

// Thumbnails are scaled into a square of this side; the rows and the thumbnail column are 8 pixels
// larger to leave a margin.
constexpr int kThumbSide = 64;

} // namespace

TKonvertModulForm::TKonvertModulForm(std::vector<ConversionRow> rows, QStringList thumbnails, QString convertFolder,
                                     bool removeLocation, const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent)
    , rows_(std::move(rows))
    , thumbnails_(std::move(thumbnails))
    , convertFolder_(std::move(convertFolder))
    , removeLocation_(removeLocation)
{
    setObjectName(QStringLiteral("KonvertModulForm"));
    HeadingLabel = addHeading("HeadingLabel", 1.3);

    // There is one table row per ConversionRow in the same order, so grid row i is rows_[i].
    Grid = new QTableWidget(int(rows_.size()), ColumnCount, panel());
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    // The hidden columns hold each row's thumbnail path and an empty text item; only the
    // thumbnail, tick and name are visible.
    Grid->setColumnHidden(ThumbFileColumn, true);
    Grid->setColumnHidden(TextColumn, true);
    Grid->setColumnWidth(ThumbColumn, kThumbSide + 8);
    Grid->setColumnWidth(TickColumn, 32);
    // The last column, the name, takes the remaining width.
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->setDefaultSectionSize(kThumbSide + 8);
    Grid->setIconSize(QSize(kThumbSide, kThumbSide));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setMinimumSize(360, 320);

    AlleMarkierenBitBtn = addButton("AlleMarkierenBitBtn", EnterKey::LeftToDefault);
    AlleUnmarkierenBitBtn = addButton("AlleUnmarkierenBitBtn", EnterKey::LeftToDefault);

    FormatGroupBox = new QGroupBox(panel());
    FormatGroupBox->setObjectName(QStringLiteral("FormatGroupBox"));
    formats_ = new QButtonGroup(this);
    auto* formatLayout = new QVBoxLayout(FormatGroupBox);
    const auto& formats = conversionFormats();
    // Button ids equal the indices into conversionFormats(), which targetExtension() uses to look
    // up the format. Precondition: conversionFormats() has at least six entries.
    for (int i = 0; i < 6; ++i) {
        FormatButtons[i] = new QRadioButton(QString::fromLatin1(formats[size_t(i)].caption), FormatGroupBox);
        FormatButtons[i]->setObjectName(QStringLiteral("FormatButton%1").arg(i));
        formats_->addButton(FormatButtons[i], i);
        formatLayout->addWidget(FormatButtons[i]);
    }
    // Checking one format from the start means checkedId() normally names a format.
    FormatButtons[0]->setChecked(true);

    SizeGroupBox = new QGroupBox(panel());
    SizeGroupBox->setObjectName(QStringLiteral("SizeGroupBox"));
    OriginalSizeButton = new QRadioButton(SizeGroupBox);
    OriginalSizeButton->setObjectName(QStringLiteral("OriginalSizeButton"));
    // Original size is the default, so the width field is disabled once showSizeChoice() runs
    // below.
    OriginalSizeButton->setChecked(true);
    OtherSizeButton = new QRadioButton(SizeGroupBox);
    OtherSizeButton->setObjectName(QStringLiteral("OtherSizeButton"));
    SizeEdit = new QLineEdit(QStringLiteral("1000"), SizeGroupBox);
    SizeEdit->setObjectName(QStringLiteral("SizeEdit"));
    SizeEdit->setMaximumWidth(90);
    SizeLabel = new QLabel(SizeGroupBox);
    SizeLabel->setObjectName(QStringLiteral("SizeLabel"));
    SizeHintLabel = new QLabel(SizeGroupBox);
    SizeHintLabel->setObjectName(QStringLiteral("SizeHintLabel"));
    SizeHintLabel->setWordWrap(true);
    auto* sizeLayout = new QGridLayout(SizeGroupBox);
    sizeLayout->addWidget(OriginalSizeButton, 0, 0, 1, 2);
    sizeLayout->addWidget(OtherSizeButton, 1, 0);
    sizeLayout->addWidget(SizeEdit, 1, 1);
    sizeLayout->addWidget(SizeLabel, 2, 0, 1, 2);
    sizeLayout->addWidget(SizeHintLabel, 3, 0, 1, 2);

    KonvertierenBitBtn = addButton("KonvertierenBitBtn", EnterKey::Presses);
    AbbrechenBitBtn = addButton("AbbrechenBitBtn", EnterKey::LeftToDefault);

    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(Grid, 1);
    auto* tickRow = new QHBoxLayout;
    tickRow->addWidget(AlleMarkierenBitBtn);
    tickRow->addWidget(AlleUnmarkierenBitBtn);
    tickRow->addStretch();
    gridColumn->addLayout(tickRow);
    auto* choices = new QVBoxLayout;
    choices->addWidget(FormatGroupBox);
    choices->addWidget(SizeGroupBox);
    choices->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(gridColumn, 1);
    columns->addLayout(choices);
    auto* content = addContentLayout();
    content->addWidget(HeadingLabel);
    content->addLayout(columns, 1);
    content->addLayout(buttonRow({KonvertierenBitBtn, AbbrechenBitBtn}));

    setTabOrder(Grid, AlleMarkierenBitBtn);
    setTabOrder(AlleMarkierenBitBtn, AlleUnmarkierenBitBtn);
    setTabOrder(AlleUnmarkierenBitBtn, FormatButtons[0]);
    setTabOrder(FormatButtons[0], OriginalSizeButton);
    setTabOrder(OriginalSizeButton, SizeEdit);
    setTabOrder(SizeEdit, KonvertierenBitBtn);
    setTabOrder(KonvertierenBitBtn, AbbrechenBitBtn);

    connect(AlleMarkierenBitBtn, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(AlleUnmarkierenBitBtn, &QPushButton::clicked, this, [this] { tickAll(false); });
    // Both size buttons share one group box and so exclude each other, which means one toggled
    // signal covers both.
    connect(OtherSizeButton, &QRadioButton::toggled, this, [this] { showSizeChoice(); });
    connect(KonvertierenBitBtn, &QPushButton::clicked, this, &TKonvertModulForm::KonvertierenBitBtnClick);
    connect(AbbrechenBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    fillGrid();
    showSizeChoice();
    finishBuilding();
}

void TKonvertModulForm::fillGrid()
{
    for (int row = 0; row < int(rows_.size()); ++row) {
        auto* thumb = new QTableWidgetItem;
        // When there are fewer thumbnail files than rows, the extra rows get an empty path. A file
        // that does not load as a picture leaves the row without an icon rather than raising an
        // error.
        const QString file = row < thumbnails_.size() ? thumbnails_.at(row) : QString();
        const QPixmap picture(file);
        if (!picture.isNull())
            thumb->setIcon(QIcon(picture.scaled(kThumbSide, kThumbSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        Grid->setItem(row, ThumbColumn, thumb);
        auto* tick = new QTableWidgetItem;
        // The item is checkable and selectable but not editable, and every row starts ticked.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        tick->setCheckState(Qt::Checked);
        Grid->setItem(row, TickColumn, tick);
        Grid->setItem(row, ThumbFileColumn, new QTableWidgetItem(file));
        Grid->setItem(row, TextColumn, new QTableWidgetItem);
        Grid->setItem(row, NameColumn, new QTableWidgetItem(rows_[size_t(row)].displayName));
    }
}

QString TKonvertModulForm::ownTitle() const
{
    return tr("Bildkonvertierung");
}

void TKonvertModulForm::retranslateUi()
{
    HeadingLabel->setText(tr("Bildkonvertierung"));
    AlleMarkierenBitBtn->setText(tr("Alle markieren"));
    AlleUnmarkierenBitBtn->setText(tr("Alle unmarkieren"));
    FormatGroupBox->setTitle(tr("Dateiformat"));
    SizeGroupBox->setTitle(tr("Größe"));
    OriginalSizeButton->setText(tr("Originalgröße"));
    OtherSizeButton->setText(tr("Andere Größe"));
    SizeLabel->setText(tr("Neue Breite der Bilder in Pixel"));
    SizeHintLabel->setText(tr("(die Höhe ergibt sich aus dem Seitenverhältnis)"));
    KonvertierenBitBtn->setText(tr("Bilder konvertieren"));
    AbbrechenBitBtn->setText(tr("Abbrechen"));
}

void TKonvertModulForm::prepareShowing()
{
    // Resetting on each showing makes converted_ report only this showing's run.
    converted_ = false;
    KonvertierenBitBtn->setFocus();
}

QString TKonvertModulForm::targetExtension() const
{
    // checkedId() is -1 when no button is checked; clamping to 0 falls back to the first format
    // instead of indexing out of range.
    const int checked = std::max(0, formats_->checkedId());
    return QString::fromLatin1(conversionFormats()[size_t(checked)].extension);
}

bool TKonvertModulForm::isTicked(int row) const
{
    const QTableWidgetItem* tick = Grid->item(row, TickColumn);
    // A missing item counts as not ticked.
    return tick && tick->checkState() == Qt::Checked;
}

void TKonvertModulForm::setTicked(int row, bool on)
{
    if (QTableWidgetItem* tick = Grid->item(row, TickColumn))
        tick->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TKonvertModulForm::tickAll(bool on)
{
    for (int row = 0; row < Grid->rowCount(); ++row)
        setTicked(row, on);
}

void TKonvertModulForm::showSizeChoice()
{
    // The width field, its label and its hint only matter for "Andere Größe", so they follow that
    // button.
    const bool other = OtherSizeButton->isChecked();
    SizeEdit->setEnabled(other);
    SizeLabel->setVisible(other);
    SizeHintLabel->setVisible(other);
}

void TKonvertModulForm::KonvertierenBitBtnClick()
{
    auto& dialogs = widgets::DialogService::instance();
    ConversionRequest request;
    request.targetExtension = targetExtension();
    request.removeLocation = removeLocation_;
    // With original size, request.size keeps its default, and only "Andere Größe" checks and sets
    // a width.
    if (OtherSizeButton->isChecked()) {
        const std::optional<int> size = batchWidthFrom(SizeEdit->text());
        if (!size) {
            dialogs.warning(this, windowTitle(), tr("Keine gültige Zahl eingegeben!"));
            SizeEdit->setFocus();
            return;
        }
        request.size = *size;
    }
    // Declining the question closes the window as cancelled instead of returning to the form.
    if (!dialogs.ask(this, windowTitle(),
                     tr("Wollen Sie alle Bilder in das folgendes Format konvertieren: ")
                         + targetFormatWord(request.targetExtension))) {
        reject();
        return;
    }
    // Working on a copy leaves rows_ unchanged; only the copy takes the current ticks, matched by
    // row index.
    std::vector<ConversionRow> rows = rows_;
    for (int row = 0; row < int(rows.size()); ++row)
        rows[size_t(row)].ticked = isTicked(row);
    ConversionResult result;
    {
        // The wait cursor lives only for the conversion, so it is restored before any message box
        // appears.
        const widgets::WaitCursor wait;
        result = convertPictures(rows, request, convertFolder_);
    }
    // On failure the window stays open and shows the reason, so the choices can be changed and the
    // conversion tried again.
    if (!result.done()) {
        dialogs.warning(this, windowTitle(),
                        tr("Die Bilder konnten nicht konvertiert werden:") + QLatin1Char('\n') + result.failure);
        return;
    }
    converted_ = true;
    accept();
}

} // namespace batch
