/*
 * Fetches the themes that a server lists and the local folders lack. A request reads the official
 * and the personal catalogue side by side, and listed themes not yet on disk become queued tasks;
 * addAllTaskFinished follows once both catalogues are handled. The first startNextTask call is
 * left to the class's user. From then on one task at a time goes to the shared engine, a finished
 * archive is unpacked beside itself, and the end of a task queues the next start until
 * allFinished. The constructor must have found a match file, a folder name and a server address,
 * or nothing is fetched.
 */
#include "DownloadThemeManager.h"

#include "AppPaths.h"
#include "ArchiveUnpacker.h"
#include "DebugLog.h"
#include "DownloadManager.h"
#include "DownloadTask.h"
#include "MatchFile.h"
#include "ThemeCatalogue.h"
#include "ThemeFolders.h"
#include "ThemeNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Added to the base name when a task is queued and cut off again for unpacking, so the folder that
// results has the name queueThemes looks for.
const QString kArchiveExtension = QStringLiteral(".theme");

QString folderOf(int width, int height, ThemeServerAddress::Catalogue catalogue)
{
    return catalogue == ThemeServerAddress::Catalogue::Official ? ThemeFolders::officialFolder(width, height)
                                                                : ThemeFolders::personalFolder(width, height);
}

QString kindName(ThemeServerAddress::Catalogue catalogue)
{
    return catalogue == ThemeServerAddress::Catalogue::Official ? QStringLiteral("official")
                                                                : QStringLiteral("personal");
}

// Gives nothing when the file cannot be opened; otherwise the answer is MatchFile's, from the
// first 4096 bytes at most.
std::optional<QString> readFolderName(const QString& matchPath)
{
    QFile file(matchPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return MatchFile::folderName(file.read(4096));
}

// Nothing left at path: a real folder goes with what it holds (links inside it as links),
// anything else, a link above all, as itself.
bool removePartFolder(const QString& path)
{
    // isDir() follows links, so a link to a folder needs the second test to be kept from the
    // recursive removal.
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    // exists() is false for a link whose target is gone, hence the separate link test. A path with
    // nothing there counts as removed.
    return !(info.exists() || info.isSymLink()) || QFile::remove(path);
}

} // namespace

DownloadThemeManager::DownloadThemeManager(const ThemeDownloadOptions& options, QObject* parent)
    : QObject(parent)
    , m_catalogueTimeoutMs(options.catalogueTimeoutMs)
{
    const QString matchPath =
        options.matchFile.isEmpty() ? AppPaths::assetPath(QString::fromLatin1(MatchFile::kFileName)) : options.matchFile;
    // Each early return from here on comes before the network objects are made, which is why the
    // destructor tests them for null.
    if (!QFileInfo::exists(matchPath)) {
        DebugLog::write(QStringLiteral("company file not exit"));
        return;
    }
    const std::optional<QString> folder = readFolderName(matchPath);
    if (!folder) {
        DebugLog::write(QStringLiteral("theme downloads off: %1 names no catalogue folder").arg(matchPath));
        return;
    }
    m_serverBase = ThemeServerAddress::base(options.serverBase);
    if (m_serverBase.isEmpty()) {
        DebugLog::write(QStringLiteral("theme downloads off: no theme server address"));
        return;
    }
    m_enabled = true;
    m_catalogueFolder = *folder;
    DebugLog::write(QStringLiteral("update company str: ") + m_catalogueFolder);

    // One manager per catalogue: the finished signal that arrives then tells which catalogue the
    // reply belongs to.
    m_officialFetcher = new QNetworkAccessManager(this);
    m_personalFetcher = new QNetworkAccessManager(this);
    connect(m_officialFetcher, &QNetworkAccessManager::finished, this, &DownloadThemeManager::onDownloadOfficialFinished);
    connect(m_personalFetcher, &QNetworkAccessManager::finished, this, &DownloadThemeManager::onDownloadPersonalFinished);
    // Connected to the object itself, so that markHandled's signal also runs the check whether
    // both catalogues are done.
    connect(this, &DownloadThemeManager::addTaskFinished, this, &DownloadThemeManager::onAddTaskFinished);
    m_engine = DownloadManager::instance();
    if (DownloadManager* engine = m_engine) {
        connect(engine, &DownloadManager::taskProgress, this, &DownloadThemeManager::onTaskProgress);
        connect(engine, &DownloadManager::taskFinished, this, &DownloadThemeManager::onTaskFinished);
        connect(engine, &DownloadManager::taskError, this, &DownloadThemeManager::onTaskError);
    }
}

