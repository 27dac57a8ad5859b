#include "DispCaptureBox.h"

#include "CaptureSection.h"
#include "DispFrameWidget.h"
#include "DispScene.h"
#include "DispScreenCaptureWidget.h"
#include "ScreenGrabber.h"
#include "ThemeSectionTag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>

const char* const DispCaptureBox::kCaptureItemName = "screen_capture_display";
const char* const DispCaptureBox::kUnavailableText = QT_TRANSLATE_NOOP("DispCaptureBox",
                                                                       "Screen capture is not available on this desktop.");

namespace {

const char* const kBackgroundItemName = "image_background";

// The user hears once per run that grabs do not work here, however many canvases try.
bool g_toldUnavailable = false;

const char* const kPanelStyle =
    "QSpinBox { background-color: #030303; color: white; width: 60px; height: 32px; }"
    "QSpinBox::down-button { width: 16px; height: 16px; image: url(:/images/others/down_arrow.png); }"
    "QSpinBox::up-button { width: 16px; height: 16px; image: url(:/images/others/up_arrow.png); }"
    "QCheckBox { color: white; background-color: transparent; }";

const char* const kBoxStyle =
    "border: 1px solid gray; background-color: #030303; color: white; border-radius: 3px;";

const char* const kCheckStyle =
    "QCheckBox { font-size: 12px; }"
    "QCheckBox::indicator { width: 24px; height: 16px; }"
    "QCheckBox::indicator:unchecked { image: url(:/images/unchecked.png); }"
    "QCheckBox::indicator:checked { image: url(:/images/checked.png); }";

} // namespace

DispCaptureBox::DispCaptureBox(DispScene* scene, QWidget* parent)
    : DispEditorPanel(*EditorPanelTraits::find(EditorPanelKind::Capture), scene, parent)
{
    initUi();
    ensureCaptureItem();
    m_frame = std::make_unique<DispFrameWidget>();
    m_frame->setAttribute(Qt::WA_ShowModal);
    connect(m_frame.get(), &DispFrameWidget::updateCaptureRect, this, &DispCaptureBox::onFrameMoved);
    connect(m_frame.get(), &DispFrameWidget::closeFrame, this, &DispCaptureBox::onFrameClosed);
    connectControls();
    if (DispScene* canvas = this->scene())
        m_frame->setCaptureRect(canvas->sceneRect());
}

DispCaptureBox::~DispCaptureBox()
{
    stopCapture();
}

QWidget* DispCaptureBox::createEditWidget()
{
    if (!m_page)
        m_page = new QWidget();
    return m_page;
}

void DispCaptureBox::initUi()
{
    setStyleSheet(QString::fromLatin1(kPanelStyle));
    m_title = new QLabel(classText("Capture Display"));
    m_title->setStyleSheet(QStringLiteral("background-color: transparent;"));
    m_x = makeBox(0);
    m_y = makeBox(0);
    m_w = makeBox(kInitialSide);
    m_h = makeBox(kInitialSide);
    m_showFrame = new QCheckBox(classText("show frame"));
    m_showFrame->setStyleSheet(QString::fromLatin1(kCheckStyle));

    auto* grid = new QGridLayout();
    grid->addWidget(m_title, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("x:")), 1, 0);
    grid->addWidget(m_x, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("  w:")), 1, 2);
    grid->addWidget(m_w, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("y:")), 2, 0);
    grid->addWidget(m_y, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("  h:")), 2, 2);
    grid->addWidget(m_h, 2, 3);
    grid->addWidget(m_showFrame, 2, 4);
    grid->setRowStretch(3, 1);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(35);
    grid->setContentsMargins(8, 3, 0, 0);

    auto* holder = new QWidget();
    holder->setStyleSheet(QStringLiteral("background-color: transparent;"));
    holder->setLayout(grid);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 5, 5, 5);
    row->addWidget(holder);
}

QSpinBox* DispCaptureBox::makeBox(int value)
{
    auto* box = new QSpinBox();
    box->setRange(0, kBoxMaximum);
    box->setValue(value);
    box->setStyleSheet(QString::fromLatin1(kBoxStyle));
    return box;
}

