/*
 * Hands back the text given at construction; the default, empty, plays a system that does not
 * tell.
 */
#pragma once

#include "MemoryModuleInfo.h"

// Test double: fixed module names.
class FakeMemoryModuleInfo : public MemoryModuleInfo
{
public:
    explicit FakeMemoryModuleInfo(const QString& names = QString()) : m_names(names) {}
    QString moduleNames() override { return m_names; }

private:
    QString m_names;
};
