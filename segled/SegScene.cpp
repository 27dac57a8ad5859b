/*
 * Draws two three-digit values and colours them with a light effect. Data takes two paths that
 * meet in mValues: a sensor pass runs updateData, which picks the values, writes them to the
 * digits and announces them, while the timer runs animateEffect, which steps mEngine with mParams
 * and the stored temperature and paints the colours it returns. setShown starts and stops the
 * timer and, together with the listeners of updateMonitorData, decides whether sensor passes are
 * followed at all.
 */
#include "SegScene.h"

#include "DispLabelWidget.h"
#include "DispSensorManager.h"
#include "FontFallback.h"
#include "SegNumber.h"
#include "SensorReadingList.h"

#include <QMetaMethod>
#include <QPainter>
#include <QTimer>

namespace {

const char* const kLabelFont = "Microsoft YaHei";
constexpr int kSourceLabelSize = 16;
constexpr int kUnitLabelSize = 22;
constexpr int kNonIntel = 1;

// The order matters: 0 to 2 are the upper row and 3 to 5 the lower, so i and i + 3 share a column,
// which showRow and applyRainbowSlot rely on.
constexpr QPointF kDigitPositions[SegScene::kDigitCount] = {{40, 100}, {140, 100}, {240, 100},
                                                            {40, 260}, {140, 260}, {240, 260}};

QColor toColour(const SegRgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

SegScene::SegScene(DispSensorManager* sensors, QObject* parent)
    : QGraphicsScene(parent)
    , mSensors(sensors)
{
    buildScene();
    mTimer = new QTimer(this);
    mTimer->setInterval(kTickIntervalMs);
    connect(mTimer, &QTimer::timeout, this, &SegScene::animateEffect);
}

void SegScene::setShown(bool shown)
{
    // Starting an active QTimer would begin its interval again, so repeated calls with true leave
    // it alone.
    if (!shown)
        mTimer->stop();
    else if (!mTimer->isActive())
        mTimer->start();
    // Worked out before mShown is overwritten, so just the change from hidden to shown fetches
    // values at once; followSensorPasses in turn needs the new mShown.
    const bool appears = shown && !mShown;
    mShown = shown;
    followSensorPasses();
    if (appears && mSensors)
        updateData();
}

void SegScene::followSensorPasses()
{
    const bool wanted =
        mSensors && (mShown || isSignalConnected(QMetaMethod::fromSignal(&SegScene::updateMonitorData)));
    // The stored connection doubles as the state, so a repeated call with the same answer does not
    // connect again, which would run updateData twice a pass.
    if (wanted && !mSensorPasses) {
        mSensorPasses = connect(mSensors, &DispSensorManager::updateDisplayData, this, &SegScene::updateData);
    } else if (!wanted && mSensorPasses) {
        disconnect(mSensorPasses);
        mSensorPasses = QMetaObject::Connection();
    }
}

// Qt may call the notifications with its own locks held: the check runs from the event loop.
void SegScene::followSensorPassesLater()
{
    QMetaObject::invokeMethod(this, [this] { followSensorPasses(); }, Qt::QueuedConnection);
}

void SegScene::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&SegScene::updateMonitorData))
        followSensorPassesLater();
    QGraphicsScene::connectNotify(signal);
}

void SegScene::disconnectNotify(const QMetaMethod& signal)
{
    // An invalid method stands for a disconnection of every signal.
    if (!signal.isValid() || signal == QMetaMethod::fromSignal(&SegScene::updateMonitorData))
        followSensorPassesLater();
    QGraphicsScene::disconnectNotify(signal);
}

SegScene::~SegScene()
{
    mTimer->stop();
}

void SegScene::buildScene()
{
    setSceneRect(0, 0, kWidth, kHeight);
    for (int i = 0; i < kDigitCount; ++i) {
        auto* number = new SegNumber();
        number->setScale(kDigitScale);
        number->setPos(kDigitPositions[i]);
        // The scene owns the item from here on and deletes it; mDigits keeps a plain pointer.
        addItem(number);
        mDigits[size_t(i)] = number;
    }
    mSourceLabel = addLabel(QStringLiteral("CPU"), QPointF(40, 65), kSourceLabelSize);
    mDegreeLabel = addLabel(QStringLiteral("\u00B0C"), QPointF(345, 98), kUnitLabelSize);
    mPercentLabel = addLabel(QStringLiteral("%"), QPointF(345, 355), kUnitLabelSize);
}

