#include "DownloadWorker.h"

#include "DebugLog.h"
#include "DownloadRequest.h"
#include "DownloadTask.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>

#include <filesystem>
#include <system_error>

namespace {

QString overLimit(qint64 maxBytes)
{
    return QStringLiteral("Download larger than the limit of %1 bytes").arg(maxBytes);
}

} // namespace

DownloadWorker::DownloadWorker(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_transferTimeoutMs(DownloadRequest::kDefaultTransferTimeoutMs)
{
}

DownloadWorker::~DownloadWorker()
{
    dropReply();
    dropPartFile();
}

void DownloadWorker::setTransferTimeoutMs(int timeoutMs)
{
    m_transferTimeoutMs = timeoutMs;
}

void DownloadWorker::setMaxBytes(qint64 maxBytes)
{
    m_maxBytes = maxBytes;
}

void DownloadWorker::cancel()
{
    m_ended = true;
    m_task = nullptr;
    dropReply();
    dropPartFile();
}

QString DownloadWorker::partPath(const QString& savePath)
{
    return savePath + QStringLiteral(".part");
}

void DownloadWorker::start(DownloadTask* task)
{
    if (!task || m_reply || m_task) {
        emit error(QStringLiteral("Invalid task or already running"));
        return;
    }
    m_task = task;
    m_savePath = task->savePath;
    const QString folder = QFileInfo(m_savePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("Cannot create directory: ") + folder);
        return;
    }
    // The save path itself is left alone until the new file is complete. A part file left
    // by an earlier run goes first, a link as the link alone: opening it to truncate would
    // write into whatever it names. NewOnly then makes a file of our own or fails.
    m_file = new QFile(partPath(m_savePath), this);
    QFile::remove(m_file->fileName());
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(QStringLiteral("Cannot open file: ") + m_file->errorString());
        return;
    }
    task->downloadedBytes = 0;
    task->totalBytes = 0;
    m_writtenBytes = 0;

    QNetworkRequest request = DownloadRequest::make(QUrl(task->url, QUrl::TolerantMode), m_transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(kUserAgent));
    request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Connection", "keep-alive");

    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(kReadBufferBytes);
    m_previousReportBytes = 0;
    m_chunk.resize(int(kChunkBytes));

    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadWorker::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &DownloadWorker::onDownloadProgress);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadWorker::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &DownloadWorker::onError);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadWorker::onReplyFinished);
    // A redirect's own announced size says nothing about the final response.
    connect(m_reply, &QNetworkReply::redirected, this, [this] {
        if (m_task)
            m_task->totalBytes = 0;
    });
}

void DownloadWorker::onReadyRead()
{
    if (!m_reply || !m_file || !m_file->isOpen() || m_ended)
        return;
    const qint64 announced = m_task->totalBytes;
    while (m_reply->bytesAvailable() > 0) {
        const qint64 read = m_reply->read(m_chunk.data(), kChunkBytes);
        if (read <= 0)
            break;
        // Checked before writing: an endless or lying server never gets past the bound.
        if (announced > 0 && m_writtenBytes + read > announced) {
            fail(QStringLiteral("Download larger than announced: more than %1 bytes").arg(announced));
            return;
        }
        if (m_writtenBytes + read > m_maxBytes) {
            fail(overLimit(m_maxBytes));
            return;
        }
        if (m_file->write(m_chunk.constData(), read) != read) {
            fail(QStringLiteral("Cannot write to file: ") + m_file->fileName());
            return;
        }
        m_writtenBytes += read;
    }
    const qint64 downloaded = m_file->size();
    m_task->downloadedBytes = downloaded;
    m_speed = downloaded - m_previousReportBytes;
    m_previousReportBytes = downloaded;
    emit progress(downloaded, m_task->totalBytes, m_speed);
}

void DownloadWorker::onDownloadProgress(qint64, qint64 total)
{
    if (m_task && total > 0)
        m_task->totalBytes = total;
}

