/*
 * Keeps a header picture stretched behind the panel's content and swaps it with the pressed state;
 * image names and translation contexts come from the traits. These are held by reference, so they
 * must outlive the panel.
 */
#include "DispEditorPanel.h"

#include "DispScene.h"
#include "EditorPictures.h"
#include "PictureCache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

DispEditorPanel::DispEditorPanel(const EditorPanelTraits& traits, DispScene* scene, QWidget* parent)
    : QWidget(parent)
    , m_traits(traits)
    , m_scene(scene)
{
    EditorPictures::load();
    m_headerBackground = new QLabel(this);
    m_headerBackground->setScaledContents(true);
    m_headerBackground->lower();
    showHeaderPicture();
    // The minimum comes from the unpressed picture alone, so pressing the panel never changes it.
    setMinimumSize(PictureCache::size(QString::fromLatin1(m_traits.headerImage)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

const EditorPanelTraits& DispEditorPanel::traits() const
{
    return m_traits;
}

DispScene* DispEditorPanel::scene() const
{
    // The QPointer clears itself when the scene is destroyed, so callers must check for null.
    return m_scene.data();
}

void DispEditorPanel::setPressed(bool pressed)
{
    m_pressed = pressed;
    showHeaderPicture();
}

bool DispEditorPanel::isPressed() const
{
    return m_pressed;
}

void DispEditorPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the label, so it has to follow the panel's size here.
    m_headerBackground->setGeometry(rect());
}

void DispEditorPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QString DispEditorPanel::classText(const char* text) const
{
    return QCoreApplication::translate(m_traits.classContext, text);
}

QString DispEditorPanel::languageText(const char* text) const
{
    return QCoreApplication::translate(m_traits.languageContext, text);
}

void DispEditorPanel::setEditedScene(DispScene* scene)
{
    // Swaps the pointer only: the former scene is neither deleted nor disconnected here.
    m_scene = scene;
}

QLabel* DispEditorPanel::headerBackground() const
{
    return m_headerBackground;
}

void DispEditorPanel::showHeaderPicture()
{
    const char* image = m_pressed ? m_traits.headerPressedImage : m_traits.headerImage;
    PictureCache::showOn(m_headerBackground, QString::fromLatin1(image));
    // Records the shown image's name on the label, where it can be read back as a property.
    m_headerBackground->setProperty("picture", QString::fromLatin1(image));
}
