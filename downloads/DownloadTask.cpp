/*
 * Hands the parent to QObject, which deletes the task with it.
 */
#include "DownloadTask.h"

DownloadTask::DownloadTask(QObject* parent)
    : QObject(parent)
{
}