void DispCaptureBox::connectControls()
{
    for (QSpinBox* box : {m_x, m_y, m_w, m_h})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &DispCaptureBox::applyBox);
    connect(m_showFrame, &QCheckBox::toggled, this, &DispCaptureBox::onShowFrame);
}

void DispCaptureBox::retranslateUi()
{
    m_title->setText(languageText("Capture Display"));
    m_showFrame->setText(languageText("show frame"));
}

DispScreenCaptureWidget* DispCaptureBox::captureItem() const
{
    DispScene* canvas = scene();
    if (!canvas)
        return nullptr;
    return qobject_cast<DispScreenCaptureWidget*>(canvas->findItem(QString::fromLatin1(kCaptureItemName)));
}

void DispCaptureBox::ensureCaptureItem()
{
    DispScene* canvas = scene();
    if (!canvas || qobject_cast<DispWidget*>(canvas->findItem(QString::fromLatin1(kCaptureItemName))))
        return;
    DispScreenCaptureWidget* item = canvas->addScreenCaptureWidget(QStringLiteral("_display"), QPointF(0, 0));
    item->setSelected(false);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setGeometryRect(canvas->sceneRect());
    item->setCaptureRect(QRectF(0, 0, kInitialSide, kInitialSide));
    item->setZValue(-1);
    item->hide();
}

void DispCaptureBox::updateCaptureGeometry()
{
    if (DispScreenCaptureWidget* item = captureItem())
        item->setGeometryRect(scene()->sceneRect());
}

void DispCaptureBox::setPressed(bool pressed)
{
    DispEditorPanel::setPressed(pressed);
    // The frame belongs to the active capture panel only: released, it goes, and a later
    // "on" (typed or loaded) must pass the rule again.
    if (!pressed) {
        m_frame->hide();
        m_showFrame->setChecked(false);
    }
    DispScreenCaptureWidget* item = captureItem();
    if (!item)
        return;
    connect(item, &DispScreenCaptureWidget::captureUnavailable, this, &DispCaptureBox::tellUnavailable,
            Qt::UniqueConnection);
    item->setCapturing(pressed);
    item->setVisible(pressed);
}

void DispCaptureBox::setScene(DispScene* scene)
{
    if (scene != this->scene())
        stopCapture();
    setEditedScene(scene);
}

void DispCaptureBox::stopCapture()
{
    if (DispScreenCaptureWidget* item = captureItem())
        item->stopWorkers();
}

void DispCaptureBox::applyBox()
{
    DispScreenCaptureWidget* item = captureItem();
    if (!isPressed() || !item)
        return;
    // The boxes' rectangle as typed: a new x moves it with its width kept, a new width
    // leaves x where it is. Only the grab is held on the screen.
    grabHeldOnScreen(item, typedRect());
}

QRectF DispCaptureBox::typedRect() const
{
    return QRectF(m_x->value(), m_y->value(), m_w->value(), m_h->value());
}

void DispCaptureBox::grabHeldOnScreen(DispScreenCaptureWidget* item, const QRectF& wanted)
{
    // The frame can show only what lies whole on the screen (it is modal, and must stay
    // reachable), and the item grabs what the frame shows. The boxes keep what was typed
    // or loaded: a theme made on a larger screen keeps its rectangle when it is saved
    // again here.
    item->setCaptureRect(wanted);
    const QSize screen = ScreenGrabber::current().screenGeometry().size();
    if (!screen.isEmpty()) {
        const QRectF asked = item->captureRect();
        const QRect held = DispFrameWidget::heldOnScreen(asked, screen);
        // A side that reaches the edge keeps reaching it; the frame shows the distance.
        item->setCaptureRect(QRectF(held.x(), held.y(), asked.width() < 0 ? asked.width() : held.width(),
                                    asked.height() < 0 ? asked.height() : held.height()));
    }
    // Ignored while the user scales the frame with the wheel.
    m_frame->setCaptureRect(item->captureRect());
}

