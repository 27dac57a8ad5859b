/*
 * Holds the base constructor; derived strips do the row handling.
 */
#include "ItemStrip.h"

ItemStrip::ItemStrip(QWidget* parent)
    : QWidget(parent)
{
}
