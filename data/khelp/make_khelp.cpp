// Encodes the readable start-window texts into the program's "khelp.jpg".
// Usage: make_khelp SOURCE.txt TARGET
#include "app/SettingsText.h"
#include "app/StartWindowTexts.h"

#include <QFile>
#include <cstdio>

// Reads SOURCE.txt, decodes it with app::decodeSettingsText, encodes it with app::encodeKhelpText
// and writes the result to TARGET through app::writeFileAtomically. Exits 2 on wrong arguments and
// 1 on a read, encode or write failure, printing the error.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_khelp SOURCE.txt TARGET\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_khelp: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray encoded;
    QString error;
    if (!app::encodeKhelpText(app::decodeSettingsText(source.readAll()), &encoded, &error)) {
        std::fprintf(stderr, "make_khelp: %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    if (!app::writeFileAtomically(QString::fromLocal8Bit(argv[2]), encoded, &error)) {
        std::fprintf(stderr, "make_khelp: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
