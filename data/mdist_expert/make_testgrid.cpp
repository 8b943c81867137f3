// Writes the radial stretch window's demonstration grid: make_testgrid <folder>.
#include "fx/RadialStretch.h"
#include "imaging/Codecs.h"

#include <QDir>
#include <QString>

#include <cstdio>

// Paints fx::radialTestGrid into folder/testgrid.bmp, creating the folder first. Exits 2 on wrong
// arguments, 1 silently if the folder cannot be made, and 1 if painting or saving throws.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_testgrid FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    try {
        imaging::savePicture(fx::radialTestGrid(), folder + QStringLiteral("/testgrid.bmp"), imaging::SaveBmp, 24, 4);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
