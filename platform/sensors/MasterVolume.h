#pragma once

// The system's master output volume. open() runs once on the GUI thread while the sensor
// manager is built; level() on the sensor thread afterwards (never both at once).
class MasterVolume
{
public:
    virtual ~MasterVolume() = default;

    // Finds the output device; false when there is none.
    virtual bool open() = 0;
    // The master level from 0.0 to 1.0; false when unknown.
    virtual bool level(double* scalar) = 0;
};
