#pragma once

#include <QObject>

class QComboBox;

// Makes a list's drop-down as wide as its longest entry, so that no entry is drawn cut
// short ("Vereinfach…Chinesisch"): Qt opens the drop-down as wide as the list's box, which
// the window's layout keeps narrow. The drop-down may open wider than the box, never
// narrower, and at most as wide as the screen's half. It follows the entries as they
// change (a language switch renames them) and the list's font.
// GUI thread only.
class ListPopupWidth : public QObject
{
    Q_OBJECT

public:
    // Room an entry needs beside its text, on each side.
    static constexpr int kEntryMargin = 12;

    // Starts following list; the follower is the list's child.
    static void follow(QComboBox* list);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ListPopupWidth(QComboBox* list);
    void fit();

    QComboBox* m_list;
};
