#pragma once
// What the picture fuzz targets share: silence for the decoders' complaints and the bytes of an
// input as Qt sees them.

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace fuzzsupport {

// Qt's readers report every damaged chunk; thousands of such lines hide a real fault.
inline void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}
inline const bool kQuiet = (qInstallMessageHandler(dropMessage), true);

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline std::vector<uint8_t> toVector(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace fuzzsupport
