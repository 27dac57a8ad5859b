#pragma once

#include "DownloadRequest.h"
#include "ThemeServerAddress.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class DownloadManager;
class DownloadTask;
class QNetworkAccessManager;
class QNetworkReply;

// What the theme downloader is built with; the program takes the defaults, tests name a
// local server and a "match.dat" of their own.
struct ThemeDownloadOptions
{
    QString serverBase; // empty: ThemeServerAddress::base()
    QString matchFile;  // empty: AppPaths::assetPath("match.dat")
    int catalogueTimeoutMs = DownloadRequest::kDefaultTransferTimeoutMs;
};

// Fetches ready-made themes for one panel size at a time. requestThemeInfo asks the
// server for the size's two catalogues ("official": the landscape themes, "personal":
// the portrait ones); each listed theme whose folder is not on disk is queued once, and
// the downloads then run one after another through the DownloadManager. Each archive is
// saved as "<folder>/<base>.theme" and unpacked beside it (extractThemeZip).
//
// Signals: addTaskFinished per catalogue dealt with, addAllTaskFinished once both are
// (the home page answers with startNextTask), taskFinished(name, success) after each
// download has been unpacked or has failed, and allFinished exactly once per request
// once the queue is empty. A catalogue that fails (other than 404, which means "no
// themes") is logged and counts as empty, so a request always ends.
//
// Without "match.dat", or without a server address, nothing is ever requested and no
// signal is emitted. Requests do not overlap: the home page asks for the next size only
// after allFinished.
//
// Destroying the manager aborts its catalogue replies and its running download; nothing
// is reported after.
// GUI thread only.
class DownloadThemeManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxCatalogueBytes = 1024 * 1024;

    explicit DownloadThemeManager(const ThemeDownloadOptions& options = ThemeDownloadOptions(),
                                  QObject* parent = nullptr);
    ~DownloadThemeManager() override;

    bool isEnabled() const;
    QString catalogueFolder() const;
    int queuedCount() const;

    void requestThemeInfo(int width, int height);

    // Unpacks "<folder>/<base>.theme" into "<folder>/<base>" through the hidden folder
    // "<folder>/.<base>.part", which is renamed only once every entry is written; then the
    // archive is deleted. A theme folder that appeared meanwhile (a user's own) is kept
    // and the new copy dropped. An archive that cannot be unpacked stays under its
    // ".theme" name and nothing else is left behind. True when the theme is in place.
    static bool extractThemeZip(const QString& archive);

public slots:
    void startNextTask();
    void onDownloadOfficialFinished(QNetworkReply* reply);
    void onDownloadPersonalFinished(QNetworkReply* reply);
    void onTaskProgress(DownloadTask* task, qlonglong current, qlonglong total, qlonglong speed);
    void onTaskFinished(DownloadTask* task, bool success);
    void onTaskError(DownloadTask* task, QString msg);

signals:
    void progress(QString taskName, qlonglong current, qlonglong total, qlonglong speed);
    void taskFinished(QString taskName, bool success);
    void allFinished();
    void addTaskFinished();
    void addAllTaskFinished();

private:
    using Catalogue = ThemeServerAddress::Catalogue;

    QNetworkReply* fetchCatalogue(QNetworkAccessManager* fetcher, Catalogue catalogue);
    void onCatalogueFinished(QNetworkReply* reply, Catalogue catalogue);
    void queueThemes(const QByteArray& ini, Catalogue catalogue);
    bool isQueued(const QString& savePath) const;
    void markHandled(Catalogue catalogue);
    void onAddTaskFinished();
    void endCurrentTask();

    bool m_enabled = false;
    QString m_catalogueFolder;
    QString m_serverBase;
    int m_catalogueTimeoutMs;
    int m_width = 0;
    int m_height = 0;
    bool m_officialHandled = false;
    bool m_personalHandled = false;
    bool m_serving = false;
    bool m_cataloguesRead = false;
    QNetworkAccessManager* m_officialFetcher = nullptr;
    QNetworkAccessManager* m_personalFetcher = nullptr;
    QPointer<QNetworkReply> m_officialReply;
    QPointer<QNetworkReply> m_personalReply;
    QPointer<DownloadManager> m_engine;
    QList<DownloadTask*> m_queue;
    DownloadTask* m_current = nullptr;
};