void DispCaptureBox::showInBoxes(const QRectF& rect)
{
    const auto show = [](QSpinBox* box, qreal value) {
        const QSignalBlocker quiet(box);
        box->setValue(value < 0 ? 0 : int(value));
    };
    show(m_x, rect.x());
    show(m_y, rect.y());
    show(m_w, rect.width());
    show(m_h, rect.height());
}

void DispCaptureBox::onShowFrame(bool on)
{
    if (!isPressed()) {
        m_showFrame->setChecked(false);
        return;
    }
    DispScreenCaptureWidget* item = captureItem();
    if (!on || !item)
        return;
    if (!ScreenGrabber::current().available()) {
        m_showFrame->setChecked(false);
        tellUnavailable();
        return;
    }
    // Shown where the item grabs, and whole on the screen.
    grabHeldOnScreen(item, item->captureRect());
    m_frame->show();
    m_frame->raise();
}

void DispCaptureBox::onFrameMoved(const QRectF& rect)
{
    DispScreenCaptureWidget* item = captureItem();
    if (item)
        item->setCaptureRect(rect);
    // All four, then their rules once: one by one, the frame would be put back at the
    // old y while only x had taken the new place.
    showInBoxes(QRectF(int(rect.left()), int(rect.top()), int(rect.width()), int(rect.height())));
    applyBox();
}

void DispCaptureBox::onFrameClosed()
{
    if (m_showFrame->isChecked())
        m_showFrame->setChecked(false);
}

void DispCaptureBox::tellUnavailable()
{
    if (g_toldUnavailable)
        return;
    g_toldUnavailable = true;
    auto* box = new QMessageBox(QMessageBox::Information, classText("Capture Display"), classText(kUnavailableText),
                                QMessageBox::Ok, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

int DispCaptureBox::sectionTag() const
{
    return ThemeSectionTag::kCapture;
}

QByteArray DispCaptureBox::saveSection(const ThemeSaveContext&)
{
    return saveData();
}

void DispCaptureBox::loadSection(const QByteArray& payload, const ThemeLoadContext&)
{
    loadData(payload);
}

QByteArray DispCaptureBox::saveData() const
{
    CaptureSection values;
    values.showFrame = m_showFrame->isChecked();
    values.x = m_x->value();
    values.y = m_y->value();
    values.width = m_w->value();
    values.height = m_h->value();
    const DispScreenCaptureWidget* item = captureItem();
    values.visible = item && item->isVisible();
    return values.toSection();
}

void DispCaptureBox::loadData(const QByteArray& payload)
{
    const CaptureSection values = CaptureSection::fromPayload(payload);
    m_showFrame->setChecked(values.showFrame);
    // All four at once: held on the screen one by one, an x loaded before its width
    // would be moved to make room for the width the box held before.
    showInBoxes(QRectF(values.x, values.y, values.width, values.height));
    DispScene* canvas = scene();
    QGraphicsObject* background = canvas ? canvas->findItem(QString::fromLatin1(kBackgroundItemName)) : nullptr;
    const bool backgroundHidden = background && !background->isVisible();
    DispScreenCaptureWidget* item = captureItem();
    if (!item || !(isPressed() || backgroundHidden))
        return;
    if (backgroundHidden)
        item->show();
    // The boxes' values: held to 0..4096, and a side of 0 reaches the edge.
    grabHeldOnScreen(item, typedRect());
}

void DispCaptureBox::clearForLoad()
{
    ensureCaptureItem();
}

QSpinBox* DispCaptureBox::xBox() const
{
    return m_x;
}

QSpinBox* DispCaptureBox::yBox() const
{
    return m_y;
}

QSpinBox* DispCaptureBox::widthBox() const
{
    return m_w;
}

QSpinBox* DispCaptureBox::heightBox() const
{
    return m_h;
}

QCheckBox* DispCaptureBox::showFrameBox() const
{
    return m_showFrame;
}

QLabel* DispCaptureBox::titleLabel() const
{
    return m_title;
}

DispFrameWidget* DispCaptureBox::frame() const
{
    return m_frame.get();
}
