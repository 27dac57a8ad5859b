#pragma once

#include "DispWidget.h"

#include <QGraphicsProxyWidget>
#include <QWidget>

// A plain panel item with a given name and size, standing in for item kinds whose own
// classes are not needed by a test (only the name and the base behaviour matter).
class NamedBox : public DispWidget
{
public:
    NamedBox(const QString& name, const QSize& size)
    {
        setObjectName(name);
        proxy()->widget()->resize(size);
        resize(size);
    }

    int stopCalls = 0;
    void stopWorkers() override { ++stopCalls; }
};
