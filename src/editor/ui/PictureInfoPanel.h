#pragma once
// The panel that floats over the view while the pointer hovers over the file list: camera data,
// format line, file name, size and date of the hovered entry's source file.

#include "editor/SourceFileInfo.h"

#include <QFrame>

class QLabel;

namespace editor {

class PictureInfoPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kTallHeight = 204;  // with camera data
    static constexpr int kShortHeight = 100; // without
    static constexpr int kWidth = 300;

    explicit PictureInfoPanel(QWidget* parent = nullptr);

    // Fills the labels and sets the height (x scalePercent / 100).
    void describe(const SourceFileInfo& info, int scalePercent);
    QString describedFile() const { return describedFile_; }
    void setDescribedFile(const QString& path) { describedFile_ = path; }
    // The label texts in order (for tests).
    QStringList lineTexts() const;

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void retranslateUi();

    SourceFileInfo info_;
    QString describedFile_;
    QLabel* InfoLabel1;
    QLabel* InfoLabel2;
    QLabel* InfoLabel3;
    QLabel* InfoLabel4;
    QFrame* Shape1;
    QLabel* InfoLabelFormat;
    QLabel* InfoLabelName;
    QLabel* InfoLabelSize;
    QLabel* InfoLabelDate;
};

} // namespace editor
