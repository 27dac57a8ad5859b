#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

// Where an item panel's buttons stand: one button per entry in entry order, then the
// "Add" button. Two forms exist (ListItemStrip, BoxItemStrip); the panel does not care
// which. Every row is found by the button it holds, never by a current row, so a menu
// opened from the keyboard cannot take another entry's row or the "Add" row.
// GUI thread only.

// Whether a removed button goes at once, or once control is back in the event loop
// (a button whose own menu is still delivering the "Delete" that removes it).
enum class ButtonDeletion { Now, Deferred };

class ItemStrip : public QWidget
{
    Q_OBJECT

public:
    explicit ItemStrip(QWidget* parent = nullptr);

    // Puts an item button just before "Add"; the strip takes it over.
    virtual void insertItemButton(QPushButton* button) = 0;
    // Removes the row that holds the button and deletes the button; the row's index, or
    // -1 when no row holds it (the button is then left alone).
    virtual int removeItemButton(QPushButton* button, ButtonDeletion deletion) = 0;
    // Removes every item button's row and deletes the buttons; "Add" stays.
    virtual void removeAllItemButtons() = 0;
    // The item buttons in strip order.
    virtual QList<QPushButton*> itemButtons() const = 0;
    virtual QPushButton* addButton() const = 0;
};
