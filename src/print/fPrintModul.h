#pragma once
// The print module: the pictures of the editor's list in a grid to tick, order and give texts,
// and one of three panels for the mode: printing pictures (photo formats, thumbnail sheet,
// photo cards), the photo album (title, fonts, background, frame) or sending by e-mail.
// "Vorschau / Drucken" (Enter) asks where the print goes and runs the layout into the preview,
// a PDF opened with the desktop's viewer, or a PDF file the user names; "E-Mail versenden"
// hands the scaled pictures to the mail program. "Schließen" (Escape) keeps the settings.

#include "print/PrintModuleRows.h"
#include "print/PrintModuleSettings.h"
#include "print/fSelectProgrammOrPdf.h"
#include "widgets/ui/ToolWindowShell.h"

#include <functional>
#include <vector>

class QCheckBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QTimer;

namespace print {

enum class PrintModuleMode { Pictures = 0, Album = 1, Mail = 2 };

struct PrintModuleContext {
    PrintModuleMode mode = PrintModuleMode::Pictures;
    bool textsAllowed = true;
    int languageIndex = 1;
    bool inchMode = false;
    QString userDataFolder;
    QString workTempFolder;
    QString productTitle;
    QString openFolder;      // where the PDF export's save dialog starts
    QStringList moduleLines; // THUMB|DISPLAYNAME per picture of the editor's list
};

// What the module hands to the desktop (tests replace them).
struct PrintModuleDesktop {
    std::function<bool(const QString& path)> open;   // a PDF or .eml file
    std::function<QString()> pdfViewer;              // the desktop's PDF program, empty for none
};

class TPrintModulForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TPrintModulForm(const widgets::ToolLook& look, PrintModuleContext context, OutputChoice& lastOutput,
                    PrintModuleDesktop desktop, QWidget* parent = nullptr);

    const std::vector<PrintModuleRow>& rows() const { return rows_; }
    // The PDF written last (empty before).
    const QString& lastPdf() const { return lastPdf_; }

    QLabel* HeadingLabel;
    QTableWidget* GalleryNextGrid;
    QPushButton* MarkAllBtn;
    QPushButton* UnmarkAllBtn;
    QPushButton* UpBtn;
    QPushButton* DownBtn;
    QPushButton* TextBtn;
    // print panel
    QGroupBox* PrintPanel;
    QRadioButton* ModeAllRadio;
    QRadioButton* ModeThumbsRadio;
    QRadioButton* ModeCardsRadio;
    QGroupBox* FormatGroup;
    std::vector<QRadioButton*> FormatRadios;
    QRadioButton* OtherSizeRadio;
    QLineEdit* OtherSizeEdit;
    QLabel* OtherSizeUnit;
    QGroupBox* CardGroup;
    std::vector<QRadioButton*> CardRadios;
    QGroupBox* TextGroup;
    QCheckBox* CenterCheck;
    QCheckBox* FileNameCheck;
    QCheckBox* TextCheck;
    QCheckBox* FooterCheck;
    // album panel
    QGroupBox* AlbumPanel;
    QLineEdit* TitleEdit;
    QLabel* TitleFontLabel;
    QLabel* TextFontLabel;
    QFontComboBox* NxFontComboBox2;
    QSlider* FontSizeTrackBar2;
    QLabel* FontSizeLabel2;
    QPushButton* ColorPanel2;
    QFontComboBox* NxFontComboBox1;
    QSlider* FontSizeTrackBar1;
    QLabel* FontSizeLabel1;
    QPushButton* ColorPanel1;
    QPushButton* BackgroundBtn;
    QPushButton* NoBackgroundBtn;
    QLabel* BackgroundLabel;
    QCheckBox* ShadowCheck;
    QCheckBox* AlbumFooterCheck;
    // mail panel
    QGroupBox* MailPanel;
    QLineEdit* EmailEdit;
    QRadioButton* BigPicRadio;
    QRadioButton* MiddlePicRadio;
    QRadioButton* SmallPicRadio;
    QRadioButton* OriginalPicRadio;
    // progress and buttons
    QProgressBar* ProgressBar1;
    QLabel* PercentLabel;
    QTimer* ProgressTimer;
    QPushButton* PrintBitBtn;
    QPushButton* CloseBitBtn;

    void done(int result) override;

protected:
    // Alt+F switches the photo cards on for good.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    QWidget* buildPrintPanel();
    QWidget* buildAlbumPanel();
    QWidget* buildMailPanel();
    void fillGrid();
    void gridChanged(int row, int column);
    void moveSelected(bool up);
    void updatePrintChoices();
    void showPhotoCards();
    void PrintBitBtnClick();
    void printPictures();
    void sendMail();
    void ProgressTimerTimer();
    bool photoCardsOffered() const;

    PrintModuleContext context_;
    OutputChoice& lastOutput_;
    PrintModuleDesktop desktop_;
    std::vector<PrintModuleRow> rows_;
    PrintModuleSettings settings_;
    PhotoAlbumSettings album_;
    bool filling_ = false;
    QString lastPdf_;
};

} // namespace print
