#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

// A tool button that shows a colour (under an optional picture) and lets the user pick
// another one in the colour dialog. The panels set the value silently with setColor and
// hear the user's choices through colorChanged.
// Every method runs on the GUI thread.
class DispColorSelectButton : public QToolButton
{
    Q_OBJECT

public:
    // iconPath names the picture drawn above the colour band; empty: the whole icon is
    // the colour.
    DispColorSelectButton(const QString& iconPath, const QColor& color, QWidget* parent = nullptr);

    QColor color() const;
    // Stores and shows the colour; emits nothing.
    void setColor(const QColor& color);

    // Whether the dialog offers the alpha channel; off unless set.
    void setAlphaEnabled(bool enabled);

public slots:
    // Opens the colour dialog on the current colour; a valid choice is stored, shown and
    // announced, a cancelled dialog changes nothing.
    void buttonTriggered();

signals:
    void colorChanged(QColor color);

private:
    void updateIcon();

    QString m_iconPath;
    QColor m_color;
    bool m_alphaEnabled = false;
};
