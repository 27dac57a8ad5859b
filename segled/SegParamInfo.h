#pragma once

#include "CdcTransport.h"
#include "SegEffectEngine.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

// One attached segment-LED device. Every 50 ms it works out the colour (or the four
// colours) of the chosen light effect and writes one packet with the effect, the colours
// and the temperature and usage last announced by the preview scene. It never reads
// anything back; packets made while the port is closed are dropped by the transport.
//
// The six effect values are public: the home page writes them from the colour editor
// (through setEffectParam, which also restarts a newly chosen effect) and the device
// registry reads them to bring the editor and the preview in line with the device.
//
// Everything runs on the GUI thread: the timer, the scene's signal and the port write
// (a direct call within emitSendData).
class SegParamInfo : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickIntervalMs = 50;

    // scene: the object whose signal updateMonitorData(int temp, int usage) hands this
    // device its temperature and usage (the preview scene); may be null.
    explicit SegParamInfo(QObject* scene, QObject* parent = nullptr);
    ~SegParamInfo() override;

    // Opens the device's port (1,000,000 baud, 8N1, no flow control). On success stores
    // com and returns true; on failure returns false and changes nothing.
    bool openPort(const QString& com);
    bool isPortOpen() const;

    // What the home page does with the colour editor's values: a new type 1, 2 or 3
    // restarts that effect, then all six values are stored (onoff as 1 or 0).
    void setEffectParam(int newType, int onOff, int newColor, int newLight, int newFunction,
                        double newAngle);
    // Clears the running state of the effect `effectType` names (see SegEffectEngine).
    void restartEffect(int effectType);

    int temperature() const { return mTemperature; }
    int usage() const { return mUsage; }

    QString com;              // port name, set by openPort
    int function = 0;         // source chosen in the editor: 0 CPU, 1 GPU; the effects ignore it
    int type = 0;             // LedEffectMode
    int onoff = 1;            // 1 lights on, 0 off
    int color = 0xFF0000;     // red bits 16-23, green 8-15, blue 0-7; top byte ignored
    int light = 100;          // brightness in percent, 0..100
    double angle = 0.0;       // the colour wheel's pointer angle, kept for the editor

signals:
    void emitSendData(QByteArray data);

public slots:
    // One step of the current effect and its packet(s). Timer, every 50 ms.
    void runDititalEffect();
    // The preview scene's updateMonitorData: stores both values for every later packet.
    void setMonitorData(int temp, int usage);

private:
    SegEffectEngine mEngine;
    CdcTransport mTransport;
    QTimer mTimer;
    int mTemperature = 0;
    int mUsage = 0;
};