DownloadThemeManager::~DownloadThemeManager()
{
    // Cut off first, so that no engine report reaches an object that is being taken apart.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    // Must come before the aborts below: abort() makes a reply finish at once, and its manager
    // would call onCatalogueFinished during destruction.
    for (QNetworkAccessManager* fetcher : {m_officialFetcher, m_personalFetcher}) {
        if (fetcher)
            disconnect(fetcher, nullptr, this, nullptr);
    }
    for (QNetworkReply* reply : {m_officialReply.data(), m_personalReply.data()}) {
        if (reply) {
            disconnect(reply, nullptr, this, nullptr);
            reply->abort();
        }
    }
    // The tasks are children: the engine stops the running one as it goes.
    delete m_current;
    m_current = nullptr;
    qDeleteAll(m_queue);
    m_queue.clear();
}

bool DownloadThemeManager::isEnabled() const
{
    return m_enabled;
}

QString DownloadThemeManager::catalogueFolder() const
{
    return m_catalogueFolder;
}

int DownloadThemeManager::queuedCount() const
{
    return m_queue.size();
}

// ---------------------------------------------------------------- catalogues

void DownloadThemeManager::requestThemeInfo(int width, int height)
{
    // Kept even when downloads are off; queueThemes and fetchCatalogue read the size from here.
    m_width = width;
    m_height = height;
    if (!m_enabled)
        return;
    // Reset before the new fetches, so that this request waits for both of its own replies. Tasks
    // already queued stay in the queue.
    m_officialHandled = false;
    m_personalHandled = false;
    m_cataloguesRead = false;
    m_serving = true;
    // Overwriting the two pointers makes replies of an earlier request stale; onCatalogueFinished
    // drops them when they arrive.
    m_officialReply = fetchCatalogue(m_officialFetcher, Catalogue::Official);
    m_personalReply = fetchCatalogue(m_personalFetcher, Catalogue::Personal);
}

QNetworkReply* DownloadThemeManager::fetchCatalogue(QNetworkAccessManager* fetcher, Catalogue catalogue)
{
    const QUrl url = ThemeServerAddress::catalogueUrl(m_serverBase, MatchFile::pathSegment(m_catalogueFolder), m_width,
                                                      m_height, catalogue);
    QNetworkReply* reply = fetcher->get(DownloadRequest::make(url, m_catalogueTimeoutMs));
    // A catalogue is a few lines; a server that sends more is not read to the end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, catalogue](qint64 received, qint64) {
        // The count is the total received so far, so the limit covers the whole reply. A reply
        // that has already finished is left alone.
        if (received <= kMaxCatalogueBytes || !reply->isRunning())
            return;
        DebugLog::write(QStringLiteral("theme catalogue %1 larger than %2 bytes: not read further")
                            .arg(kindName(catalogue))
                            .arg(kMaxCatalogueBytes));
        // The abort ends the reply with an error, so onCatalogueFinished counts this catalogue as
        // empty and the request still completes.
        reply->abort();
    });
    return reply;
}

void DownloadThemeManager::onDownloadOfficialFinished(QNetworkReply* reply)
{
    onCatalogueFinished(reply, Catalogue::Official);
}

void DownloadThemeManager::onDownloadPersonalFinished(QNetworkReply* reply)
{
    onCatalogueFinished(reply, Catalogue::Personal);
}

