#include "DispImageWidget.h"

#include "DebugLog.h"
#include "DispVideoDecoder.h"
#include "ItemNaming.h"
#include "ItemRepaints.h"
#include "PictureProxy.h"
#include "PixelGrid.h"
#include "PixelSize.h"
#include "RecordStream.h"
#include "ThemeMediaFile.h"
#include "ThemeNames.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace {

int s_nameCounter = 0;

const QString& namePrefix()
{
    static const QString prefix = QStringLiteral("image");
    return prefix;
}

constexpr double kSlowestFps = 0.1;
constexpr double kFastestFps = 60.0;
constexpr double kInitialFps = 30.0;

bool finite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

// The part of the frame under a picture area placed at its top-left corner; area beyond
// the frame is transparent.
QImage underArea(const QImage& frame, const QSize& area)
{
    if (frame.size() == area)
        return frame;
    const QRect wanted(QPoint(0, 0), area);
    if (frame.rect().contains(wanted))
        return frame.copy(wanted);
    QImage visible(area, QImage::Format_ARGB32_Premultiplied);
    visible.fill(Qt::transparent);
    QPainter painter(&visible);
    painter.drawImage(0, 0, frame);
    return visible;
}

} // namespace

DispImageWidget::DispImageWidget(QGraphicsItem* parent, const QString& name)
    : DispWidget(parent, new PictureProxy())
{
    setObjectName(ItemNaming::compose(namePrefix(), name, s_nameCounter));
    m_label = new QLabel();
    m_label->resize(kInitialSide, kInitialSide);
    m_label->setScaledContents(true);
    m_label->setMargin(0);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    setContentWidget(m_label);

    m_decoder = new DispVideoDecoder(this);
    connect(m_decoder, &DispVideoDecoder::frameUpdated, this, &DispImageWidget::handleFrameUpdated);
    m_decoder->start(QThread::InheritPriority);
}

DispImageWidget::~DispImageWidget()
{
    // The decoder is a child: its thread must be over before the children go.
    stopDecoder();
}

void DispImageWidget::setPath(const QString& path, bool force)
{
    m_path = path;
    resumeDecoder();
    m_decoder->setPath(path, force);
    m_decoder->requestFrame();
}

void DispImageWidget::resetPath(const QString& path)
{
    m_path = path;
    resumeDecoder();
    // reSetPath asks for the one frame itself: a second request here would start a
    // second frame chain.
    m_decoder->reSetPath(path);
}

// The media of an item whose decoder was stopped ahead of a theme load that then did not
// come (its file had gone) would never show: the item is still on the canvas, so new
// media starts the thread again.
void DispImageWidget::resumeDecoder()
{
    if (!m_stopping)
        return;
    m_stopping = false;
    connect(m_decoder, &DispVideoDecoder::frameUpdated, this, &DispImageWidget::handleFrameUpdated,
            Qt::UniqueConnection);
    m_decoder->start(QThread::InheritPriority);
}

QString DispImageWidget::path() const
{
    return m_path;
}

void DispImageWidget::setFrozen(bool frozen)
{
    m_frozen = frozen;
}

bool DispImageWidget::isFrozen() const
{
    return m_frozen;
}

void DispImageWidget::fillColor(const QColor& color)
{
    QPixmap filled(m_label->size());
    filled.fill(color);
    ItemRepaints::setPixmap(m_label, filled, proxy());
}

void DispImageWidget::setGeometryRect(const QRectF& rect)
{
    if (!finite(rect))
        return;
    m_label->setFixedSize(PixelSize::fromDouble(rect.width()), PixelSize::fromDouble(rect.height()));
    moveBy(rect.x(), rect.y());
}

QSize DispImageWidget::labelSize() const
{
    return m_label->size();
}

DispVideoDecoder* DispImageWidget::decoder() const
{
    return m_decoder;
}

void DispImageWidget::closeDecoder()
{
    m_decoder->close();
}

bool DispImageWidget::stopDecoder()
{
    m_stopping = true;
    disconnect(m_decoder, &DispVideoDecoder::frameUpdated, this, &DispImageWidget::handleFrameUpdated);
    return m_decoder->shutDown();
}

void DispImageWidget::stopWorkers()
{
    stopDecoder();
}

void DispImageWidget::resizeContent(qreal w, qreal h)
{
    m_label->setFixedSize(PixelSize::fromDouble(w), PixelSize::fromDouble(h));
}

QPainterPath DispImageWidget::opaqueArea() const
{
    const QGraphicsProxyWidget* shown = proxy();
    if (!shown || !shown->isVisible() || shown->opacity() < 1.0 || shown->graphicsEffect())
        return QPainterPath();
    bool invertible = false;
    const QTransform toItem = shown->itemTransform(this, &invertible);
    if (!invertible || !PixelGrid::isWholePixelShift(toItem))
        return QPainterPath();
    QPoint at;
    const QPixmap picture = static_cast<const PictureProxy*>(shown)->plainPicture(&at);
    if (picture.isNull() || picture.hasAlphaChannel())
        return QPainterPath();
    QPainterPath covered;
    covered.addRect(toItem.mapRect(QRectF(QRect(at, picture.size()))));
    return covered;
}

