/*
 * Builds a still picture of the editor in the constructor, from nested frames with captions and
 * images. Three helpers create the parts, each placed in its parent's coordinates and owned by
 * that parent, so no pointers need keeping.
 */
#include "SegLedEditorPlaceholder.h"

#include "PictureCache.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

QWidget* frame(QWidget* parent, const QRect& geometry, const char* colour)
{
    auto* box = new QWidget(parent);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setGeometry(geometry);
    // The sheet has no selector, so it also applies to the widgets inside the box; picture and
    // title therefore set a transparent background of their own.
    box->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 8px;").arg(QLatin1String(colour)));
    return box;
}

QLabel* picture(QWidget* parent, QPoint at, const char* path)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    const QPixmap pixmap = PictureCache::pixmap(QString::fromLatin1(path));
    label->setPixmap(pixmap);
    label->setGeometry(QRect(at, pixmap.size()));
    return label;
}

QLabel* title(QWidget* parent, QPoint at, const char* text)
{
    // Looked up under another class's translation context, so the text must match that context's
    // source string exactly or it shows untranslated.
    auto* label = new QLabel(QCoreApplication::translate("ColorAdjustWidget", text), parent);
    label->setStyleSheet(QStringLiteral("background: transparent; color: white;"));
    label->setGeometry(QRect(at, QSize(125, 25)));
    return label;
}

} // namespace

SegLedEditorPlaceholder::SegLedEditorPlaceholder(QWidget* parent) : QWidget(parent)
{
    QWidget* outer = frame(this, QRect(0, 0, kWidth, kHeight), "#050505");
    QWidget* colourBox = frame(outer, QRect(25, 50, 650, 490), "#202020");
    title(colourBox, QPoint(25, 30), "Color Setting");
    picture(colourBox, QPoint(430, 65), ":/images/linkage.png");
    // Positions add up through the parents: (25, 165) inside colourBox, itself at (25, 50), lands
    // at (50, 215) in the whole widget.
    QWidget* wheelFrame = frame(colourBox, QRect(25, 165, 290, 290), "#101010");
    picture(wheelFrame, QPoint(126, 125), ":/images/color_close.png");
    frame(colourBox, QRect(325, 165, 300, 200), "#101010");
    QWidget* brightnessFrame = frame(colourBox, QRect(325, 375, 300, 80), "#101010");
    picture(brightnessFrame, QPoint(35, 22), ":/images/rgb_light.png");
    QWidget* functionBox = frame(outer, QRect(25, 560, 650, 150), "#202020");
    title(functionBox, QPoint(25, 20), "Function Select");
    setMinimumSize(kWidth, kHeight);
}
