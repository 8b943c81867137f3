/*
 * Runs the picture-in-picture editor. A LayeredView shows the background picture with the inserted
 * objects as layers, and scene_, built over the view's picture, holds and edits them. Each insert
 * command produces a colour picture and an optional mask, and insert adds these as a layer,
 * selects it and shows the placement hint. The sources are a file, the effect loader, the clip-art
 * gallery, an own PNG import, the symbol dialog or the text dialog. Object buttons and sliders
 * call scene_ and then objectChanged, which repaints and syncs the controls. done merges the
 * layers into result_ only on an accepted close with changes.
 */
#include "composition/fPicInPic.h"

#include "app/ProgramSettings.h"
#include "composition/OwnCliparts.h"
#include "composition/fOwnClipartsInfo.h"
#include "composition/fPicInPicFont.h"
#include "composition/fPicInPicRGBALoader.h"
#include "composition/fSelectSymbol.h"
#include "composition/ui/GalleryRowPicker.h"
#include "expert/ui/Maximise.h"
#include "fx/PicInPicSymbol.h"
#include "fx/PicInPicText.h"
#include "fx/PicInPicObject.h"
#include "imaging/Codecs.h"
#include "widgets/ui/Balloon.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/LayeredView.h"
#include "widgets/ui/WaitCursor.h"
#include "widgets/ui/ZoomBar.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace composition {

namespace {

// The gallery's rows and thumbnail column.
constexpr int kGalleryRow = 80;
// Gallery rows are 80 pixels high, and thumbnails get 75 x 76 pixels (the row minus 4).
constexpr int kThumbnailColumn = 75;

// Sliders are horizontal, run from 0 to maximum and are at least 200 pixels wide.
QSlider* makeSlider(QWidget* parent, const char* name, int maximum)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(0, maximum);
    slider->setMinimumWidth(200);
    return slider;
}

} // namespace

