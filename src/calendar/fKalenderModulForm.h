#pragma once
// The calendar window: the pictures of the editor's list in a grid to tick and order (the
// ticked rows from the top are January, February, …), one of 30 layouts with its preview, the
// year, fonts, colours, the month shadow and the page size. "Vorschau / Drucken" (Enter) asks
// where the print goes and runs the twelve pages into the preview or a PDF; "Schließen"
// (Escape) keeps the settings and the selection for the next time.

#include "calendar/CalendarRows.h"
#include "calendar/CalendarSettings.h"
#include "print/fPrintModul.h"
#include "print/fSelectProgrammOrPdf.h"
#include "widgets/ui/ToolWindowShell.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace calendar {

struct CalendarContext {
    int languageIndex = 1;
    bool inchMode = false;
    QString userDataFolder;
    QString workTempFolder;
    QString programFolder;   // holds "calender/"
    QString openFolder;      // where the PDF export's save dialog starts
    QStringList moduleLines; // THUMB|DISPLAYNAME per picture of the editor's list
};

class TKalenderModulForm : public widgets::ToolWindowShell {
    Q_OBJECT
public:
    TKalenderModulForm(const widgets::ToolLook& look, CalendarContext context, print::OutputChoice& lastOutput,
                       print::PrintModuleDesktop desktop, QWidget* parent = nullptr);

    const std::vector<CalendarRow>& rows() const { return rows_; }
    // The PDF written last (empty before).
    const QString& lastPdf() const { return lastPdf_; }

    QLabel* HeadingLabel;
    QTableWidget* PictureGrid;
    QPushButton* UpBtn;
    QPushButton* DownBtn;
    QGroupBox* LayoutGroup;
    QSpinBox* LayoutSpin;
    QLabel* PreviewImage;
    QLabel* PreviewLabel;
    QLabel* PreviewShadowLabel;
    QLabel* TipLabel;
    QLabel* YearLabel;
    QSpinBox* YearSpin;
    QGroupBox* MonthGroup;
    QFontComboBox* MonthFontCombo;
    QComboBox* MonthSizeCombo;
    QCheckBox* MonthBoldCheck;
    QCheckBox* MonthItalicCheck;
    QPushButton* MonthColourBtn;
    QCheckBox* ShadowCheck;
    QPushButton* ShadowColourBtn;
    QGroupBox* DayGroup;
    QComboBox* DayFontCombo;
    QCheckBox* DayBoldCheck;
    QCheckBox* DayItalicCheck;
    QPushButton* WeekdayColourBtn;
    QPushButton* SundayColourBtn;
    QPushButton* BackgroundColourBtn;
    QGroupBox* PageGroup;
    QRadioButton* A4Radio;
    QRadioButton* LetterRadio;
    QPushButton* PrintBitBtn;
    QPushButton* CloseBitBtn;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;
    QWidget* buildLayoutGroup();
    QWidget* buildFontGroups();
    void fillGrid();
    void gridChanged(int row, int column);
    void moveSelected(bool up);
    void layoutChanged(int value);
    void showLayout();
    void takeChoices();
    void printCalendar();

    CalendarContext context_;
    print::OutputChoice& lastOutput_;
    print::PrintModuleDesktop desktop_;
    CalendarLanguage language_;
    std::vector<CalendarRow> rows_;
    CalendarSettings settings_;
    bool filling_ = false;
    QString lastPdf_;
};

} // namespace calendar