void DispImageWidget::handleFrameUpdated()
{
    if (m_stopping)
        return;
    // No frame: the signal was of the file before a new path; the new file's frame follows.
    const QImage frame = m_decoder->currentImage();
    if (!m_frozen && !frame.isNull())
        ItemRepaints::setPixmap(m_label, QPixmap::fromImage(underArea(frame, m_label->size())), proxy());
    m_decoder->requestFrame();
}

void DispImageWidget::browse()
{
    const QString file = QFileDialog::getOpenFileName(
        nullptr, tr("Open Image"), QDir::currentPath(),
        tr("Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)"));
    if (file.isEmpty())
        return;
    DebugLog::write(QStringLiteral("got filename: ") + file);
    playChosen(file);
    if (m_history && m_history->findText(file, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        m_history->addItem(file);
        m_history->setToolTip(file);
    }
}

void DispImageWidget::playChosen(const QString& file)
{
    setPath(file, false);
}

QGridLayout* DispImageWidget::createAttributeLayout()
{
    QGridLayout* grid = DispWidget::createAttributeLayout();
    const int row = grid->rowCount() > 0 ? grid->rowCount() - 1 : 0;
    grid->setRowStretch(row, 0);

    m_history = new QComboBox();
    auto* open = new QPushButton(tr("open..."));
    grid->addWidget(new QLabel(tr("path:")), row + 1, 0);
    grid->addWidget(m_history, row + 1, 1, 1, 2);
    grid->addWidget(open, row + 1, 3);
    connect(open, &QPushButton::clicked, this, &DispImageWidget::browse);
    connect(m_history, &QComboBox::textActivated, this, [this](const QString& entry) {
        if (!entry.isEmpty())
            playChosen(entry);
    });

    auto* speed = new QDoubleSpinBox();
    speed->setRange(kSlowestFps, kFastestFps);
    speed->setValue(kInitialFps);
    grid->addWidget(new QLabel(tr("speed(fps):")), row + 2, 0, 1, 2);
    grid->addWidget(speed, row + 2, 2);
    connect(speed, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double fps) { m_decoder->setFps(float(fps)); });
    grid->setRowStretch(row + 3, 1);
    return grid;
}

QByteArray DispImageWidget::saveData(const QString& dir)
{
    const QString source = m_decoder->path();
    // Only a regular file is copied (a link the user chose by its target's bytes, never a
    // link in a theme's "res"). This writer copies over nothing: a file of the same name in dir that holds other bytes is another
    // picture's, and the copy takes a free name.
    const bool copyable = !source.isEmpty() && ThemeMediaFile::isCopyable(source);
    const auto takenByAnother = [&](const QString& name) {
        const QString target = dir + QLatin1Char('/') + name;
        return QFileInfo::exists(target) && !ThemeMediaFile::sameContent(source, target);
    };
    const QString fileName = copyable ? ThemeMediaFile::freeName(QFileInfo(source).fileName(), takenByAnother)
                                      : QFileInfo(source).fileName();
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(kRecordType) << objectName() << QRectF(pos(), QSizeF(labelSize())) << fileName;
    RecordStream::patchLength(record);
    if (copyable) {
        const QString target = dir + QLatin1Char('/') + fileName;
        DebugLog::write(QStringLiteral("DispImageWidget::saveData source: ") + source);
        DebugLog::write(QStringLiteral("DispImageWidget::saveData target: ") + target);
        if (!QFile::exists(target))
            QFile::copy(source, target);
    } else if (!source.isEmpty()) {
        DebugLog::write(QStringLiteral("DispImageWidget::saveData: not a regular file, left out: ") + source);
    }
    return record;
}

void DispImageWidget::loadData(const QByteArray& record, const QString& dir)
{
    QDataStream in(record);
    RecordStream::pin(in);
    qint32 type = 0;
    QString name;
    QRectF rect;
    QString fileName;
    in >> type >> name >> rect >> fileName;
    DebugLog::write(QStringLiteral("type=%1 (%2, %3, %4 x %5),file:%6")
                        .arg(type)
                        .arg(rect.x())
                        .arg(rect.y())
                        .arg(rect.width())
                        .arg(rect.height())
                        .arg(fileName));
    // Records come with theme files: another kind's name, a number that is not one or a
    // file name that leaves the theme's folder is not taken.
    if (in.status() != QDataStream::Ok || type != kRecordType || !name.startsWith(namePrefix()) || !finite(rect))
        return;
    m_label->setFixedSize(PixelSize::fromDouble(rect.width()), PixelSize::fromDouble(rect.height()));
    moveBy(rect.x(), rect.y());
    setObjectName(name);
    const QString media = ThemeNames::mediaPath(dir, fileName);
    if (!media.isEmpty())
        setPath(media, false);
    if (name.contains(QLatin1String("image_theme_background")))
        setZValue(-1);
}