// scene_ reads ImgView's picture in the initialiser list, so ImgView has to be declared before
// scene_ in the class. ImgView is created without a parent and placed in the panel below.
TPicInPicForm::TPicInPicForm(const imaging::Picture& picture, PicInPicMode mode, const PicInPicFolders& folders,
                             const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ImgView(new widgets::LayeredView)
    , scene_(ImgView->picture())
    , mode_(mode)
    , folders_(folders)
{
    setObjectName(QStringLiteral("PicInPicForm"));
    ImgView->setParent(panel());
    ImgView->setObjectName(QStringLiteral("ImgView"));
    ImgView->setMinimumSize(640, 420);
    ImgView->setMouseMode(widgets::LayeredMouseMode::Layers);
    ImgView->setLayerHandles(true, false);
    ImgView->setCtrlSquares(true);
    ImgView->loadBackground(picture);
    // Mouse presses in the viewport reach eventFilter, which hides the placement hint.
    ImgView->viewport()->installEventFilter(this);
    Zoom = new widgets::ZoomBar(ImgView, panel());
    Zoom->setObjectName(QStringLiteral("Zoom"));
    PlacementHint = new widgets::Balloon(this);

    SelectionLabel = new QLabel(panel());
    SelectionLabel->setObjectName(QStringLiteral("SelectionLabel"));
    TurnRightButton = addButton("TurnRightButton", EnterKey::LeftToDefault);
    TurnHalfButton = addButton("TurnHalfButton", EnterKey::LeftToDefault);
    MirrorButton = addButton("MirrorButton", EnterKey::LeftToDefault);
    FlipButton = addButton("FlipButton", EnterKey::LeftToDefault);
    LowerButton = addButton("LowerButton", EnterKey::LeftToDefault);
    RaiseButton = addButton("RaiseButton", EnterKey::LeftToDefault);
    RemoveButton = addButton("RemoveButton", EnterKey::LeftToDefault);

    TransparencyBar = new QWidget(panel());
    TransparencyBar->setObjectName(QStringLiteral("TransparencyBar"));
    TransparencyLabel = new QLabel(TransparencyBar);
    // The transparency range comes from fx::kObjectTransparencyMaximum. Rotation runs from 0 to
    // 360 degrees.
    TransparencySlider = makeSlider(TransparencyBar, "TransparencySlider", fx::kObjectTransparencyMaximum);
    auto* transparencyRow = new QHBoxLayout(TransparencyBar);
    transparencyRow->setContentsMargins(0, 0, 0, 0);
    transparencyRow->addWidget(TransparencyLabel);
    transparencyRow->addWidget(TransparencySlider, 1);
    RotationBar = new QWidget(panel());
    RotationBar->setObjectName(QStringLiteral("RotationBar"));
    RotationLabel = new QLabel(RotationBar);
    RotationSlider = makeSlider(RotationBar, "RotationSlider", 360);
    auto* rotationRow = new QHBoxLayout(RotationBar);
    rotationRow->setContentsMargins(0, 0, 0, 0);
    rotationRow->addWidget(RotationLabel);
    rotationRow->addWidget(RotationSlider, 1);

    InsertPictureButton = addButton("InsertPictureButton", EnterKey::LeftToDefault);
    InsertEffectPictureButton = addButton("InsertEffectPictureButton", EnterKey::LeftToDefault);
    InsertClipartButton = addButton("InsertClipartButton", EnterKey::LeftToDefault);
    InsertSymbolButton = addButton("InsertSymbolButton", EnterKey::LeftToDefault);
    InsertTextButton = addButton("InsertTextButton", EnterKey::LeftToDefault);
    InsertOwnClipartButton = addButton("InsertOwnClipartButton", EnterKey::LeftToDefault);
    HeadingLabel = addHeading("HeadingLabel", 1.3);
    ExpertBox = new QCheckBox(panel());
    ExpertBox->setObjectName(QStringLiteral("ExpertBox"));
    ClipartList = new QListWidget(panel());
    ClipartList->setObjectName(QStringLiteral("ClipartList"));
    // Icons are 75 x 76, matching kThumbnailColumn and kGalleryRow - 4.
    ClipartList->setIconSize(QSize(kThumbnailColumn, kGalleryRow - 4));
    ClipartList->setUniformItemSizes(true);
    ClipartList->setFixedWidth(260);
    OKButton = addButton("OKButton", EnterKey::Presses);
    CancelButton = addButton("CancelButton", EnterKey::LeftToDefault);

    auto* content = addContentLayout();
    auto* head = new QHBoxLayout;
    head->addWidget(HeadingLabel);
    head->addStretch();
    head->addWidget(ExpertBox);
    content->addLayout(head);
    auto* tools = new QHBoxLayout;
    tools->addWidget(SelectionLabel);
    for (QPushButton* b : {TurnRightButton, TurnHalfButton, MirrorButton, FlipButton, LowerButton, RaiseButton, RemoveButton})
        tools->addWidget(b);
    tools->addStretch();
    content->addLayout(tools);
    // The slider bars come and go with the selection; the view keeps its place meanwhile.
    for (QWidget* bar : {TransparencyBar, RotationBar}) {
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
    }
    auto* bars = new QHBoxLayout;
    bars->addWidget(TransparencyBar, 1);
    bars->addWidget(RotationBar, 1);
    content->addLayout(bars);
    auto* body = new QHBoxLayout;
    body->addWidget(ClipartList);
    auto* viewColumn = new QVBoxLayout;
    viewColumn->addWidget(ImgView, 1);
    viewColumn->addWidget(Zoom);
    body->addLayout(viewColumn, 1);
    content->addLayout(body, 1);
    // All insert commands share one row with OK and Cancel; showMode later hides those that the
    // mode does not offer.
    content->addLayout(buttonRow({InsertClipartButton, InsertOwnClipartButton, InsertSymbolButton, InsertTextButton, InsertPictureButton, InsertEffectPictureButton, OKButton, CancelButton}));

    // Tab goes from the gallery through the insert commands, the object tools, both sliders, the
    // zoom bar and the expert box to OK and Cancel.
    QWidget* previous = ClipartList;
    for (QWidget* next : std::initializer_list<QWidget*>{InsertClipartButton, InsertOwnClipartButton, InsertSymbolButton, InsertTextButton, InsertPictureButton, InsertEffectPictureButton, TurnRightButton, TurnHalfButton, MirrorButton, FlipButton,
                                                         LowerButton, RaiseButton, RemoveButton, TransparencySlider,
                                                         RotationSlider, Zoom->ZoomTrackBar, Zoom->NormalButton,
                                                         Zoom->FitButton, ExpertBox, OKButton, CancelButton}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The hint stays on top of every window, so it goes before an insert command opens its own.
    for (QPushButton* insert : {InsertPictureButton, InsertEffectPictureButton, InsertClipartButton, InsertSymbolButton,
                                InsertTextButton, InsertOwnClipartButton})
        connect(insert, &QPushButton::clicked, PlacementHint, &QWidget::hide);
    connect(InsertPictureButton, &QPushButton::clicked, this, &TPicInPicForm::InsertPictureClick);
    connect(InsertEffectPictureButton, &QPushButton::clicked, this, &TPicInPicForm::InsertEffectPictureClick);
    connect(InsertClipartButton, &QPushButton::clicked, this, &TPicInPicForm::InsertClipartClick);
    connect(InsertSymbolButton, &QPushButton::clicked, this, &TPicInPicForm::InsertSymbolClick);
    connect(InsertTextButton, &QPushButton::clicked, this, &TPicInPicForm::InsertTextClick);
    connect(InsertOwnClipartButton, &QPushButton::clicked, this, &TPicInPicForm::InsertOwnClipartClick);
    // Toggling the expert box switches between the opening mode and Collage, re-sets which
    // controls show and renames them.
    connect(ExpertBox, &QCheckBox::toggled, this, &TPicInPicForm::showMode);
    // The picker reports a row index, and insertClipart checks it against cliparts_.
    connect(new GalleryRowPicker(ClipartList), &GalleryRowPicker::picked, this, &TPicInPicForm::insertClipart);

    // In Collage mode the box is hidden, since mode() gives Collage whether or not it is ticked.
    ExpertBox->setVisible(mode_ != PicInPicMode::Collage);
    connect(ImgView, &widgets::LayeredView::currentLayerChanged, this, &TPicInPicForm::selectObject);
    // Each object button maps to a scene method without arguments. A click runs it, then
    // objectChanged repaints and syncs the controls.
    const std::pair<QPushButton*, void (PicInPicScene::*)()> commands[] = {
        {TurnRightButton, &PicInPicScene::turnRight}, {TurnHalfButton, &PicInPicScene::turnHalf},
        {MirrorButton, &PicInPicScene::mirror},       {FlipButton, &PicInPicScene::flip},
        {LowerButton, &PicInPicScene::lower},         {RaiseButton, &PicInPicScene::raise},
        {RemoveButton, &PicInPicScene::remove}};
    for (const auto& [button, command] : commands)
        connect(button, &QPushButton::clicked, this, [this, command] {
            (scene_.*command)();
            objectChanged();
        });
    // Slider moves change the selected object at once. updateControls sets both sliders with their
    // signals blocked, so selecting an object does not feed back into the scene.
    connect(TransparencySlider, &QSlider::valueChanged, this, [this](int value) {
        scene_.setTransparency(value);
        objectChanged();
    });
    connect(RotationSlider, &QSlider::valueChanged, this, [this](int value) {
        scene_.setRotation(value);
        objectChanged();
    });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The window is not visible yet here, so showMode only sets visibility and texts; the gallery
    // waits for prepareShowing.
    finishBuilding();
    showMode();
    updateControls();
}

PicInPicMode TPicInPicForm::mode() const
{
    // A ticked expert box turns any mode into Collage; unticked, the mode given to the constructor
    // stands.
    return ExpertBox->isChecked() ? PicInPicMode::Collage : mode_;
}

void TPicInPicForm::showMode()
{
    const PicInPicMode shown = mode();
    const bool all = shown == PicInPicMode::Collage;
    // Collage shows every insert command. Cliparts shows the gallery and both clip-art buttons,
    // Symbols the symbol button, and Pictures both picture buttons. showMode never touches the
    // text button.
    const bool cliparts = all || shown == PicInPicMode::Cliparts;
    ClipartList->setVisible(cliparts);
    InsertClipartButton->setVisible(cliparts);
    InsertOwnClipartButton->setVisible(cliparts);
    InsertSymbolButton->setVisible(all || shown == PicInPicMode::Symbols);
    InsertPictureButton->setVisible(all || shown == PicInPicMode::Pictures);
    InsertEffectPictureButton->setVisible(all || shown == PicInPicMode::Pictures);
    // The heading and selection label depend on the mode, so the texts are set again.
    retranslateUi();
    // The gallery is filled once, and only when it becomes visible on a window already shown;
    // prepareShowing covers the first showing.
    if (cliparts && !galleryFilled_ && isVisible())
        fillGallery();
}

QString TPicInPicForm::ownTitle() const
{
    switch (mode()) {
    case PicInPicMode::Cliparts:
        return tr("Clipart einfügen");
    case PicInPicMode::Symbols:
        return tr("Symbole einfügen");
    case PicInPicMode::Collage:
        return tr("Objekte einfügen");
    case PicInPicMode::Pictures:
        break;
    }
    // Pictures, and any value the switch does not list, get the picture-in-picture title.
    return tr("Bild in Bild zeichnen");
}

void TPicInPicForm::retranslateUi()
{
    const PicInPicMode shown = mode();
    HeadingLabel->setText(ownTitle());
    SelectionLabel->setText(shown == PicInPicMode::Cliparts  ? tr("Ausgewähltes Clipart -->")
                            : shown == PicInPicMode::Symbols ? tr("Ausgewähltes Symbol -->")
                            : shown == PicInPicMode::Collage ? tr("Ausgewähltes Objekt -->")
                                                             : tr("Ausgewähltes Bild -->"));
    ExpertBox->setText(tr("Experten Modus"));
    InsertTextButton->setText(tr("Text"));
    InsertOwnClipartButton->setText(tr("Eigene Cliparts einfügen"));
    TurnRightButton->setText(tr("Bild 90° nach rechts drehen"));
    TurnHalfButton->setText(tr("Bild 180° drehen"));
    MirrorButton->setText(tr("Bild vertikal spiegeln"));
    FlipButton->setText(tr("Bild horizontal spiegeln"));
    LowerButton->setText(tr("Bild nach hinten setzen"));
    RaiseButton->setText(tr("Bild nach vorne setzen"));
    RemoveButton->setText(tr("Bild entfernen"));
    TransparencyLabel->setText(tr("Transparenz: "));
    RotationLabel->setText(tr("Rotation: "));
    InsertPictureButton->setText(tr("Weiteres Bild"));
    InsertEffectPictureButton->setText(tr("Weiteres Bild mit Effekt"));
    InsertClipartButton->setText(tr("Clipart"));
    InsertSymbolButton->setText(tr("Symbole"));
    OKButton->setText(tr("OK"));
    CancelButton->setText(tr("Abbrechen"));
    Zoom->retranslate();
    if (PlacementHint->isVisible())
        showPlacementHint();
}

void TPicInPicForm::prepareShowing()
{
    // isVisibleTo(this) is used because the window itself is not shown yet at this point.
    if (!galleryFilled_ && ClipartList->isVisibleTo(this))
        fillGallery();
    // The view is fitted after the window is maximised, so the fit uses the final size.
    expert::showMaximizedOnScreen(this);
    Zoom->fit();
    updateControls();
    OKButton->setFocus();
}

void TPicInPicForm::keyPressEvent(QKeyEvent* event)
{
    // Delete removes the selected object only while selected() is non-zero; any other key, or no
    // selection, goes to the shell.
    if (event->key() == Qt::Key_Delete && scene_.selected()) {
        scene_.remove();
        objectChanged();
        return;
    }
    ToolWindowShell::keyPressEvent(event);
}

void TPicInPicForm::resizeEvent(QResizeEvent* event)
{
    ToolWindowShell::resizeEvent(event);
    // The view is refitted on every resize of a shown window, so a manual zoom is lost when the
    // window is resized.
    if (isVisible())
        Zoom->fit();
    // The hint follows the window when it moves or is resized.
    if (PlacementHint->isVisible())
        PlacementHint->place();
}

void TPicInPicForm::moveEvent(QMoveEvent* event)
{
    ToolWindowShell::moveEvent(event);
    if (PlacementHint->isVisible())
        PlacementHint->place();
}

void TPicInPicForm::hideEvent(QHideEvent* event)
{
    // The hint is hidden whenever the window hides, since it would otherwise stay on top of other
    // windows.
    PlacementHint->hide();
    ToolWindowShell::hideEvent(event);
}

bool TPicInPicForm::eventFilter(QObject* watched, QEvent* event)
{
    // A press in the view hides the hint. The event still goes on to the shell's filter, so the
    // same press can start a drag.
    if (watched == ImgView->viewport() && event->type() == QEvent::MouseButtonPress)
        PlacementHint->hide();
    return ToolWindowShell::eventFilter(watched, event);
}

void TPicInPicForm::showPlacementHint()
{
    PlacementHint->showInside(
        ImgView, QPointF(0.25, 0.25),
        tr("Ziehen Sie das neue Bild mit gedrückter Maustaste an die richtige Position. Die Größe des Bildes "
           "können Sie an den Ecken des Bildes verändern. Mit gedrückter [STRG]-Taste werden die "
           "Seitenverhältnisse des Bildes beibehalten."));
}

// Loads a JPEG or BMP chosen by the user and inserts it without a mask. A cancelled dialog or a
// load error inserts nothing.
void TPicInPicForm::InsertPictureClick()
{
    const auto file = widgets::DialogService::instance().openFile(this, tr("Öffnen"), QString(),
                                                                  {QStringLiteral("*.jpg *.jpeg *.bmp")});
    if (!file)
        return;
    imaging::Picture photo;
    try {
        // The wait cursor ends with the try block, before the warning appears.
        const widgets::WaitCursor wait;
        photo = fx::loadObjectPicture(*file);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("Das Bild konnte nicht geladen werden (%1).").arg(QString::fromUtf8(error.what())));
        return;
    }
    insert(photo, nullptr);
}

void TPicInPicForm::InsertEffectPictureClick()
{
    // The loader gets the masks folder and the effects download address read from the user data. A
    // loader that is not accepted inserts nothing.
    TPicInPicRGBALoaderForm loader(folders_.masks, app::readEffectsDownloadAddress(folders_.userData), look(), this);
    if (widgets::DialogService::instance().runModal(&loader) != QDialog::Accepted)
        return;
    // The loader's photo and mask are passed while the loader still exists.
    insert(loader.photo(), &loader.mask());
}

void TPicInPicForm::fillGallery()
{
    // The flag is set before listing, so an empty folder warns once and is never listed again.
    galleryFilled_ = true;
    const widgets::WaitCursor wait;
    cliparts_ = listCliparts(folders_.cliparts);
    if (cliparts_.empty()) {
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: ") + folders_.cliparts);
        return;
    }
    for (const ClipartEntry& clipart : cliparts_) {
        const QImage thumbnail(clipart.thumbnail);
        auto* item = new QListWidgetItem(
            QPixmap::fromImage(thumbnail.scaled(ClipartList->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)),
            clipart.group.isEmpty() ? clipart.stem : clipart.group + QLatin1Char('/') + clipart.stem, ClipartList);
        item->setToolTip(QDir::toNativeSeparators(clipart.picture));
        // Rows are as wide as the list less 24; at the fixed width of 260 that is 236 x 80.
        item->setSizeHint(QSize(ClipartList->width() - 24, kGalleryRow));
    }
}

void TPicInPicForm::InsertClipartClick()
{
    // The clip-art button only explains how to insert; the actual insertion happens when a gallery
    // row is picked.
    widgets::DialogService::instance().information(this, windowTitle(),
                                                   tr("Bitte klicken Sie auf ein Clipart, um es einzufügen!"));
}

void TPicInPicForm::insertClipart(int n)
{
    // A row index outside cliparts_ is ignored.
    if (n >= 0 && n < int(cliparts_.size()))
        insertClipartFiles(cliparts_[n]);
}

void TPicInPicForm::insertClipartFiles(const ClipartEntry& clipart)
{
    imaging::Picture colour;
    imaging::Picture mask;
    try {
        const widgets::WaitCursor wait;
        // The colour goes through loadObjectPicture and the mask is loaded at 24 bits. If either
        // fails, nothing is inserted.
        colour = fx::loadObjectPicture(clipart.picture);
        mask = imaging::loadPicture(clipart.mask, 24);
    } catch (const std::exception& error) {
        widgets::DialogService::instance().warning(
            this, windowTitle(), tr("Das Clipart konnte nicht geladen werden (%1).").arg(QString::fromUtf8(error.what())));
        return;
    }
    insert(colour, &mask);
}

void TPicInPicForm::InsertSymbolClick()
{
    TSelectSymbolForm symbols(look(), this);
    if (widgets::DialogService::instance().runModal(&symbols) != QDialog::Accepted)
        return;
    const fx::SymbolParameters parameters = symbols.parameters();
    fx::SymbolPictures symbol;
    {
        const widgets::WaitCursor wait;
        symbol = fx::drawSymbol(parameters);
    }
    // Whether the symbol goes on a canvas depends only on its shape.
    insert(symbol.colour, &symbol.mask, fx::symbolUsesCanvas(parameters.shape));
}

void TPicInPicForm::InsertOwnClipartClick()
{
    auto& dialogs = widgets::DialogService::instance();
    // The notice appears only while it is still wanted. Cancelling it cancels the whole import.
    if (ownClipartsNoticeWanted(folders_.userData)) {
        TOwnClipartsInfoForm notice(folders_.userData, look(), this);
        if (dialogs.runModal(&notice) != QDialog::Accepted)
            return;
    }
    QString start = readOwnClipartsFolder(folders_.userData);
    // The saved start folder falls back to the user's Documents folder when it is empty or is not
    // a folder.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const auto png = dialogs.openFile(this, tr("Öffnen"), start, {QStringLiteral("*.PNG *.png")});
    if (!png)
        return;
    ClipartEntry clipart;
    try {
        const widgets::WaitCursor wait;
        // The PNG is imported into the own-clip-art folder under a new stem. It is then inserted
        // like a gallery clip-art.
        clipart = importOwnClipart(*png, folders_.ownCliparts, ownClipartStem());
    } catch (const std::exception& error) {
        dialogs.warning(this, windowTitle(),
                        tr("Das Clipart konnte nicht geladen werden (%1).").arg(QString::fromUtf8(error.what())));
        return;
    }
    insertClipartFiles(clipart);
    // The folder is remembered after any successful import, even if loading the imported files
    // then fails.
    writeOwnClipartsFolder(folders_.userData, QFileInfo(*png).absolutePath());
}

void TPicInPicForm::InsertTextClick()
{
    TPicInPicFontForm font(folders_.userData, look(), this);
    if (widgets::DialogService::instance().runModal(&font) != QDialog::Accepted)
        return;
    fx::TextObjectPictures text;
    {
        const widgets::WaitCursor wait;
        // The picture is drawn with the parameters the accepted font window holds.
        text = fx::drawTextObject(font.parameters());
    }
    insert(text.colour, &text.mask);
}

void TPicInPicForm::insert(const imaging::Picture& colour, const imaging::Picture* mask, bool onCanvas)
{
    // insertObject returns the new layer's number. The view is repainted, that layer is made
    // current, and selectObject syncs the scene and the controls.
    const int number = scene_.insertObject(colour, mask, onCanvas);
    ImgView->pictureChanged();
    ImgView->setCurrentLayer(number);
    selectObject(number);
    showPlacementHint();
}

void TPicInPicForm::selectObject(int number)
{
    // Each side is set only when it differs. setCurrentLayer emits currentLayerChanged, which
    // calls this method again, and the checks end that round trip.
    if (number != scene_.selected())
        scene_.select(number);
    if (ImgView->currentLayer() != scene_.selected())
        ImgView->setCurrentLayer(scene_.selected());
    updateControls();
}

// Runs after every object command; a command such as remove can change the selection, so the
// view's layer is synced again.
void TPicInPicForm::objectChanged()
{
    ImgView->pictureChanged();
    if (ImgView->currentLayer() != scene_.selected())
        ImgView->setCurrentLayer(scene_.selected());
    updateControls();
}

void TPicInPicForm::updateControls()
{
    const int selected = scene_.selected();
    // With selection 0 the object buttons stay disabled and both slider bars hidden. Raise and
    // lower ask the scene whether the move is possible.
    for (QPushButton* b : {TurnRightButton, TurnHalfButton, MirrorButton, FlipButton, RemoveButton})
        b->setEnabled(selected > 0);
    RaiseButton->setEnabled(scene_.canRaise());
    LowerButton->setEnabled(scene_.canLower());
    TransparencyBar->setVisible(selected > 0);
    RotationBar->setVisible(selected > 0);
    if (selected) {
        // Signals are blocked so that showing the object's values does not call setTransparency or
        // setRotation.
        const QSignalBlocker transparency(TransparencySlider);
        const QSignalBlocker rotation(RotationSlider);
        TransparencySlider->setValue(scene_.picture().layer(selected).transparency);
        RotationSlider->setValue(int(scene_.rotation()));
    }
    // OK and Cancel stay disabled while the scene's picture is empty.
    const bool hasBase = !scene_.picture().isEmpty();
    OKButton->setEnabled(hasBase);
    CancelButton->setEnabled(hasBase);
}

void TPicInPicForm::merge()
{
    const widgets::WaitCursor wait;
    // merge runs only from done, on an accepted close with changes, and leaves the merged picture
    // in result_.
    scene_.select(0);
    result_ = scene_.merged();
}

void TPicInPicForm::done(int result)
{
    PlacementHint->hide(); // before the question
    // With changes, any close other than OK asks whether to save, and yes turns it into an accept.
    // Every accept with changes merges. Without changes the result is always Rejected, even for
    // OK, so result_ is never merged.
    if (scene_.changed()) {
        if (result != QDialog::Accepted)
            result = widgets::DialogService::instance().ask(this, windowTitle(), tr("Änderungen speichern?"))
                         ? QDialog::Accepted
                         : QDialog::Rejected;
        if (result == QDialog::Accepted)
            merge();
    } else {
        // Nothing inserted: nothing to hand back.
        result = QDialog::Rejected;
    }
    ToolWindowShell::done(result);
}

} // namespace composition
