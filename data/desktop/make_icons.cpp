// Writes the program icon into an icon theme folder: <size>x<size>/apps/korvani.png for each
// size the window icon has.
//
//   make_icons THEME_FOLDER

#include "app/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons THEME_FOLDER\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (int size : app::kProgramIconSizes) {
        const QString folder = theme.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = folder + QStringLiteral("/korvani.png");
        if (!QDir().mkpath(folder) || !app::programIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
