#include "PictureCache.h"

#include "DebugLog.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QVector>

#include <utility>

namespace {

struct Cache
{
    QHash<QString, QPixmap> pictures;
    QHash<QString, QSize> headerSizes;
    int decodes = 0;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

// A reader for the picture's own format only. Left to find the format itself, the first
// reader of a run loads every image-format plugin installed to ask each about the file
// before the built-in PNG reader gets it, which costs more than all the pictures a
// start-up shows.
void readerFor(QImageReader& reader, const QString& path)
{
    reader.setFileName(path);
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty())
        return;
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

// The rendering of path for the screens' scale: on a screen scaled to 150 % or more the
// double-size one beside it ("name@2x.png"), if there is one, which the reader gives a
// device pixel ratio of 2 by its name; otherwise path itself.
QString pathForScreens(const QString& path)
{
    if (!qGuiApp || qGuiApp->devicePixelRatio() < 1.5)
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= path.lastIndexOf(QLatin1Char('/')))
        return path;
    const QString doubled = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    return QFile::exists(doubled) ? doubled : path;
}

// The label's picture still waiting for the label to be shown.
const char* const kWaitingPicture = "PictureCache.waitingPicture";

// Puts a label's waiting picture on it when the label is first shown, then goes.
class ShowWatch : public QObject
{
public:
    explicit ShowWatch(QLabel* label)
        : QObject(label)
        , m_label(label)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Show) {
            const QString path = m_label->property(kWaitingPicture).toString();
            m_label->setProperty(kWaitingPicture, QVariant());
            m_label->removeEventFilter(this);
            m_label->setPixmap(PictureCache::pixmap(path));
            deleteLater();
        }
        return false;
    }

private:
    QLabel* m_label;
};

// An icon whose pictures are decoded when it is first drawn; until then its size comes
// from the normal picture's header. Drawing goes through a plain pixmap icon, so modes
// and states without a picture of their own fall back as they do there.
class WaitingIconEngine : public QIconEngine
{
public:
    struct Picture
    {
        QString path;
        QIcon::Mode mode;
        QIcon::State state;
    };

    WaitingIconEngine(QVector<Picture> pictures, QSize normalSize)
        : m_pictures(std::move(pictures))
        , m_normalSize(normalSize)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (m_decoded)
            return m_icon.actualSize(size, mode, state);
        // As a pixmap icon does it: the picture's size, shrunk to fit when larger.
        QSize fitted = m_normalSize;
        if (fitted.width() > size.width() || fitted.height() > size.height())
            fitted.scale(size, Qt::KeepAspectRatio);
        return fitted;
    }

    QIconEngine* clone() const override { return new WaitingIconEngine(*this); }

    void virtual_hook(int id, void* data) override
    {
        switch (id) {
        case QIconEngine::AvailableSizesHook: {
            auto* arg = static_cast<QIconEngine::AvailableSizesArgument*>(data);
            arg->sizes = decoded().availableSizes(arg->mode, arg->state);
            break;
        }
        case QIconEngine::IsNullHook:
            // Made only for a normal picture that has a size.
            *static_cast<bool*>(data) = false;
            break;
        default:
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon& decoded()
    {
        if (!m_decoded) {
            m_decoded = true;
            for (const Picture& picture : qAsConst(m_pictures)) {
                const QPixmap pixmap = PictureCache::pixmap(picture.path);
                if (!pixmap.isNull())
                    m_icon.addPixmap(pixmap, picture.mode, picture.state);
            }
        }
        return m_icon;
    }

    QVector<Picture> m_pictures;
    QSize m_normalSize;
    bool m_decoded = false;
    QIcon m_icon;
};

QIcon waitingIcon(const QString& normal, const QString& second, QIcon::Mode mode, QIcon::State state)
{
    const QSize normalSize = PictureCache::size(normal);
    if (normalSize.isEmpty())
        return QIcon();
    QVector<WaitingIconEngine::Picture> pictures{{normal, QIcon::Normal, QIcon::Off}};
    if (!second.isEmpty())
        pictures.append({second, mode, state});
    return QIcon(new WaitingIconEngine(pictures, normalSize));
}

} // namespace

QPixmap PictureCache::pixmap(const QString& path)
{
    Cache& store = cache();
    const auto found = store.pictures.constFind(path);
    if (found != store.pictures.constEnd())
        return found.value();
    ++store.decodes;
    QImageReader reader;
    readerFor(reader, pathForScreens(path));
    // Moved in, the decoded image is turned into the pixmap's format where it lies.
    QPixmap picture = QPixmap::fromImage(reader.read());
    if (picture.isNull())
        DebugLog::write(QStringLiteral("PictureCache: cannot load picture ") + path);
    // A failed path stays in the cache as a null pixmap, so it is reported once.
    store.pictures.insert(path, picture);
    return picture;
}

QSize PictureCache::size(const QString& path)
{
    Cache& store = cache();
    const auto decoded = store.pictures.constFind(path);
    if (decoded != store.pictures.constEnd())
        return decoded.value().size() / decoded.value().devicePixelRatio();
    const auto known = store.headerSizes.constFind(path);
    if (known != store.headerSizes.constEnd())
        return known.value();
    QImageReader reader;
    readerFor(reader, path);
    const QSize header = reader.size();
    // A picture without a readable header is decoded (or tried) after all, so that it is
    // reported the same way.
    if (!header.isValid() || header.isEmpty()) {
        const QPixmap picture = pixmap(path);
        return picture.size() / picture.devicePixelRatio();
    }
    store.headerSizes.insert(path, header);
    return header;
}

void PictureCache::showOn(QLabel* label, const QString& path)
{
    if (label->isVisible()) {
        label->setPixmap(pixmap(path));
        return;
    }
    const bool watched = label->property(kWaitingPicture).isValid();
    label->setProperty(kWaitingPicture, path);
    if (!watched)
        new ShowWatch(label);
}

QIcon PictureCache::icon(const QString& path)
{
    return waitingIcon(path, QString(), QIcon::Normal, QIcon::Off);
}

QIcon PictureCache::checkedIcon(const QString& normal, const QString& checked)
{
    return waitingIcon(normal, checked, QIcon::Normal, QIcon::On);
}

QIcon PictureCache::activeIcon(const QString& normal, const QString& active)
{
    return waitingIcon(normal, active, QIcon::Active, QIcon::Off);
}

int PictureCache::decodeCount()
{
    return cache().decodes;
}
