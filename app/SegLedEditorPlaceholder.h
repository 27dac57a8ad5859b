#pragma once

#include <QWidget>

// What the segment-LED device's editor tab shows until its colour editor is built: the
// editor's frames with its pictures (the link mark over the two linkage modes, the on/off
// switch in the wheel's frame, the brightness mark).
// GUI thread only.
class SegLedEditorPlaceholder : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 650;

    explicit SegLedEditorPlaceholder(QWidget* parent = nullptr);
};
