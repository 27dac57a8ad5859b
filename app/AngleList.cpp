#include "AngleList.h"

#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

const QColor kAllowedText(Qt::white);
// Readable on the popup's #030303, yet plainly not the white of a choosable entry.
const QColor kRefusedText(0x70, 0x70, 0x70);

} // namespace

AngleList::AngleList(QWidget* parent)
    : QComboBox(parent)
{
    addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    // Drawn as list rows, which take each entry's own colour (a menu-like popup draws
    // every entry in the popup's colour).
    setItemDelegate(new QStyledItemDelegate(this));
}

void AngleList::setAllowedAngle(AllowedAngle allowed)
{
    m_allowed = std::move(allowed);
    markAllowed();
}

bool AngleList::isAllowed(int index) const
{
    return !m_allowed || m_allowed(index);
}

void AngleList::markAllowed()
{
    auto* entries = qobject_cast<QStandardItemModel*>(model());
    if (!entries)
        return;
    for (int row = 0; row < entries->rowCount(); ++row) {
        QStandardItem* entry = entries->item(row);
        const bool allowed = isAllowed(row);
        entry->setEnabled(allowed);
        entry->setForeground(allowed ? kAllowedText : kRefusedText);
    }
}

void AngleList::showPopup()
{
    markAllowed();
    QComboBox::showPopup();
}

// The arrow keys and the wheel step over disabled entries: they must be marked first.
void AngleList::keyPressEvent(QKeyEvent* event)
{
    markAllowed();
    QComboBox::keyPressEvent(event);
}

void AngleList::wheelEvent(QWheelEvent* event)
{
    markAllowed();
    QComboBox::wheelEvent(event);
}
