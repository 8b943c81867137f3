#pragma once
// The recent-files panel under the command bar: the caption of the normal open command on top,
// then up to ten recent entries, black when the file (or folder) is there and silver when not.
// Clicking the caption asks for the normal dialog; clicking an entry asks to open its path.

#include "editor/RecentFiles.h"

#include <QFrame>
#include <vector>

class QLabel;

namespace editor {

class HistoryPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kEntries = 10;
    static const QColor kPresentColour; // black
    static const QColor kMissingColour; // silver

    explicit HistoryPanel(QWidget* parent = nullptr);

    // Fills the panel; `folders` decides whether an entry must be a folder or a file.
    void showEntries(const QString& normalCaption, const std::vector<RecentEntry>& entries,
                     bool folders, int scalePercent);
    QLabel* normalOpenLabel() const { return NormalOpenLabel; }
    QLabel* itemLabel(int index) const; // 0-based
    QString itemPath(int index) const;
    bool foldersShown() const { return folders_; }

signals:
    void normalOpenClicked();
    void entryClicked(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The pointer left the panel after visiting it: the panel closes.
    void leaveEvent(QEvent* event) override;

private:
    QLabel* NormalOpenLabel;
    QLabel* ItemLabels[kEntries];
    QString paths_[kEntries];
    bool folders_ = false;
};

} // namespace editor
