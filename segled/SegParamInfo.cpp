/*
 * Steps a light effect on a timer and sends the colours to a serial device. Each tick runs
 * runDititalEffect, which gives mEngine the public effect values and the last temperature, turns
 * each output into a packet through SegProtocol and passes it to mTransport over emitSendData.
 * Temperature and usage arrive separately through setMonitorData and wait for the next tick.
 */
#include "SegParamInfo.h"

#include "SegProtocol.h"

SegParamInfo::SegParamInfo(QObject* scene, QObject* parent)
    : QObject(parent)
{
    connect(this, &SegParamInfo::emitSendData, &mTransport, &CdcTransport::slotSendData);
    if (scene) {
        // The preview scene is a widgets class this library does not link; its signal is
        // found by name.
        connect(scene, SIGNAL(updateMonitorData(int,int)), this, SLOT(setMonitorData(int,int)));
    }
    connect(&mTimer, &QTimer::timeout, this, &SegParamInfo::runDititalEffect);
    mTimer.start(kTickIntervalMs);
}

SegParamInfo::~SegParamInfo()
{
    if (mTransport.isOpen())
        mTransport.close();
    mTimer.stop();
}

bool SegParamInfo::openPort(const QString& name)
{
    if (!mTransport.openPort(name))
        return false;
    com = name;
    return true;
}

bool SegParamInfo::isPortOpen() const
{
    return mTransport.isOpen();
}

void SegParamInfo::setEffectParam(int newType, int onOff, int newColor, int newLight, int newFunction,
                                  double newAngle)
{
    // Compared before type is overwritten, so a new colour or brightness alone leaves the running
    // effect at its step.
    if (newType != type)
        restartEffect(newType);
    type = newType;
    onoff = onOff > 0 ? 1 : 0;
    color = newColor;
    light = newLight;
    function = newFunction;
    angle = newAngle;
}

void SegParamInfo::restartEffect(int effectType)
{
    mEngine.restart(effectType);
}

void SegParamInfo::runDititalEffect()
{
    // Read afresh each tick, so a value written straight to a public field counts from the next
    // one, but a type set that way restarts nothing.
    const SegEffectParams params{type, onoff, color, light};
    for (const SegEffectOutput& output : mEngine.step(params, mTemperature))
        emit emitSendData(SegProtocol::packetFor(output, mTemperature, mUsage));
}

void SegParamInfo::setMonitorData(int temp, int usageValue)
{
    mTemperature = temp;
    mUsage = usageValue;
}
