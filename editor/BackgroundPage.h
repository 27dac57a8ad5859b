#pragma once

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>

class DispColorSelectButton;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;
class TranslatedTexts;

// The background panel's property page: its title, the type list, and one page per type
// under it (the colour button; the picture's and the video's path field with its
// "Select"; nothing for the screen capture), with their look. The panel connects the
// controls and keeps them up to date. The page belongs to whoever holds it (the home
// page's property tabs, once handed over), so its controls are held weakly.
// GUI thread only.
struct BackgroundPage
{
    QPointer<QWidget> page;
    QPointer<QComboBox> typeList;
    QPointer<QTabWidget> typePages;
    QPointer<DispColorSelectButton> colourButton;
    QPointer<QLineEdit> pictureField;
    QPointer<QLineEdit> videoField;
    QPointer<QToolButton> pictureSelect;
    QPointer<QToolButton> videoSelect;

    // A new page without parent, its texts translated by translate and added to texts,
    // the colour button showing colour.
    static BackgroundPage build(const std::function<QString(const char*)>& translate, TranslatedTexts& texts,
                                const QColor& colour);
};
