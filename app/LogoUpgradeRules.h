#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

// What the settings window knows of a logo the user picked and of the panel it is for.
struct LogoFacts
{
    QString path;
    int vendorId = 0;
    int productId = 0;
    QSize panelSize;        // the panel's own size, as it reported it
    int rotation = 0;       // the canvas's rotation index, 0..3
    QSize mediaSize;        // picture or video size; 0 x 0 when it cannot be read
    qint64 fileBytes = -1;  // -1 when the path names no regular file
    QString versionText;    // what the panel answered to the version request
};

// What to do with it.
struct LogoDecision
{
    enum class Action
    {
        Stop,   // nothing happens (no message)
        Refuse, // the message is shown, nothing is sent
        Send,   // the picked file goes to the panel
        Turn,   // the file is turned a quarter clockwise first, and the result is sent
    };
    enum class Media
    {
        Picture,
        Video,
    };

    Action action = Action::Stop;
    Media media = Media::Picture;
    QString message;
};

// The checks a logo passes before it is sent: file size (larger limit for the panels'
// shared vendor), the panel's version text, the file's extension ("jpg" or "mp4",
// exactly), then the media size against the panel. The tall-panel family (the unpadded
// tall panels) turns 1920 x W pictures and videos for its 1920-high panels of width W
// and takes videos; other panels take pictures only, checked against the canvas's
// rotation. A video for a 1080 x 1920 panel of the family is refused as not supported.
//
// Pure; any thread. Messages are translated where the user reads them translated.
class LogoUpgradeRules
{
public:
    static constexpr qint64 kMiB = 1024 * 1024;
    static constexpr qint64 kLimitBytes = 1 * kMiB;
    static constexpr qint64 kLargeLimitBytes = 5 * kMiB;
    static constexpr const char* kVersionMark = "Ruvir Arirada Device";

    static LogoDecision decide(const LogoFacts& facts);

    // The text after the path's last "."; the whole path when it holds none.
    static QString extensionOf(const QString& path);
    static bool isTallPanelFamily(int vendorId, int productId);
    static qint64 sizeLimitBytes(int vendorId);

private:
    static LogoDecision picture(const LogoFacts& facts);
    static LogoDecision video(const LogoFacts& facts);
};
