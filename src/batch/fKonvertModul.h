#pragma once
// "Bildkonvertierung": the pictures of the editor's list in a grid (thumbnail, tick, name),
// every row ticked at start, the target format ("BMP" by default) and the size ("Originalgröße",
// or "Andere Größe" with the longer side in pixels). "Bilder konvertieren" checks the size
// ("Keine gültige Zahl eingegeben!" keeps the window), asks whether to convert into the format
// (no closes the window without result) and writes the pictures into ConvertFolder
// (Conversion.h); the window then closes with converted() set. A conversion that fails says why
// and leaves the window open.

#include "batch/Conversion.h"
#include "widgets/ui/ToolWindowShell.h"

#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace batch {

class TKonvertModulForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    // `thumbnails` are the rows' thumbnail files, in the order of `rows`.
    TKonvertModulForm(std::vector<ConversionRow> rows, QStringList thumbnails, QString convertFolder,
                      bool removeLocation, const widgets::ToolLook& look, QWidget* parent = nullptr);

    bool converted() const { return converted_; }
    QString targetExtension() const;

    // Grid columns: thumbnail, tick, thumbnail file, an empty text, display name.
    enum Column { ThumbColumn, TickColumn, ThumbFileColumn, TextColumn, NameColumn, ColumnCount };

    QLabel* HeadingLabel;
    QTableWidget* Grid;
    QPushButton* AlleMarkierenBitBtn;
    QPushButton* AlleUnmarkierenBitBtn;
    QGroupBox* FormatGroupBox;
    QRadioButton* FormatButtons[6];
    QGroupBox* SizeGroupBox;
    QRadioButton* OriginalSizeButton;
    QRadioButton* OtherSizeButton;
    QLineEdit* SizeEdit;
    QLabel* SizeLabel;
    QLabel* SizeHintLabel;
    QPushButton* KonvertierenBitBtn;
    QPushButton* AbbrechenBitBtn;

    void KonvertierenBitBtnClick();
    bool isTicked(int row) const;
    void setTicked(int row, bool on);

protected:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

private:
    void fillGrid();
    void tickAll(bool on);
    void showSizeChoice();

    std::vector<ConversionRow> rows_;
    QStringList thumbnails_;
    QString convertFolder_;
    bool removeLocation_;
    QButtonGroup* formats_;
    bool converted_ = false;
};

} // namespace batch
