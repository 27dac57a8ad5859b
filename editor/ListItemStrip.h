#pragma once

#include "ItemStrip.h"

class QListWidget;
class QListWidgetItem;

// The strip as a horizontal list widget: one "newButton" row per item button, each
// button in a transparent holder, and the "addButton" row last.
// GUI thread only.
class ListItemStrip : public ItemStrip
{
    Q_OBJECT

public:
    static constexpr int kButtonSide = 48;

    // Takes over the "Add" button.
    explicit ListItemStrip(QPushButton* addButton, QWidget* parent = nullptr);

    void insertItemButton(QPushButton* button) override;
    int removeItemButton(QPushButton* button, ButtonDeletion deletion) override;
    void removeAllItemButtons() override;
    QList<QPushButton*> itemButtons() const override;
    QPushButton* addButton() const override;

    QListWidget* listWidget() const;
    // The text of each row, in order ("newButton" ... "addButton").
    QStringList rowTexts() const;

private:
    QPushButton* buttonIn(int row) const;
    void takeRow(int row, ButtonDeletion deletion);

    QListWidget* m_list = nullptr;
    QPushButton* m_addButton = nullptr;
};
