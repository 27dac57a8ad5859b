#pragma once

#include <QTabWidget>

// A tab widget whose tab bar stays hidden: its pages change only through the program,
// and it asks for no more room than its largest page. A plain QTabWidget counts its tab
// bar and frame in its size hints even while the bar is hidden, which asked the home page
// for 41 pixels more height and 4 more width than it shows, and at the window's minimum
// size squeezed the pages below their own minimum (their right edge cut off).
// GUI thread only.
class BarlessTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit BarlessTabs(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
