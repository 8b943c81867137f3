#pragma once
// The quick view: one working file on the whole screen, aspect kept (see quickViewSize), the
// picture centred on black. Any key or mouse click closes it. A file that cannot be loaded
// closes it at once.

#include "imaging/Picture.h"

#include <QDialog>

class QLabel;

namespace editor {

class TQuickViewForm : public QDialog {
    Q_OBJECT
public:
    explicit TQuickViewForm(QWidget* parent = nullptr);

    // Loads the file and lays it out for a screen of this size; false (and the window closed)
    // when the file cannot be loaded.
    bool loadFile(const QString& path, QSize screenSize, const QByteArray& iccProfile = {});
    // The same for a picture in memory (a change its working file does not hold yet).
    bool showPicture(const imaging::Picture& picture, QSize screenSize, const QByteArray& iccProfile = {});
    // Loads the file for the window's screen and runs the window full-screen through the
    // DialogService; returns at once with Rejected on a loading error.
    int showFile(const QString& path);

    QSize pictureSize() const;
    QRect pictureGeometry() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void centrePicture();
    bool showImage(const QImage& image, QSize screenSize, const QByteArray& iccProfile);

    QLabel* ImagePanel;
    QSize shownSize_;
};

} // namespace editor
