/*
 * Hands back the name given at construction; the default, empty, plays a machine without a usable
 * adapter.
 */
#pragma once

#include "GraphicsAdapterInfo.h"

// Test double: a fixed adapter description.
class FakeGraphicsAdapterInfo : public GraphicsAdapterInfo
{
public:
    explicit FakeGraphicsAdapterInfo(const QString& name = QString()) : m_name(name) {}
    QString firstAdapterName() override { return m_name; }

private:
    QString m_name;
};
