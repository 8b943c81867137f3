#pragma once
// "Bilder speichern?": asks before a picture file is overwritten.
// Accepted = "Speichern" (Enter), Rejected = "Abbrechen" (Escape). The check box "Alle Bilder
// überschreiben" is shown only when the caller asks for it (saving a series) and is unticked
// each time the window is shown; every change of it is signalled at once, so the caller can
// switch its further overwrite questions off or on again.

#include "editor/ui/SaveQuestionWindow.h"

class QCheckBox;

namespace editor {

class TSaveWizzard2 : public SaveQuestionWindow {
    Q_OBJECT
public:
    explicit TSaveWizzard2(const widgets::ToolLook& look, QWidget* parent = nullptr);

    // The question, e.g. "Bild /a/b.jpg existiert bereits.\nMöchten Sie es ersetzen?".
    void setMessage(const QString& text);
    void setOverwriteAllVisible(bool visible);
    bool overwriteAll() const;

    QPushButton* saveButton() const { return SpeichernBitBtn; }
    QPushButton* cancelButton() const { return AbbrechenBitBtn; }
    QCheckBox* overwriteAllBox() const { return AskForSaveCheckBox; }

signals:
    void overwriteAllChanged(bool overwriteAll);

private:
    QString ownTitle() const override;
    void retranslateUi() override;
    void prepareShowing() override;

    QLabel* InfoLabel;
    QCheckBox* AskForSaveCheckBox;
    QPushButton* AbbrechenBitBtn;
};

} // namespace editor
