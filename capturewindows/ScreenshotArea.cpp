/*
 * Shows a still picture of the desktop with a selection of fixed size that the user drags, and
 * emits the part under it on confirmation. The first request to show is held back: setVisible
 * starts a polling timer, waitForOthers waits until the program's hidden windows have left the
 * screen, and grabAndShow takes the picture and only then shows this window. m_picture records
 * that progress from NotTaken through Waiting to Taken. Afterwards painting and confirming both
 * work from the stored m_screenshot, and each change of the selection's position is followed by
 * clampSelection and placeToolbar.
 */
#include "ScreenshotArea.h"

#include "ItemPictures.h"
#include "PopupLook.h"
#include "ScreenGrabber.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kPollMs = 20;
const QSize kIconSize(50, 50);

QIcon buttonIcon(const char* path)
{
    QIcon icon;
    const QPixmap picture(QString::fromLatin1(path));
    icon.addPixmap(picture, QIcon::Normal, QIcon::Off);
    icon.addPixmap(picture, QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace

// width and height are the selection's size; the window itself takes the available screen
// geometry. That geometry has to be set before the selection is centred, because centred and
// clampSelection read size().
ScreenshotArea::ScreenshotArea(int width, int height, QWidget* parent)
    : QWidget(parent)
    , m_selectionWidth(width)
    , m_selectionHeight(height)
{
    ItemPictures::load();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setGeometry(ScreenGrabber::current().availableGeometry());
    setAttribute(Qt::WA_TranslucentBackground);
    // It works by keys (Escape, Return): it takes the focus when shown.
    setFocusPolicy(Qt::StrongFocus);
    m_selectionPos = centred(size(), selectionSize());
    clampSelection();
    buildToolbar();
    placeToolbar();
    m_waitTimer = new QTimer(this);
    m_waitTimer->setInterval(kPollMs);
    connect(m_waitTimer, &QTimer::timeout, this, &ScreenshotArea::waitForOthers);
}

void ScreenshotArea::buildToolbar()
{
    m_toolbar = new QWidget(this);
    m_toolbar->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 255); border-radius: 5px;"));
    m_toolbar->setFixedSize(kToolbarWidth, kToolbarHeight);
    auto* row = new QHBoxLayout(m_toolbar);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    m_ok = new QToolButton(m_toolbar);
    m_ok->setIcon(buttonIcon(":/images/screenshot_ok.png"));
    m_ok->setIconSize(kIconSize);
    m_ok->setText(tr("OK"));
    m_ok->setToolTip(m_ok->text());
    m_cancel = new QToolButton(m_toolbar);
    m_cancel->setIcon(buttonIcon(":/images/screenshot_cancel.png"));
    m_cancel->setIconSize(kIconSize);
    m_cancel->setText(tr("Cancel"));
    m_cancel->setToolTip(m_cancel->text());
    // OK keeps Qt's default icon-only style, so its text appears just in the tool tip, while
    // Cancel shows its caption.
    m_cancel->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The toolbar's black reaches its buttons and their tips: the caption is white on it,
    // and the tips keep a look of their own.
    for (QToolButton* button : {m_ok, m_cancel})
        button->setStyleSheet(QStringLiteral("QToolButton{color: white;}") + PopupLook::toolTip());
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    connect(m_ok, &QToolButton::clicked, this, &ScreenshotArea::onConfirmClicked);
    connect(m_cancel, &QToolButton::clicked, this, &ScreenshotArea::onCancelClicked);
}

QPoint ScreenshotArea::selectionPos() const
{
    return m_selectionPos;
}

QSize ScreenshotArea::selectionSize() const
{
    return QSize(m_selectionWidth, m_selectionHeight);
}

// Null until grabAndShow has run, and still null afterwards if the grabber was not available.
QPixmap ScreenshotArea::screenshot() const
{
    return m_screenshot;
}

QWidget* ScreenshotArea::toolbar() const
{
    return m_toolbar;
}

QToolButton* ScreenshotArea::okButton() const
{
    return m_ok;
}

QToolButton* ScreenshotArea::cancelButton() const
{
    return m_cancel;
}

QRect ScreenshotArea::selection() const
{
    return QRect(m_selectionPos, selectionSize());
}

// A 480x480 selection in a 1920x1080 area starts at 720, 300. A selection larger than the area
// gives a negative start, which clampSelection turns into 0.
QPoint ScreenshotArea::centred(const QSize& area, const QSize& selection)
{
    return QPoint((area.width() - selection.width()) / 2, (area.height() - selection.height()) / 2);
}

QPoint ScreenshotArea::clamped(const QPoint& pos, const QSize& area, const QSize& selection)
{
    // With an area 1920 wide and a selection of 480, x ends between 0 and 1440. If the area is
    // only 400 wide the limit is -80, so the checks below put the selection at 0 instead.
    int x = std::min(std::max(pos.x(), 0), area.width() - selection.width());
    int y = std::min(std::max(pos.y(), 0), area.height() - selection.height());
    if (area.width() < selection.width())
        x = 0;
    if (area.height() < selection.height())
        y = 0;
    return QPoint(x, y);
}

QPoint ScreenshotArea::toolbarPos(const QPoint& pos, const QSize& selection)
{
    // Normally the toolbar sits 2 pixels inside the selection's bottom right corner. When the
    // selection is less than 12 pixels wider or higher than the toolbar, that side is placed 10
    // pixels from the left or top instead, and the toolbar may then reach beyond the selection.
    return QPoint(std::max(pos.x() + selection.width() - (kToolbarWidth + 2), pos.x() + 10),
                  std::max(pos.y() + selection.height() - (kToolbarHeight + 2), pos.y() + 10));
}

void ScreenshotArea::clampSelection()
{
    m_selectionPos = clamped(m_selectionPos, size(), selectionSize());
}

void ScreenshotArea::placeToolbar()
{
    // A resize can call this too, so it returns while a button is missing, before m_toolbar is
    // touched.
    if (!m_ok || !m_cancel)
        return;
    m_toolbar->move(toolbarPos(m_selectionPos, selectionSize()));
    m_toolbar->raise();
}

// ---------------------------------------------------------------- the picture

void ScreenshotArea::setVisible(bool visible)
{
    // QWidget::show() arrives here as well, since setVisible is virtual. Hiding passes straight
    // through and stops the polling; once the picture is taken, showing passes through too and
    // uses the same picture again.
    if (!visible || m_picture == Picture::Taken) {
        if (!visible)
            m_waitTimer->stop();
        QWidget::setVisible(visible);
        return;
    }
    // A further request during the wait does not restart it, so m_waitedMs keeps counting from the
    // first one.
    if (m_picture == Picture::NotTaken) {
        m_picture = Picture::Waiting;
        m_waitedMs = 0;
        m_waitTimer->start();
    }
}

// Looks for windows that Qt already counts as hidden but whose native window is still exposed, as
// these would end up in the picture. Windows that are meant to be visible are skipped and do not
// hold up the grab; one without a native handle has nothing on the screen.
bool ScreenshotArea::othersGone() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window == this || window->isVisible())
            continue;
        const QWindow* handle = window->windowHandle();
        if (handle && handle->isExposed())
            return false;
    }
    return true;
}

