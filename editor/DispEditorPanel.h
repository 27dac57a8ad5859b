#pragma once

#include "EditorPanelTraits.h"

#include <QPointer>
#include <QWidget>

class DispScene;
class QLabel;

// What all eight editor panels share: the traits of their kind, the canvas they edit,
// the header picture that shows whether the panel is the active one, and the language
// change. The item panels build on it (DispItemPanel); the background and capture-area
// panels use it as it is.
// GUI thread only.
class DispEditorPanel : public QWidget
{
    Q_OBJECT

public:
    DispEditorPanel(const EditorPanelTraits& traits, DispScene* scene, QWidget* parent = nullptr);

    const EditorPanelTraits& traits() const;
    // The canvas being edited; null once it is gone.
    DispScene* scene() const;

    // A new property page for the home page's property tabs; the caller owns it.
    virtual QWidget* createEditWidget() = 0;
    // The header's pressed picture marks the active panel; only the home page sets it.
    virtual void setPressed(bool pressed);
    bool isPressed() const;
    // Sets every translated text again, from the kind's fixed context.
    virtual void retranslateUi() = 0;

signals:
    // The panel asks the home page to make it the active one.
    void updateAttribute();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // text translated in the class's own context (at construction) or in the kind's fixed
    // context (on a language change).
    QString classText(const char* text) const;
    QString languageText(const char* text) const;

    void setEditedScene(DispScene* scene);
    QLabel* headerBackground() const;

private:
    void showHeaderPicture();

    const EditorPanelTraits& m_traits;
    QPointer<DispScene> m_scene;
    QLabel* m_headerBackground = nullptr;
    bool m_pressed = false;
};