void DownloadThemeManager::onCatalogueFinished(QNetworkReply* reply, Catalogue catalogue)
{
    // Deferred, because the reply is still in use by the signal that led here.
    reply->deleteLater();
    QPointer<QNetworkReply>& current = catalogue == Catalogue::Official ? m_officialReply : m_personalReply;
    // A reply replaced by a newer request must neither queue themes nor mark the newer one's
    // catalogue as handled.
    if (reply != current)
        return;
    current = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 404) {
        // A size without themes on the server.
    } else if (reply->error() != QNetworkReply::NoError || !DownloadRequest::statusIsSuccess(status)) {
        DebugLog::write(QStringLiteral("theme catalogue %1 failed (%2): %3, counted empty")
                            .arg(kindName(catalogue))
                            .arg(status)
                            .arg(reply->errorString()));
    } else {
        queueThemes(reply->readAll(), catalogue);
    }
    // Reached after a 404 and after a failure too; otherwise the wait for both catalogues would
    // never end.
    markHandled(catalogue);
}

void DownloadThemeManager::queueThemes(const QByteArray& ini, Catalogue catalogue)
{
    // The size is that of the current request, which fits because stale replies never get this
    // far.
    const QString folder = folderOf(m_width, m_height, catalogue);
    for (const ThemeCatalogue::Entry& entry : ThemeCatalogue::parse(ini)) {
        // Present themes are not fetched again, even when the server's copy changed.
        if (QFileInfo::exists(folder + QLatin1Char('/') + entry.baseName))
            continue;
        const QString savePath = folder + QLatin1Char('/') + entry.baseName + kArchiveExtension;
        // Covers a theme listed twice and a request repeated while earlier downloads are pending.
        if (isQueued(savePath))
            continue;
        auto* task = new DownloadTask(this);
        task->url = entry.url.toString(QUrl::FullyEncoded);
        task->savePath = savePath;
        task->name = entry.fileName;
        task->state = DownloadTask::Waiting;
        // The size of an archive left there earlier, or 0 when there is none.
        task->downloadedBytes = QFileInfo(savePath).size();
        m_queue.append(task);
    }
}

bool DownloadThemeManager::isQueued(const QString& savePath) const
{
    // The running task has left the queue, so it is compared separately.
    if (m_current && m_current->savePath == savePath)
        return true;
    for (const DownloadTask* task : m_queue) {
        if (task->savePath == savePath)
            return true;
    }
    return false;
}

void DownloadThemeManager::markHandled(Catalogue catalogue)
{
    if (catalogue == Catalogue::Official)
        m_officialHandled = true;
    else
        m_personalHandled = true;
    // Emitted for each catalogue; onAddTaskFinished lets only the second one of a request through.
    emit addTaskFinished();
}

void DownloadThemeManager::onAddTaskFinished()
{
    if (!m_officialHandled || !m_personalHandled)
        return;
    // Cleared so that one request gives one addAllTaskFinished.
    m_officialHandled = false;
    m_personalHandled = false;
    // Set before the signal: a receiver may call startNextTask at once, and with an empty queue
    // that call needs the flag to emit allFinished.
    m_cataloguesRead = true;
    emit addAllTaskFinished();
}

// ---------------------------------------------------------------- downloads

void DownloadThemeManager::startNextTask()
{
    // One download at a time, although the engine has room for more. This also makes a surplus
    // call harmless.
    if (m_current)
        return;
    if (m_queue.isEmpty()) {
        DebugLog::write(QStringLiteral("All tasks finished"));
        // Once per request, and only after both catalogues are read.
        if (m_serving && m_cataloguesRead) {
            // Cleared before the signal, since a receiver may call requestThemeInfo, which sets it
            // again for the new request.
            m_serving = false;
            emit allFinished();
        }
        return;
    }
    if (!m_engine) {
        DebugLog::write(QStringLiteral("no download engine: the application is ending"));
        return;
    }
    // Set before the engine is started, because the report handlers accept only the task stored
    // here.
    m_current = m_queue.takeFirst();
    m_engine->addTask(m_current);
    m_engine->startTask(m_current);
}

void DownloadThemeManager::onTaskProgress(DownloadTask* task, qlonglong current, qlonglong total, qlonglong speed)
{
    // The engine is shared by the whole process, so reports on other users' tasks arrive here as
    // well.
    if (!task || task != m_current)
        return;
    DebugLog::write(QStringLiteral("Progress: %1 %2 / %3").arg(task->name).arg(current).arg(total));
    emit progress(task->name, current, total, speed);
}

