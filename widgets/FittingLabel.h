#pragma once

#include <QLabel>

// A one-line label that keeps the size its layout was drawn for, and grows when its text
// (a translation, say) needs more: it asks for the wider of the two, with a few pixels on
// both sides so a centred text does not touch its neighbours, but never more than the
// widest it may take; and at least as high as the text. It asks again whenever its text
// or font changes.
// GUI thread.
class FittingLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kSidePadding = 4;

    FittingLabel(const QString& text, QSize drawnSize, QWidget* parent = nullptr);

    // The widest the label may grow (its room in a fixed block); unbounded by default.
    void setWidestWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize m_drawnSize;
    int m_widest = QWIDGETSIZE_MAX;
};
