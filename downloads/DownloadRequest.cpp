/*
 * Builds requests that share one redirect and time-out policy, and judges a reply's HTTP status.
 */
#include "DownloadRequest.h"

#include <QVariant>

QNetworkRequest DownloadRequest::make(const QUrl& url, int transferTimeoutMs)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(transferTimeoutMs);
    return request;
}

bool DownloadRequest::statusIsSuccess(const QVariant& statusAttribute)
{
    if (!statusAttribute.isValid())
        return true;
    // Both bounds count as success: 204 passes, 304 does not.
    const int status = statusAttribute.toInt();
    return status >= 200 && status <= 299;
}
