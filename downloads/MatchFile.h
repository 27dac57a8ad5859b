#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// "match.dat", the file that switches theme downloads on: one QString in the theme
// stream's pinned encoding, naming the server's catalogue folder. The name becomes one
// path segment of the catalogue address, percent-encoded (a "/" in it stays inside the
// segment).
// Any thread (pure functions).
class MatchFile
{
public:
    static constexpr const char* kFileName = "match.dat";

    // The folder name, or nothing for bytes that hold no usable one (truncated, an odd
    // number of string bytes, empty, "." or "..").
    static std::optional<QString> folderName(const QByteArray& bytes);
    static QByteArray pathSegment(const QString& folderName);
};