void ScreenshotArea::waitForOthers()
{
    // Counts timer ticks of 20 ms rather than measured time. At kHideWaitMs the wait ends even if
    // a window is still exposed, so the user is not left without a selection window.
    m_waitedMs += kPollMs;
    if (!othersGone() && m_waitedMs < kHideWaitMs)
        return;
    // Stopped before the settling delay, so that further ticks cannot schedule a second grab.
    m_waitTimer->stop();
    QTimer::singleShot(kSettleMs, this, &ScreenshotArea::grabAndShow);
}

void ScreenshotArea::grabAndShow()
{
    if (m_picture != Picture::Waiting)
        return;
    // The grab comes before this window is shown, or the window would be in its own picture.
    // Without an available grabber the window still opens; confirming then does nothing, but
    // cancelling works.
    ScreenGrabber& grabber = ScreenGrabber::current();
    if (grabber.available())
        m_screenshot = grabber.grab(QRect(0, 0, -1, -1));
    m_picture = Picture::Taken;
    QWidget::setVisible(true);
}

void ScreenshotArea::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

// ---------------------------------------------------------------- outcomes

void ScreenshotArea::onConfirmClicked()
{
    // The selection serves directly as picture coordinates because paintEvent draws the picture at
    // 0, 0. Cutting from the stored picture keeps the dimming, outline, label and toolbar out of
    // the result. If there is nothing to cut, the window stays open and no signal is sent.
    const QRect area = selection();
    if (!area.isValid() || m_screenshot.isNull())
        return;
    const QPixmap picture = m_screenshot.copy(area);
    if (picture.isNull())
        return;
    emit areaSelected(picture);
    close();
}

void ScreenshotArea::onCancelClicked()
{
    emit cancelled();
    close();
}

// ---------------------------------------------------------------- events

void ScreenshotArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->pos();
    // For a selection starting at 100 and 480 wide, x from 100 to 580 counts as a hit, whereas
    // QRect::right() would be 579.
    const QRect area = selection();
    // Edges included: the rectangle as drawn, right and bottom pixels too.
    if (p.x() < area.left() || p.x() > area.left() + area.width() || p.y() < area.top()
        || p.y() > area.top() + area.height())
        return;
    m_dragging = true;
    m_lastMousePos = p;
    setCursor(Qt::ClosedHandCursor);
}

void ScreenshotArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Moves by the step since the last event, and the last position advances even when the
    // selection is held at an edge. Going 30 pixels past the edge and 30 back therefore leaves the
    // selection 30 pixels away from it.
    m_selectionPos += event->pos() - m_lastMousePos;
    m_lastMousePos = event->pos();
    clampSelection();
    placeToolbar();
    update();
}

void ScreenshotArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    unsetCursor();
}

void ScreenshotArea::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        onCancelClicked();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onConfirmClicked();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ScreenshotArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The user's position is kept as far as it still fits; the selection is not centred again.
    clampSelection();
    placeToolbar();
}

void ScreenshotArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_screenshot.isNull())
        painter.drawPixmap(0, 0, m_screenshot);
    // The picture dimmed, except under the rectangle: the user sees the desktop and what
    // the rectangle takes. Drawing the picture is what shows the desktop at all: without
    // a compositing manager the window's translucent parts show black, not what lies
    // below.
    QRegion dimmed(rect());
    dimmed -= QRegion(selection());
    painter.setClipRegion(dimmed);
    painter.fillRect(rect(), QColor(0, 0, 0, kDimAlpha));
    // The clip leaves out the selection, so it has to go before the outline and the label are
    // drawn there.
    painter.setClipping(false);

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(selection());

    const QRect label(m_selectionPos + QPoint(5, 5), QSize(120, 30));
    painter.setPen(Qt::white);
    painter.setBrush(QColor(0, 0, 0, 180));
    painter.drawRect(label);
    painter.drawText(label, Qt::AlignCenter, QStringLiteral("%1 x %2").arg(m_selectionWidth).arg(m_selectionHeight));
    placeToolbar();
}
