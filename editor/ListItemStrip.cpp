/*
 * Keeps the item buttons and the "Add" button as widgets set on the rows of a horizontal list. The
 * constructor puts in the "Add" row, insertions go just before it, and both kinds of removal end
 * in takeRow(). A row's text tells item rows from the "Add" row, while the holder set on a row
 * leads back to its button.
 */
#include "ListItemStrip.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString& itemRowText()
{
    static const QString text = QStringLiteral("newButton");
    return text;
}

const QString& addRowText()
{
    static const QString text = QStringLiteral("addButton");
    return text;
}

QWidget* makeHolder(QPushButton* button)
{
    // The holder alone is see-through; the button and its menu keep their own looks.
    auto* holder = new QWidget();
    holder->setObjectName(QStringLiteral("buttonHolder"));
    holder->setStyleSheet(QStringLiteral("QWidget#buttonHolder{background-color: transparent;}"));
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    return holder;
}

} // namespace

ListItemStrip::ListItemStrip(QPushButton* addButton, QWidget* parent)
    : ItemStrip(parent)
    , m_addButton(addButton)
{
    m_list = new QListWidget();
    m_list->setFlow(QListView::LeftToRight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setMinimumSize(355, 70);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_list->setSpacing(5);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // The transparent text colour hides the row texts, which are there for the code to tell rows
    // apart.
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget{background:transparent;border:none;outline:none;color:transparent;}"
        "QScrollBar:horizontal{height:6px;background:transparent;}"
        "QScrollBar::handle:horizontal{background:#505050;}"
        "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{background:transparent;}"
        "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:transparent;}"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* row = new QListWidgetItem(addRowText());
    // The list sizes a row by its item's hint, not by the widget set on it, so each row needs the
    // hint.
    row->setSizeHint(QSize(kButtonSide, kButtonSide));
    m_list->addItem(row);
    m_list->setItemWidget(row, makeHolder(m_addButton));
}

void ListItemStrip::insertItemButton(QPushButton* button)
{
    auto* row = new QListWidgetItem(itemRowText());
    row->setSizeHint(QSize(kButtonSide, kButtonSide));
    // "Add" is the last row, so count() - 1 is its index: with two item rows the count is 3, the
    // new row goes in at 2 and "Add" moves to 3.
    m_list->insertItem(m_list->count() - 1, row);
    m_list->setItemWidget(row, makeHolder(button));
}

int ListItemStrip::removeItemButton(QPushButton* button, ButtonDeletion deletion)
{
    for (int row = 0; row < m_list->count(); ++row) {
        // The "Add" button also sits in a row, so it is ruled out by name; asking to remove it
        // gives -1.
        if (buttonIn(row) != button || button == m_addButton)
            continue;
        takeRow(row, deletion);
        return row;
    }
    return -1;
}

void ListItemStrip::removeAllItemButtons()
{
    // Runs from the end because each removal moves the later rows up by one; counting upwards
    // would skip the row after a removed one.
    for (int row = m_list->count() - 1; row >= 0; --row) {
        if (m_list->item(row)->text() == itemRowText())
            takeRow(row, ButtonDeletion::Now);
    }
}

QList<QPushButton*> ListItemStrip::itemButtons() const
{
    QList<QPushButton*> buttons;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->text() != itemRowText())
            continue;
        if (QPushButton* button = buttonIn(row))
            buttons.append(button);
    }
    return buttons;
}

QPushButton* ListItemStrip::addButton() const
{
    return m_addButton;
}

QListWidget* ListItemStrip::listWidget() const
{
    return m_list;
}

QStringList ListItemStrip::rowTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row)
        texts.append(m_list->item(row)->text());
    return texts;
}

void ListItemStrip::takeRow(int row, ButtonDeletion deletion)
{
    // The view only schedules the holder's deletion; a button asked to go now goes now,
    // so no button outlives its row.
    QPointer<QWidget> holder = m_list->itemWidget(m_list->item(row));
    // takeItem() gives the item to the caller, who must delete it. The holder is looked up
    // beforehand, as it can only be found through its row.
    delete m_list->takeItem(row);
    if (!holder)
        return;
    if (deletion == ButtonDeletion::Now) {
        delete holder.data();
        return;
    }
    // The holder lives on until the event loop runs, so it is hidden at once; its child button is
    // deleted with it.
    holder->hide();
    holder->deleteLater();
}

QPushButton* ListItemStrip::buttonIn(int row) const
{
    QWidget* holder = m_list->itemWidget(m_list->item(row));
    return holder ? holder->findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
