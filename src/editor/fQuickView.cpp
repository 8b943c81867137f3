/*
 * Shows one picture on a black, frameless window the size of the screen. The picture comes from a
 * file or from memory, is scaled down to the size quickViewSize gives, converted to sRGB, put into
 * ImagePanel and kept centred. Every path to the screen goes loadFile → showPicture → showImage,
 * and a null picture at any step clears the panel and closes the window. Any key press or mouse
 * press closes it with Accepted.
 */
#include "editor/fQuickView.h"

#include "editor/QuickViewFit.h"
#include "imaging/Codecs.h"
#include "imaging/ColourProfile.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/WaitCursor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace editor {

TQuickViewForm::TQuickViewForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QuickViewForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    ImagePanel = new QLabel(this);
    ImagePanel->setObjectName(QStringLiteral("ImagePanel"));
    ImagePanel->setScaledContents(true);
}

// A load error is caught and turned into a null picture, so showImage closes the window and
// returns false instead of the exception reaching the caller.
bool TQuickViewForm::loadFile(const QString& path, QSize screenSize, const QByteArray& iccProfile)
{
    imaging::Picture picture;
    try {
        const widgets::WaitCursor wait;
        picture = imaging::loadPicture(path);
    } catch (const std::exception&) {
        picture = imaging::Picture();
    }
    return showPicture(picture, screenSize, iccProfile);
}

bool TQuickViewForm::showPicture(const imaging::Picture& picture, QSize screenSize, const QByteArray& iccProfile)
{
    return showImage(picture.isNull() ? QImage() : picture.toDisplayImage(), screenSize, iccProfile);
}

bool TQuickViewForm::showImage(const QImage& image, QSize screenSize, const QByteArray& iccProfile)
{
    if (image.isNull()) {
        ImagePanel->clear();
        shownSize_ = QSize();
        close();
        return false;
    }
    // shownSize_ comes from quickViewSize, and scaling to exactly that size with IgnoreAspectRatio
    // keeps whatever aspect it chose; the panel's scaled contents then fill that same size.
    shownSize_ = quickViewSize(screenSize, image.size());
    // Reduced first, so only the shown pixels are turned into sRGB.
    QImage shown = image.scaled(shownSize_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    imaging::convertDisplayImageToSrgb(shown, iccProfile);
    ImagePanel->setPixmap(QPixmap::fromImage(shown));
    ImagePanel->resize(shownSize_);
    // The window takes the screen size before centring, so the offsets are measured against the
    // screen; for example, a 1440×1080 panel on 1920×1080 lands at (240, 0).
    resize(screenSize);
    centrePicture();
    return true;
}

int TQuickViewForm::showFile(const QString& path)
{
    // Without any screen, a 1024×768 size is still used to lay the picture out.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    if (!loadFile(path, screenSize))
        return QDialog::Rejected;
    // Loading comes first, so a failed file returns Rejected without the window ever running.
    setWindowState(windowState() | Qt::WindowFullScreen);
    return widgets::DialogService::instance().runModal(this);
}

QSize TQuickViewForm::pictureSize() const { return shownSize_; }

QRect TQuickViewForm::pictureGeometry() const { return ImagePanel->geometry(); }

void TQuickViewForm::centrePicture()
{
    ImagePanel->move((width() - ImagePanel->width()) / 2, (height() - ImagePanel->height()) / 2);
}

void TQuickViewForm::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    accept();
}

void TQuickViewForm::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    accept();
}

// Recentres after any size change, such as the switch to full screen, which happens after
// showImage has already placed the panel.
void TQuickViewForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    centrePicture();
}

} // namespace editor
