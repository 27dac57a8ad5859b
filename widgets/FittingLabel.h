#pragma once

#include <QLabel>

// A one-line label that asks for the size its layout was drawn for, and for more when its
// text (a translation, say) needs it, with some pixels on both sides so that its text
// never touches the widgets beside it, but never more than the widest it may take; and at
// least as high as the text. Where its row has less room than all its labels ask for, it
// gives up the blank beside its text first: it takes no less than its text and that
// margin. It asks again whenever its text or font changes.
// GUI thread.
class FittingLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kSidePadding = 8;

    FittingLabel(const QString& text, QSize drawnSize, QWidget* parent = nullptr);

    // The widest the label may grow (its room in a fixed block); unbounded by default.
    void setWidestWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The text with its margin on both sides, within the widest.
    int textWidth() const;

    QSize m_drawnSize;
    int m_widest = QWIDGETSIZE_MAX;
};
