#pragma once

#include "MasterVolume.h"

#include <QObject>

#include <memory>

// Reader of the master output volume, shown as "Sound Volume". initEndpoint runs on the
// GUI thread while the sensor manager is built; volume on the sensor thread afterwards.
class SystemVolume : public QObject
{
    Q_OBJECT

public:
    explicit SystemVolume(std::unique_ptr<MasterVolume> device, QObject* parent = nullptr);
    ~SystemVolume() override;

    void initEndpoint();
    // Percent, rounded to the nearest integer; 0 without a device.
    int volume();

private:
    std::unique_ptr<MasterVolume> m_device;
    bool m_open = false;
};
