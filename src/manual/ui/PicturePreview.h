#pragma once
// A picture shown stretched proportionally and centred in its widget.

#include "imaging/Picture.h"

#include <QImage>
#include <QWidget>

namespace manual {

class PicturePreview : public QWidget {
public:
    explicit PicturePreview(QWidget* parent = nullptr) : QWidget(parent) {}

    void setPicture(const imaging::Picture& picture);
    // What is shown (tests compare it with the pictures of the host).
    const QImage& shownImage() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace manual
