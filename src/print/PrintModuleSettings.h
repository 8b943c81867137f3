#pragma once
// The print module's settings files in the user's data folder:
//   "printmodul.ini"        options and the e-mail recipient,
//   "photoalbum.ini"        album title, fonts, colours and background picture,
//   "photoalbum-texts.ini"  one line per picture text: key + "|" + text,
//   "Fotocards_ON.ini"      marker: the photo-card choice is offered in every edition.

#include "print/ReportModel.h"

#include <QString>
#include <map>

namespace print {

inline constexpr auto kPrintModuleIni = "printmodul.ini";
inline constexpr auto kPhotoAlbumIni = "photoalbum.ini";
inline constexpr auto kAlbumTextsFile = "photoalbum-texts.ini";
inline constexpr auto kPhotoCardsMarker = "Fotocards_ON.ini";

// 600, 400, 150 or full size.
inline constexpr int kMailFullSize = 999999;

struct PrintModuleSettings {
    int mailPictureSize = 400;
    QString email;
    bool printFileNames = true;
    bool centreImages = false;
    bool printFooter = true;
    bool printTexts = true;
    bool shadow = false;
};
PrintModuleSettings readPrintModuleSettings(const QString& userDataFolder);
bool writePrintModuleSettings(const QString& userDataFolder, const PrintModuleSettings& settings);

struct AlbumFont {
    QString name = QStringLiteral("Arial Black");
    int size = 12; // points
    QColor colour = Qt::black;
};

struct PhotoAlbumSettings {
    QString title;
    AlbumFont titleFont{QStringLiteral("Arial Black"), 14, Qt::black};
    AlbumFont textFont{QStringLiteral("Arial Black"), 12, Qt::black};
    QString background; // cleared when the file no longer exists
};
PhotoAlbumSettings readPhotoAlbumSettings(const QString& userDataFolder);
bool writePhotoAlbumSettings(const QString& userDataFolder, const PhotoAlbumSettings& settings);

// "RRGGBB" and back; an unreadable text gives black.
QString colourText(const QColor& colour);
QColor colourFromText(const QString& text);

// The picture texts by key (WorkTempFolder + display name).
std::map<QString, QString> readAlbumTexts(const QString& userDataFolder);
// Replaces the key's line in place, or appends one, and rewrites the file.
bool storeAlbumText(const QString& userDataFolder, const QString& key, const QString& text);

bool photoCardsMarked(const QString& userDataFolder);
bool markPhotoCards(const QString& userDataFolder);

} // namespace print
