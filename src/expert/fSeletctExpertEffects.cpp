/*
 * Builds the chooser of eight expert tiles, two per row, each a frame holding a caption check box,
 * an icon and a description. The dialog filters events on every part of every tile. A left-button
 * release, Space or Return on an enabled tile runs openTile, which hides the chooser, clears the
 * hand-over result, runs the tile's action, and then accepts or rejects depending on
 * handOver_.expertResult. Tiles start disabled and are enabled by setTileAction once they get a
 * non-empty action, so actions have to be set before the chooser is shown.
 */
#include "expert/fSeletctExpertEffects.h"

#include "widgets/CommandIcons.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace expert {

namespace {

// Icon names are in ExpertTile order, so index i gives the icon of tile i.
constexpr const char* kTileIcons[kExpertTileCount] = {"masks", "paste", "buttons", "colours",
                                                      "expert", "scale", "rotate-free-right", "quality"};

} // namespace

TSeletctExpertEffectsForm::TSeletctExpertEffectsForm(ExpertHandOver& handOver, const widgets::ToolLook& look,
                                                     QWidget* parent)
    : ToolWindowShell(look, parent), handOver_(handOver)
{
    setObjectName(QStringLiteral("SeletctExpertEffectsForm"));
    QVBoxLayout* content = addContentLayout();
    Heading = addHeading("Heading", 1.6);
    content->addWidget(Heading);

    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    for (int i = 0; i < kExpertTileCount; ++i) {
        Tile& tile = tiles_[i];
        tile.frame = new QFrame(panel());
        tile.frame->setObjectName(QStringLiteral("Tile%1").arg(i + 1));
        tile.frame->setFrameShape(QFrame::StyledPanel);
        tile.frame->setCursor(Qt::PointingHandCursor);
        tile.caption = new QCheckBox(tile.frame);
        tile.caption->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        tile.picture = new QLabel(tile.frame);
        tile.picture->setPixmap(QPixmap::fromImage(widgets::drawCommandIcon(QLatin1String(kTileIcons[i]), 48)));
        tile.description = new QLabel(tile.frame);
        tile.description->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        auto* layout = new QGridLayout(tile.frame);
        layout->addWidget(tile.caption, 0, 0, 1, 2);
        layout->addWidget(tile.picture, 1, 0, Qt::AlignTop);
        layout->addWidget(tile.description, 1, 1, Qt::AlignTop);
        layout->setColumnStretch(1, 1);
        // The filter goes on every part, because a click reaches the child widget under the
        // pointer, not the frame.
        for (QWidget* part : {static_cast<QWidget*>(tile.frame), static_cast<QWidget*>(tile.caption),
                              static_cast<QWidget*>(tile.picture), static_cast<QWidget*>(tile.description)})
            part->installEventFilter(this);
        // Tiles start disabled; setTileAction enables a tile once it has a non-empty action.
        tile.frame->setEnabled(false);
        // Two tiles per row: index 5 goes to row 5 / 2 = 2, column 5 % 2 = 1.
        grid->addWidget(tile.frame, i / 2, i % 2);
    }
    content->addLayout(grid);

    AbortBitBtn = addButton("AbortBitBtn", EnterKey::PressesWhenFocused);
    connect(AbortBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    content->addLayout(buttonRow({AbortBitBtn}));
    finishBuilding();
}

void TSeletctExpertEffectsForm::setTileAction(ExpertTile tile, std::function<void()> action)
{
    Tile& t = tiles_[int(tile)];
    t.action = std::move(action);
    // An empty action disables the tile again.
    t.frame->setEnabled(bool(t.action));
}

void TSeletctExpertEffectsForm::openTile(ExpertTile tile)
{
    const Tile& t = tiles_[int(tile)];
    // A tile without an action does nothing, and the chooser stays open.
    if (!t.action)
        return;
    // The chooser is hidden while the tool runs. The result is cleared so that a flag left by an
    // earlier tool cannot close the chooser as accepted.
    hide();
    handOver_.clearResult();
    t.action();
    // The tool has returned by now, and its expertResult decides whether the chooser is accepted
    // or rejected.
    if (handOver_.expertResult)
        accept();
    else
        reject();
}

bool TSeletctExpertEffectsForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool click = event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool key = event->type() == QEvent::KeyPress
        && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space
            || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return);
    // Only a left-button release, Space or Return counts. Presses and other keys pass on to the
    // base filter.
    if (click || key) {
        for (int i = 0; i < kExpertTileCount; ++i) {
            const Tile& t = tiles_[i];
            if (watched == t.frame || watched == t.caption || watched == t.picture || watched == t.description) {
                if (t.frame->isEnabled())
                    openTile(ExpertTile(i));
                // A matched event is consumed even for a disabled tile, so the part itself never
                // receives it.
                return true;
            }
        }
    }
    // Events on other objects, and other event types, go to the base class filter.
    return ToolWindowShell::eventFilter(watched, event);
}

