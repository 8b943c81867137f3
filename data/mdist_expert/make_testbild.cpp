// Writes the cut-out's default background: make_testbild <folder>.
#include "expert/CutOutExamples.h"
#include "imaging/Codecs.h"

#include <QDir>
#include <QString>

#include <cstdio>

// Paints expert::paintDefaultBackground into folder/testbild.jpg, creating the folder first. Exits
// 2 on wrong arguments, 1 without a message if the folder cannot be made, and 1 if painting or
// saving throws.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_testbild FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    try {
        imaging::savePicture(expert::paintDefaultBackground(), folder + QStringLiteral("/testbild.jpg"),
                             imaging::SaveJpeg, 24, 4);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