DispLabelWidget* SegScene::addLabel(const QString& text, const QPointF& at, int pixelSize)
{
    auto* label = new DispLabelWidget();
    label->setFlag(QGraphicsItem::ItemIsMovable, false);
    label->setFlag(QGraphicsItem::ItemIsSelectable, false);
    label->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // The label item shows a point size as that many pixels.
    label->setFont(FontFallback::font(QString::fromLatin1(kLabelFont), pixelSize));
    label->setColor(Qt::red);
    label->setText(text);
    label->setPos(at);
    addItem(label);
    return label;
}

void SegScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    Q_UNUSED(rect);
    painter->fillRect(sceneRect(), Qt::black);
}

void SegScene::setMonitorSource(int source)
{
    // The label follows at once, but the digits show the new source only when updateData next
    // runs.
    mSource = source;
    if (source == 0)
        mSourceLabel->setText(QStringLiteral("CPU"));
    else if (source == 1)
        mSourceLabel->setText(QStringLiteral("GPU"));
}

void SegScene::updateData()
{
    const int vendor = mSensors ? mSensors->cpuVendor() : kNonIntel;
    const bool integratedGpu = mSensors && mSensors->hasIntegratedGpu();
    showValues(SegValuePick::pick(sensorReadingList.snapshot(), mSource, vendor, integratedGpu, mValues));
    // A listener that went with its object says nothing: the pass notices it.
    followSensorPasses();
}

void SegScene::showValues(SegMonitorValues values)
{
    // Stored before the signal goes out, so a directly called listener that asks values() gets the
    // new pair.
    mValues = values;
    showRow(0, values.temperature);
    showRow(3, values.usage);
    emit updateMonitorData(values.temperature, values.usage);
    update();
}

void SegScene::showRow(int firstDigit, int value)
{
    // 45 becomes blank, 4 and 5, which go to digits 0 to 2 or 3 to 5 depending on firstDigit.
    const std::array<int, 3> digits = SegValuePick::digits(value);
    for (int i = 0; i < 3; ++i)
        mDigits[size_t(firstDigit + i)]->setNumber(digits[size_t(i)]);
}

void SegScene::updateEffectParam(int type, int onoff, int color, int light, int function, double angle)
{
    Q_UNUSED(function);
    Q_UNUSED(angle);
    mParams.light = light;
    // mParams must still hold the old type here; after the assignment below, the two would be
    // equal and no effect would be restarted.
    if (type != mParams.type)
        mEngine.restart(type);
    mParams.type = type;
    mParams.color = color;
    mParams.onoff = onoff > 0 ? 1 : 0;
}

void SegScene::animateEffect()
{
    for (const SegEffectOutput& output : mEngine.step(mParams, mValues.temperature))
        applyOutput(output);
}

void SegScene::applyOutput(const SegEffectOutput& output)
{
    if (output.colourCount == 1) {
        setAllColor(toColour(output.colours[0]));
        return;
    }
    for (int slot = 0; slot < int(output.colours.size()); ++slot) {
        // A slot that is not running keeps the colour it was last given.
        if (output.slotRunning[size_t(slot)])
            applyRainbowSlot(slot, toColour(output.colours[size_t(slot)]));
    }
}

// Slot by slot, left to right: the unit labels end with the last slot's colour.
void SegScene::applyRainbowSlot(int slot, const QColor& colour)
{
    switch (slot) {
    case 0:
        mDigits[0]->setColor(colour);
        mDigits[3]->setColor(colour);
        setLabelColour(mSourceLabel, colour);
        break;
    case 1:
        mDigits[1]->setColor(colour);
        mDigits[4]->setColor(colour);
        break;
    case 2:
        mDigits[2]->setColor(colour);
        mDigits[5]->setColor(colour);
        setLabelColour(mDegreeLabel, colour);
        setLabelColour(mPercentLabel, colour);
        break;
    // The three digit columns are used up, so the fourth slot reaches just the unit labels. It
    // overrides slot 2 there, whose colour stays when the fourth is not running.
    default:
        setLabelColour(mDegreeLabel, colour);
        setLabelColour(mPercentLabel, colour);
        break;
    }
}

void SegScene::setAllColor(const QColor& colour)
{
    for (SegNumber* number : mDigits)
        number->setColor(colour);
    for (DispLabelWidget* label : {mSourceLabel, mDegreeLabel, mPercentLabel})
        setLabelColour(label, colour);
}

// A label's colour lives in a style sheet; rebuilding one every 50 ms for the same colour
// would cost more than the whole effect step.
void SegScene::setLabelColour(DispLabelWidget* label, const QColor& colour)
{
    if (label->color() != colour)
        label->setColor(colour);
}