void DownloadWorker::onMetaDataChanged()
{
    if (!m_reply || m_ended)
        return;
    if (m_reply->hasRawHeader("Accept-Ranges"))
        DebugLog::write(QStringLiteral("Server supports ranges: ") + QString::fromLatin1(m_reply->rawHeader("Accept-Ranges")));
    else
        DebugLog::write(QStringLiteral("Server does not support ranges"));
    // The length is known before the first byte, so the bound holds from the first byte on.
    // A redirect's own length says nothing about the final response; Qt drops the length
    // of a body it decodes.
    if (!DownloadRequest::statusIsSuccess(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)))
        return;
    bool known = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known || announced <= 0)
        return;
    m_task->totalBytes = announced;
    if (announced > m_maxBytes)
        fail(overLimit(m_maxBytes));
}

void DownloadWorker::onError(QNetworkReply::NetworkError code)
{
    if (m_ended)
        return;
    fail(QStringLiteral("Network error: %1").arg(int(code)));
}

void DownloadWorker::onReplyFinished()
{
    if (m_ended || !m_reply)
        return;
    // Bytes that arrived with the end of the reply are still to be written.
    onReadyRead();
    if (m_ended)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    // Qt leaves a redirect it may not follow (or one too many) as a plain response.
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!DownloadRequest::statusIsSuccess(status)) {
        fail(QStringLiteral("Unexpected HTTP status: %1").arg(status.toInt()));
        return;
    }
    finishTransfer();
}

void DownloadWorker::finishTransfer()
{
    dropReply();
    const qint64 downloaded = m_task->downloadedBytes;
    const qint64 total = m_task->totalBytes;
    // Without an announced size, a full disk would otherwise pass for a short file.
    if (!closePartFile()) {
        fail(QStringLiteral("Cannot write to file: ") + m_file->fileName());
        return;
    }
    DebugLog::write(QStringLiteral("Download finished. Final size: %1 Expected: %2").arg(downloaded).arg(total));
    if (total >= 1 && total != downloaded) {
        fail(QStringLiteral("File size mismatch: downloaded %1, expected %2").arg(downloaded).arg(total));
        return;
    }
    const bool checkHash = m_task->verify && !m_task->expectedHash.isEmpty();
    if (checkHash) {
        verifyFile(m_file->fileName(), m_task->expectedHash);
        return;
    }
    if (!commitPartFile())
        return;
    m_ended = true;
    emit finished();
}

void DownloadWorker::verifyFile(const QString& filePath, const QString& expectedHash)
{
    const bool ownPartFile = m_file && filePath == m_file->fileName();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Cannot open file for verification: ") + filePath);
        return;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) {
        fail(QStringLiteral("Failed to calculate hash for %1").arg(filePath));
        return;
    }
    file.close();
    const bool match = QString::fromLatin1(hash.result().toHex()) == expectedHash;
    if (!ownPartFile) {
        emit verified(match, filePath);
        return;
    }
    // Only a file that matched reaches the save path.
    if (!match) {
        dropPartFile();
        m_ended = true;
        emit verified(false, m_savePath);
        return;
    }
    if (!commitPartFile())
        return;
    m_ended = true;
    emit verified(true, m_savePath);
}

bool DownloadWorker::closePartFile()
{
    // Written data may still sit in the file's buffer; close() would drop a failure to
    // write it without a word.
    const bool flushed = m_file->flush();
    m_file->close();
    return flushed && m_file->error() == QFileDevice::NoError;
}

bool DownloadWorker::commitPartFile()
{
    const QString part = m_file->fileName();
    // rename(2) replaces an earlier file at the save path in one step.
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(m_savePath).toStdString(),
                            failure);
    if (failure) {
        fail(QStringLiteral("Cannot write to file: ") + m_savePath);
        return false;
    }
    m_file->deleteLater();
    m_file = nullptr;
    return true;
}

void DownloadWorker::fail(const QString& msg)
{
    if (m_ended)
        return;
    m_ended = true;
    dropReply();
    dropPartFile();
    emit error(msg);
}

void DownloadWorker::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    // A reply that reported an error ends by itself; aborting it would report again.
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
        reply->abort();
    reply->deleteLater();
}

void DownloadWorker::dropPartFile()
{
    if (!m_file)
        return;
    m_file->close();
    m_file->remove();
    m_file->deleteLater();
    m_file = nullptr;
}
