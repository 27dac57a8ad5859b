#pragma once

#include <QNetworkRequest>
#include <QUrl>

// What every request to a theme server carries: redirects followed only where they are
// no less safe (never https to http) and at most kMaxRedirects times, and a transfer
// time-out, so a server that falls silent ends in an error instead of holding a place for
// good. No "Accept-Encoding" of our own: Qt then asks for gzip itself and hands over the
// decoded bytes, whose size is what the size check compares.
// Any thread (pure function).
class DownloadRequest
{
public:
    static constexpr int kMaxRedirects = 5;
    static constexpr int kDefaultTransferTimeoutMs = 30000;

    static QNetworkRequest make(const QUrl& url, int transferTimeoutMs);
    // 2xx, or no HTTP status at all (a scheme without one).
    static bool statusIsSuccess(const QVariant& statusAttribute);
};
