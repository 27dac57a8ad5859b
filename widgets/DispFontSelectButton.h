#pragma once

#include <QFont>
#include <QPixmap>
#include <QToolButton>

// A tool button that shows a font's family and size and lets the user pick another font
// in the font dialog. The panels set the value silently with setFont and hear the user's
// choices through fontChanged.
// Every method runs on the GUI thread.
class DispFontSelectButton : public QToolButton
{
    Q_OBJECT

public:
    explicit DispFontSelectButton(QWidget* parent = nullptr);

    // The stored font (not the button's own widget font).
    QFont font() const;
    // Stores the font; a point size becomes a pixel size of point size x device pixel
    // ratio. Emits nothing.
    void setFont(const QFont& font);

public slots:
    // Opens the font dialog on the stored font; an accepted font is stored as the dialog
    // returns it (in points), shown and announced.
    void buttonTriggered();

signals:
    void fontChanged(QFont font);

private:
    void updateIcon();

    QFont m_font;
};
