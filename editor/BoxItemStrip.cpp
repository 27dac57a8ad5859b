/*
 * Keeps the item buttons in one horizontal layout, in order, ahead of the "Add" button and a
 * stretch. The layout itself is the only list of items, so an item's layout index is also its
 * position.
 */
#include "BoxItemStrip.h"

#include <QHBoxLayout>
#include <QPushButton>

BoxItemStrip::BoxItemStrip(QPushButton* addButton, QWidget* parent)
    : ItemStrip(parent)
    , m_addButton(addButton)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(13);
    m_layout->addWidget(m_addButton);
    m_layout->addStretch();
}

void BoxItemStrip::insertItemButton(QPushButton* button)
{
    // Inserting at the index of "Add" puts the new button behind the existing items.
    m_layout->insertWidget(m_layout->indexOf(m_addButton), button);
}

int BoxItemStrip::removeItemButton(QPushButton* button, ButtonDeletion deletion)
{
    if (!button || button == m_addButton)
        return -1;
    const int index = m_layout->indexOf(button);
    if (index < 0)
        return -1;
    m_layout->removeWidget(button);
    if (deletion == ButtonDeletion::Now) {
        delete button;
    } else {
        // deleteLater() leaves the button alive until the event loop runs, so it is hidden
        // meanwhile.
        button->hide();
        button->deleteLater();
    }
    return index;
}

void BoxItemStrip::removeAllItemButtons()
{
    // itemButtons() returns a separate list, so deleting buttons does not disturb the loop.
    for (QPushButton* button : itemButtons())
        delete button;
}

QList<QPushButton*> BoxItemStrip::itemButtons() const
{
    QList<QPushButton*> buttons;
    for (int i = 0; i < m_layout->count(); ++i) {
        auto* button = qobject_cast<QPushButton*>(m_layout->itemAt(i)->widget());
        if (button && button != m_addButton)
            buttons.append(button);
    }
    return buttons;
}

QPushButton* BoxItemStrip::addButton() const
{
    return m_addButton;
}