QString TSeletctExpertEffectsForm::ownTitle() const { return tr("Experten Funktionen"); }

void TSeletctExpertEffectsForm::retranslateUi()
{
    Heading->setText(tr("Experten Funktionen"));
    const QString captions[kExpertTileCount] = {
        tr("Masken Effekte / Kopieren && Einfügen"), tr("Kopieren && Einfügen - Profi-Methode"),
        tr("Kopierstempel"), tr("Effektpinsel"), tr("Radiale- / Fokussierte-Effekte"), tr("Radialdehnung"),
        tr("Automatisch gerade richten"), tr("Histogramm")};
    const QString descriptions[kExpertTileCount] = {
        tr("- Kopieren & Einfügen mit Masken\n- Effekte mit Masken\n- Color Splash\n- Weitere Experten-Effekte"),
        tr("- Objekte exakt freistellen\n- In andere Bilder einfügen\n- Kanten glätten\n- Schatten und Transparenz"),
        tr("- Bildteile kopieren\n- Störende Objekte entfernen\n- Hautunreinheiten retuschieren\n- Pinselgröße wählbar"),
        tr("- Effekte mit dem Pinsel malen\n- Weichzeichnen, Schärfen\n- Farbe und Helligkeit\n- Pinselgröße wählbar"),
        tr("- Fokus auf einen Bereich\n- Vignette und Weichzeichnen\n- Schwarz-Weiß um das Motiv\n- Farbeffekte nach außen"),
        tr("- Fischaugen-Effekt hinzufügen\n- Verzeichnung korrigieren\n- Farbsäume entfernen\n- Vorschau beim Einstellen"),
        tr("- Gekippte Bilder gerade richten\n- Eingescannte Dokumente\n- Horizont am Meer\n- Ränder werden abgeschnitten"),
        tr("- Grau, Rot, Grün, Blau, Farbton\n- Für das ganze Bild\n- Oder für eine Auswahl\n- Werte als Liste")};
    for (int i = 0; i < kExpertTileCount; ++i) {
        Tile& t = tiles_[i];
        // "&&" shows one "&" on the check box; elsewhere it is written once.
        t.caption->setText(captions[i]);
        t.description->setText(descriptions[i]);
        // Tool tips are set only in the large-font look, with "&&" turned back into "&", so
        // "Kopieren && Einfügen" becomes "Kopieren & Einfügen". Otherwise an empty tip clears
        // them.
        const QString hint = look().largeFont ? QString(captions[i]).replace(QStringLiteral("&&"), QStringLiteral("&"))
                                              : QString();
        for (QWidget* part : {static_cast<QWidget*>(t.frame), static_cast<QWidget*>(t.caption),
                              static_cast<QWidget*>(t.picture), static_cast<QWidget*>(t.description)})
            part->setToolTip(hint);
    }
    AbortBitBtn->setText(tr("Abbrechen"));
}

void TSeletctExpertEffectsForm::prepareShowing()
{
    // Every caption check box is unchecked at each showing.
    for (const Tile& t : tiles_)
        t.caption->setChecked(false);
    // Focus goes to the caption of the first enabled tile. With none enabled, it is left where it
    // was.
    for (const Tile& t : tiles_) {
        if (t.frame->isEnabled()) {
            t.caption->setFocus();
            break;
        }
    }
}

} // namespace expert
