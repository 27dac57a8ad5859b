#pragma once

#include "ItemStrip.h"

class QHBoxLayout;

// The strip as a row of buttons: the item buttons, then "Add", then a stretch.
// GUI thread only.
class BoxItemStrip : public ItemStrip
{
    Q_OBJECT

public:
    // Takes over the "Add" button.
    explicit BoxItemStrip(QPushButton* addButton, QWidget* parent = nullptr);

    void insertItemButton(QPushButton* button) override;
    int removeItemButton(QPushButton* button, ButtonDeletion deletion) override;
    void removeAllItemButtons() override;
    QList<QPushButton*> itemButtons() const override;
    QPushButton* addButton() const override;

private:
    QHBoxLayout* m_layout = nullptr;
    QPushButton* m_addButton = nullptr;
};
