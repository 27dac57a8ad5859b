#pragma once

#include <QObject>
#include <QString>

// One file to fetch: where from, where to and what to expect. Made and owned by its user
// (its parent); the engine never deletes a task and only passes its pointer along in its
// reports. The engine fills in the two sizes while the task runs.
// GUI thread only.
class DownloadTask : public QObject
{
    Q_OBJECT

public:
    // The engine neither reads nor changes it; its user stores its own first value, 0.
    enum TaskState { Waiting = 0 };
    Q_ENUM(TaskState)

    explicit DownloadTask(QObject* parent = nullptr);

    QString url;
    QString savePath;
    QString name;          // the user's own name for the task
    QString expectedHash;  // lower-case hex SHA-256 of the finished file; empty: no check
    qint64 totalBytes = 0; // the size the server announced; 0 until it announces one
    qint64 downloadedBytes = 0;
    TaskState state = Waiting;
    bool verify = true;
};
