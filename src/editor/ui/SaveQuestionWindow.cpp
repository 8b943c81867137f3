/*
 * Builds the common frame of the save questions: the picture at top left, a stretching text column
 * beside it headed by AttentionLabel, and a button row beneath holding "Speichern", which accepts
 * the dialog.
 */
#include "editor/ui/SaveQuestionWindow.h"

#include "editor/fWizardPicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

SaveQuestionWindow::SaveQuestionWindow(const widgets::ToolLook& look, QWidget* parent)
    : ToolWindowShell(look, parent)
{
    Image1 = new QLabel(panel());
    Image1->setObjectName(QStringLiteral("Image1"));
    AttentionLabel = addHeading("AttentionLabel");
    SpeichernBitBtn = addButton("SpeichernBitBtn", EnterKey::Presses);
    connect(SpeichernBitBtn, &QPushButton::clicked, this, &QDialog::accept);

    texts_ = new QVBoxLayout;
    texts_->addWidget(AttentionLabel);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    // Stretch 1 gives the text column all the spare width, and the picture keeps its own size.
    top->addLayout(texts_, 1);
    buttons_ = buttonRow({SpeichernBitBtn});
    auto* content = addContentLayout(QMargins(16, 16, 16, 12));
    content->addLayout(top, 1);
    content->addLayout(buttons_);
}

void SaveQuestionWindow::prepareShowing()
{
    // The picture is reloaded from the look's recomFolder each time the window is shown.
    loadWizardPicture(Image1, look().recomFolder);
    SpeichernBitBtn->setFocus();
}

} // namespace editor
