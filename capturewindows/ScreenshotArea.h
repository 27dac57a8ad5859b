#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QTimer;
class QToolButton;

// A one-shot window over the desktop: a picture of the whole primary screen, dimmed but
// for the part under a rectangle of a fixed size (the panel's) that the user drags over
// it. Confirming (the toolbar's OK, Return or Enter) hands the picture
// under the rectangle over and closes the window; cancelling (the toolbar's cancel or
// Escape) closes it too.
//
// The picture is taken when the window is first shown, not when it is made, and only
// once the program's other windows that were hidden for it have left the screen (a
// compositor may still show a window for a moment after it was asked to hide); the window
// itself shows right after the grab. Shown, it takes the keyboard: it works by keys.
//
// GUI thread only.
class ScreenshotArea : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kToolbarWidth = 200;
    static constexpr int kToolbarHeight = 70;
    // How long the window waits at most for the other windows to leave the screen, and
    // how long after that it gives a compositor to draw the desktop without them.
    static constexpr int kHideWaitMs = 2000;
    static constexpr int kSettleMs = 120;
    // The black laid over the picture outside the rectangle (and over nothing where the
    // picture does not reach).
    static constexpr int kDimAlpha = 100;

    ScreenshotArea(int width, int height, QWidget* parent = nullptr);

    QPoint selectionPos() const;
    QSize selectionSize() const;
    // Null until the window was first shown, and where grabs do not work.
    QPixmap screenshot() const;
    QWidget* toolbar() const;
    QToolButton* okButton() const;
    QToolButton* cancelButton() const;

    // Keeps the rectangle inside the window; puts the toolbar at its lower right corner.
    void clampSelection();
    void placeToolbar();

    // The first show waits for the picture; later ones show at once.
    void setVisible(bool visible) override;

    // The rectangle's first place in an area: centred (integer division).
    static QPoint centred(const QSize& area, const QSize& selection);
    // pos moved into the area; a rectangle wider or taller than it stays at 0.
    static QPoint clamped(const QPoint& pos, const QSize& area, const QSize& selection);
    // The toolbar's top-left for a rectangle at pos: its lower right corner, but never
    // left of or above the rectangle's top-left moved by 10.
    static QPoint toolbarPos(const QPoint& pos, const QSize& selection);

public slots:
    void onConfirmClicked();
    void onCancelClicked();

signals:
    void areaSelected(const QPixmap& pixmap);
    void cancelled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolbar();
    // Whether every other window of the program that was hidden has left the screen.
    bool othersGone() const;
    void waitForOthers();
    void grabAndShow();
    QRect selection() const;

    QPoint m_selectionPos;
    QPoint m_lastMousePos;
    bool m_dragging = false;
    int m_selectionWidth = 0;
    int m_selectionHeight = 0;
    QPixmap m_screenshot;
    QWidget* m_toolbar = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;

    enum class Picture { NotTaken, Waiting, Taken };
    Picture m_picture = Picture::NotTaken;
    QTimer* m_waitTimer = nullptr;
    int m_waitedMs = 0;
};
