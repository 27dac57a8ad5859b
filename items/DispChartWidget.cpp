/*
 * Feeds a chart from one sensor type and offers its look for editing. The manager's signal carries
 * the type of each value; updateData lets through the chosen one, and the chart samples the latest
 * on its own timer, so signal rate and plot rate are independent. A change of source goes through
 * setSourceType, which releases the old type, acquires the new one and restarts the chart on that
 * type's range.
 */
#include "DispChartWidget.h"

#include "DispChart.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispSensorManager.h"
#include "ItemNaming.h"
#include "PixelSize.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

int s_nameCounter = 0;

constexpr int kFirstWatchedType = 1;
constexpr int kStartWidth = 200;
constexpr int kStartHeight = 100;

const QString kPointerPicture = QStringLiteral(":/images/textpointer.png");

} // namespace

DispChartWidget::DispChartWidget(QGraphicsItem* parent, DispSensorManager* sensors)
    : DispWidget(parent)
    , m_sensorManager(sensors)
{
    setObjectName(ItemNaming::numbered(QStringLiteral("chart_%1"), s_nameCounter));
    m_chart = new DispChart();
    // The chart, not the item: the item follows its content at the next paint.
    m_chart->resize(kStartWidth, kStartHeight);
    setContentWidget(m_chart);
    resize(kStartWidth, kStartHeight);
    if (sensors) {
        // Automatic: a value emitted on another thread must reach the chart on this one.
        connect(sensors, &DispSensorManager::dataChanged, this, &DispChartWidget::updateData,
                Qt::AutoConnection);
    }
    // Left to the end because it sets the range and restarts the history of m_chart, which must
    // exist by then.
    setSourceType(kFirstWatchedType);
}

DispChart* DispChartWidget::chart() const
{
    return m_chart;
}

int DispChartWidget::sourceType() const
{
    return m_sourceType;
}

void DispChartWidget::setSourceType(int type)
{
    // Released as the gauge item does, so a change of source leaves no count behind.
    if (m_sourceType > 0 && m_sensorManager)
        m_sensorManager->release(m_sourceType);
    m_sourceType = type;
    if (!m_sensorManager)
        return;
    // Equal starting values mean that if defaultRange leaves them as they are, setRange refuses
    // the pair and the chart keeps its former range.
    double min = 0.0;
    double max = 0.0;
    DispSensorManager::defaultRange(type, &min, &max);
    m_sensorManager->acquire(type);
    m_chart->setRange(float(min), float(max));
    // Samples already taken are scaled to the old range and cannot be compared with new ones.
    m_chart->reset();
}

void DispChartWidget::updateData(int type, double value, const QString& unitStr)
{
    if (m_sourceType == 0 || type != m_sourceType)
        return;
    m_chart->setCurrentValue(float(value));
    // A value of 47.256 with unit "C" reads "47.26 C". The header changes at once, the curve at
    // the chart's next sample.
    m_chart->setHeader(QString::asprintf("%.02f ", value) + unitStr);
    update();
}

QGridLayout* DispChartWidget::createAttributeLayout()
{
    QGridLayout* grid = DispWidget::createAttributeLayout();
    // Takes over the base grid's last row. With 4 base rows the source is in row 3, the gradient
    // in row 7 and the stretch in row 8.
    const int row = grid->rowCount() > 0 ? grid->rowCount() - 1 : 0;
    grid->setRowStretch(row, 0);

    auto* source = new QComboBox();
    // Filled before the connect below: adding the first items selects entry 0, which would
    // otherwise switch the source.
    if (m_sensorManager)
        source->addItems(m_sensorManager->displayNames());
    grid->addWidget(new QLabel(tr("Src:")), row, 0);
    grid->addWidget(source, row, 1, 1, -1);
    // Entry 0 is type 1, so displayNames must list the types in order from 1; an emptied box
    // reports -1.
    connect(source, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            setSourceType(index + 1);
    });

    auto* headerColor = new DispColorSelectButton(kPointerPicture, Qt::black);
    auto* headerFont = new DispFontSelectButton();
    headerFont->setIconSize(QSize(150, 30));
    grid->addWidget(new QLabel(tr("Text:")), row + 1, 0);
    grid->addWidget(headerColor, row + 1, 1);
    grid->addWidget(headerFont, row + 1, 2, 1, -1);
    connect(headerColor, &DispColorSelectButton::colorChanged, m_chart, &DispChart::setHeaderColor);
    connect(headerFont, &DispFontSelectButton::fontChanged, m_chart, &DispChart::setHeaderFont);

    auto* lineColor = new DispColorSelectButton(kPointerPicture, Qt::black);
    auto* lineKind = new QComboBox();
    lineKind->addItems({tr("curve"), tr("line")});
    grid->addWidget(new QLabel(tr("Line:")), row + 2, 0);
    grid->addWidget(lineColor, row + 2, 1);
    grid->addWidget(lineKind, row + 2, 2, 1, -1);
    connect(lineColor, &DispColorSelectButton::colorChanged, m_chart, &DispChart::setLineColor);
    connect(lineKind, qOverload<int>(&QComboBox::currentIndexChanged), m_chart,
            [this](int index) { m_chart->setStraightLines(index == 1); });

    auto* background = new DispColorSelectButton(kPointerPicture, Qt::black);
    grid->addWidget(new QLabel(tr("Background:")), row + 3, 0);
    grid->addWidget(background, row + 3, 1, 1, -1);
    connect(background, &DispColorSelectButton::colorChanged, m_chart, &DispChart::setBackgroundColor);

    auto* firstGradient = new DispColorSelectButton(kPointerPicture, Qt::black);
    auto* secondGradient = new DispColorSelectButton(kPointerPicture, Qt::black);
    grid->addWidget(new QLabel(tr("Gradient:")), row + 4, 0);
    grid->addWidget(firstGradient, row + 4, 1);
    grid->addWidget(secondGradient, row + 4, 2, 1, -1);
    // The chart takes the colours as a pair, so a pick on one button sends the other's current
    // colour too and replaces the built-in gradient at the first pick.
    auto applyGradient = [this, firstGradient, secondGradient] {
        m_chart->setGradientColors(firstGradient->color(), secondGradient->color());
    };
    connect(firstGradient, &DispColorSelectButton::colorChanged, m_chart, applyGradient);
    connect(secondGradient, &DispColorSelectButton::colorChanged, m_chart, applyGradient);

    grid->setRowStretch(row + 5, 1);
    return grid;
}

void DispChartWidget::resizeContent(qreal w, qreal h)
{
    // Just the chart is resized; its paths take the new size when it next rebuilds them.
    m_chart->resize(PixelSize::fromDouble(w), PixelSize::fromDouble(h));
}