void DownloadThemeManager::onTaskFinished(DownloadTask* task, bool success)
{
    // After a failure the engine sends taskError and then taskFinished. onTaskError has cleared
    // m_current by then, so the second report is ignored and listeners hear of one end.
    if (!task || task != m_current)
        return;
    DebugLog::write(QStringLiteral("Task finished: %1 %2").arg(task->name).arg(success));
    // Unpacked before it is announced, so the lists reloaded on the announcement show it.
    const bool inPlace = success && extractThemeZip(task->savePath);
    const QString name = task->name;
    // The task is given up before the signal, so a receiver may already call startNextTask; the
    // queued call then finds a current task and returns.
    endCurrentTask();
    emit taskFinished(name, inPlace);
}

void DownloadThemeManager::onTaskError(DownloadTask* task, QString msg)
{
    if (!task || task != m_current)
        return;
    DebugLog::write(QStringLiteral("Task error: %1 %2").arg(task->name, msg));
    const QString name = task->name;
    endCurrentTask();
    emit taskFinished(name, false);
}

void DownloadThemeManager::endCurrentTask()
{
    // Not deleted at once: after taskError the engine still passes the same pointer along in
    // taskFinished.
    m_current->deleteLater();
    m_current = nullptr;
    // Queued: the engine is still inside its report of the task that ended.
    QMetaObject::invokeMethod(this, &DownloadThemeManager::startNextTask, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- unpacking

bool DownloadThemeManager::extractThemeZip(const QString& archive)
{
    const QFileInfo info(archive);
    if (!info.isFile())
        return false;
    const QString fileName = info.fileName();
    // Another extension loses its last part alone: "a.b.zip" becomes "a.b".
    const QString base = fileName.endsWith(kArchiveExtension) ? fileName.chopped(kArchiveExtension.size())
                                                              : info.completeBaseName();
    // Checked before the name goes into paths, since one of them is removed recursively below.
    if (!ThemeNames::isSafeName(base))
        return false;
    const QString folder = info.absolutePath();
    const QString finalFolder = folder + QLatin1Char('/') + base;
    // For "/t/theme_a.theme" the archive is unpacked into "/t/.theme_a.part" and then renamed to
    // "/t/theme_a". Both lie in one folder, so the theme gets its final name only when it is
    // complete.
    const QString partFolder = folder + QStringLiteral("/.") + base + QStringLiteral(".part");

    // What a killed unpack left goes, a link as the link alone: removeRecursively on a
    // link empties the folder it names. The archive is then unpacked only into a folder
    // made here for it, never into whatever the name held.
    if (!removePartFolder(partFolder) || !QDir().mkdir(partFolder)) {
        DebugLog::write(QStringLiteral("cannot make %1 to unpack %2 into").arg(partFolder, archive));
        return false;
    }
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly)) {
        QDir(partFolder).removeRecursively();
        return false;
    }
    // The base name is also the top folder required inside: "theme_a.theme" must hold
    // "theme_a/...".
    const ArchiveUnpacker::Result result = ArchiveUnpacker::unpack(file, partFolder, base);
    // Closed before the removal at the end, as Windows does not delete a file that is open this
    // way.
    file.close();
    if (!result.ok) {
        DebugLog::write(QStringLiteral("cannot unpack %1: %2").arg(archive, result.error));
        QDir(partFolder).removeRecursively();
        return false;
    }
    // The link test also finds a link with a missing target, which exists() does not report. What
    // is there stays untouched, and the download still counts as in place.
    if (QFileInfo::exists(finalFolder) || QFileInfo(finalFolder).isSymLink()) {
        DebugLog::write(QStringLiteral("theme folder %1 appeared meanwhile: kept, download dropped").arg(finalFolder));
        QDir(partFolder).removeRecursively();
    } else if (!QDir().rename(partFolder, finalFolder)) {
        DebugLog::write(QStringLiteral("cannot move %1 to %2").arg(partFolder, finalFolder));
        QDir(partFolder).removeRecursively();
        return false;
    }
    // Removed last, once a theme folder stands under the final name; an archive that cannot be
    // removed makes the result false.
    return QFile::remove(archive);
}
