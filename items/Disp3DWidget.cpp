/*
 * Feeds sensor values into the hosted 3D view and builds the controls that change it. A value
 * signal is filtered by the chosen type, formatted and stored in the view, which is then asked to
 * repaint. The chosen type is held as an acquisition at the sensor manager, exchanged whenever the
 * selection changes. Sliders and buttons act on the view directly or through this item.
 */
#include "Disp3DWidget.h"

#include "Disp3D.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispSensorManager.h"
#include "ItemNaming.h"
#include "PixelSize.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace {

int s_nameCounter = 0;

constexpr int kFirstWatchedType = 1;
constexpr int kMaxAngleDegrees = 360;

} // namespace

Disp3DWidget::Disp3DWidget(QGraphicsItem* parent, DispSensorManager* sensorManager)
    : DispWidget(parent)
    , m_sensorManager(sensorManager)
{
    setObjectName(ItemNaming::numbered(QStringLiteral("gauge_%1"), s_nameCounter));
    m_view = new Disp3D();
    setContentWidget(m_view);
    if (sensorManager) {
        // Automatic: a value emitted on another thread must reach the view on this one.
        connect(sensorManager, &DispSensorManager::dataChanged, this, &Disp3DWidget::updateData,
                Qt::AutoConnection);
    }
    // The type is still 0 here, so nothing is released and type 1 is acquired.
    setSensorType(kFirstWatchedType);
}

// Releases nothing: the type shown last stays counted, as for the gauge item.
Disp3DWidget::~Disp3DWidget() = default;

Disp3D* Disp3DWidget::view() const
{
    return m_view;
}

int Disp3DWidget::sensorType() const
{
    return m_sensorType;
}

// Keeps one acquisition for the type shown: going from 1 to 3 releases 1 and acquires 3. Choosing
// the same type again releases and acquires it, which balances out. The manager is checked each
// time because the guarded pointer becomes null when it is destroyed.
void Disp3DWidget::setSensorType(int type)
{
    if (m_sensorType > 0 && m_sensorManager)
        m_sensorManager->release(m_sensorType);
    m_sensorType = type;
    if (m_sensorManager)
        m_sensorManager->acquire(type);
}

// Values of other types are dropped, since the manager's signal carries them too. 3.14159 with
// "GHz" becomes "3.14 GHz"; the space comes from the format.
void Disp3DWidget::updateData(int type, double value, const QString& unitStr)
{
    if (m_sensorType == 0 || type != m_sensorType)
        return;
    m_view->setText(QString::asprintf("%.02f ", value) + unitStr);
    m_view->update();
    update();
}

// The view's setters do not repaint by themselves, so both the view and this item are updated
// here.
void Disp3DWidget::setAngle(Qt::Axis axis, int degrees)
{
    if (axis == Qt::XAxis)
        m_view->setXRotation(float(degrees));
    else if (axis == Qt::YAxis)
        m_view->setYRotation(float(degrees));
    else
        m_view->setZRotation(float(degrees));
    m_view->update();
    update();
}

void Disp3DWidget::resizeContent(qreal w, qreal h)
{
    m_view->resize(PixelSize::fromDouble(w), PixelSize::fromDouble(h));
}

QGridLayout* Disp3DWidget::createAttributeLayout()
{
    QGridLayout* grid = DispWidget::createAttributeLayout();
    // The base grid's last row is reused and its stretch removed. With five base rows the sliders
    // take rows 4 to 6, the source 7, the buttons 8, and the stretch moves to row 9.
    const int row = grid->rowCount() > 0 ? grid->rowCount() - 1 : 0;
    grid->setRowStretch(row, 0);

    const QString angleCaptions[] = {tr("xAngle:"), tr("yAngle:"), tr("zAngle:")};
    const Qt::Axis axes[] = {Qt::XAxis, Qt::YAxis, Qt::ZAxis};
    for (int i = 0; i < 3; ++i) {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, kMaxAngleDegrees);
        grid->addWidget(new QLabel(angleCaptions[i]), row + i, 0);
        grid->addWidget(slider, row + i, 1, 1, -1);
        // Copied for each pass, so every slider's handler keeps its own axis.
        const Qt::Axis axis = axes[i];
        connect(slider, &QSlider::valueChanged, this, [this, axis](int degrees) { setAngle(axis, degrees); });
    }

    auto* source = new QComboBox();
    // Filled before the signal is connected, so the first entry becoming current does not change
    // the type.
    if (m_sensorManager)
        source->addItems(m_sensorManager->displayNames());
    grid->addWidget(new QLabel(tr("Src:")), row + 3, 0);
    grid->addWidget(source, row + 3, 1, 1, -1);
    connect(source, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // The index is -1 when nothing is selected; otherwise entry 0 stands for type 1.
        if (index >= 0)
            setSensorType(index + 1);
    });

    auto* colorButton = new DispColorSelectButton(QStringLiteral(":/images/textpointer.png"), Qt::black);
    auto* fontButton = new DispFontSelectButton();
    fontButton->setIconSize(QSize(150, 30));
    grid->addWidget(new QLabel(tr("Color:")), row + 4, 0);
    grid->addWidget(colorButton, row + 4, 1);
    grid->addWidget(fontButton, row + 4, 2, 1, -1);
    connect(colorButton, &DispColorSelectButton::colorChanged, this, [this](const QColor& color) {
        m_view->setColor(color);
        m_view->update();
    });
    // Goes straight to the view, which only stores the font, so no repaint is asked for.
    connect(fontButton, &DispFontSelectButton::fontChanged, m_view, &Disp3D::setTextFont);

    grid->setRowStretch(row + 5, 1);
    return grid;
}
