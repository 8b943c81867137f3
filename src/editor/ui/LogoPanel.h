#pragma once
// The classic interface's logo band: a painted gradient in the program colours with the
// product's emblem and title.

#include <QColor>
#include <QWidget>

namespace editor {

class LogoPanel : public QWidget {
    Q_OBJECT
public:
    explicit LogoPanel(QWidget* parent = nullptr);
    void setColours(const QColor& start, const QColor& end);
    void setTitle(const QString& title);
    QString title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor start_{0xFE, 0xF3, 0xE2};
    QColor end_{0xED, 0xD8, 0xC7};
    QString title_;
};

} // namespace editor
