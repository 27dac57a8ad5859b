#pragma once

#include "DispWidget.h"

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>

class DispVideoDecoder;
class QComboBox;
class QLabel;

// The picture and video item: the panel's background ("image_background") and every icon
// ("image_ico"). It shows the frames of its own decoder thread, started when the item is
// made and driven one frame at a time: each shown frame asks for the next, so pictures
// stay and animations loop. Frozen, it keeps the decoder turning but shows a fixed
// picture (a colour fill or a screenshot) instead.
//
// GUI thread only; the decoder runs its own thread. Destroying the item stops that
// thread; owners that want the file released at a known point call stopDecoder first.
class DispImageWidget : public DispWidget
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 1;
    static constexpr int kInitialSide = 50;

    // Object name "image" + name, or "image_N" for an empty name.
    DispImageWidget(QGraphicsItem* parent, const QString& name);
    ~DispImageWidget() override;

    // Plays path (the decoder ignores the path it already has open unless force).
    void setPath(const QString& path, bool force);
    // Plays path anew on a decoder that was stopped or closed; asks for one frame.
    void resetPath(const QString& path);
    QString path() const;

    void setFrozen(bool frozen);
    bool isFrozen() const;
    // Shows the picture area filled with the colour.
    void fillColor(const QColor& color);
    // The picture area takes rect's size; the item moves BY rect's x and y.
    void setGeometryRect(const QRectF& rect);
    QSize labelSize() const;

    DispVideoDecoder* decoder() const;
    // Lets go of the media file; the thread stays and a later setPath opens again.
    void closeDecoder();
    // No more frames are shown; the decoder thread ends and is joined. Safe twice. A later
    // setPath or resetPath starts it again.
    bool stopDecoder();
    void stopWorkers() override;

    void resizeContent(qreal w, qreal h) override;
    // Where the item paints every pixel with an opaque colour, in its own coordinates:
    // the picture area when its picture has no alpha channel and fills it pixel for pixel
    // (not scaled, not shifted by a fraction); else empty.
    QPainterPath opaqueArea() const override;
    // The base grid plus "path:" with its history and "open...", and "speed(fps):".
    QGridLayout* createAttributeLayout() override;
    // Record type 1: name, rectangle, media file name; the media file is copied into dir.
    QByteArray saveData(const QString& dir) override;
    // Reads a type 1 record and plays dir + "/res/" + its file name.
    void loadData(const QByteArray& record, const QString& dir) override;

public slots:
    // Shows the decoder's newest frame, then asks for the next one.
    void handleFrameUpdated();
    // Lets the user choose a file to play.
    void browse();

private:
    void playChosen(const QString& file);
    void resumeDecoder();

    QLabel* m_label = nullptr;
    DispVideoDecoder* m_decoder = nullptr;
    QPointer<QComboBox> m_history;
    QString m_path;
    bool m_frozen = false;
    bool m_stopping = false;
};
