#pragma once

#include "MasterVolume.h"

#include <atomic>

// Test double: a device that is there or not, with a level the test sets.
class FakeMasterVolume : public MasterVolume
{
public:
    explicit FakeMasterVolume(bool present = true, double scalar = 0.0)
        : m_present(present), m_scalar(scalar) {}

    bool open() override { return m_present; }
    bool level(double* scalar) override
    {
        if (!m_present)
            return false;
        *scalar = m_scalar.load();
        return true;
    }
    void setLevel(double scalar) { m_scalar.store(scalar); }

private:
    bool m_present;
    std::atomic<double> m_scalar;
};
