#pragma once

#include <QComboBox>

#include <functional>

// The home page's "Angle:" list: 0, 90, 180 and 270 degrees. The angles the shown theme
// list does not allow for the panel are disabled and drawn grey on the dark popup; which
// they are is asked each time the list is opened or stepped through, since it follows
// the shown list and the panel being edited.
// GUI thread only.
class AngleList : public QComboBox
{
    Q_OBJECT

public:
    // Whether the angle of that index may be chosen now.
    using AllowedAngle = std::function<bool(int index)>;

    explicit AngleList(QWidget* parent = nullptr);

    void setAllowedAngle(AllowedAngle allowed);
    // Enables the allowed entries and greys the others.
    void markAllowed();
    bool isAllowed(int index) const;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    AllowedAngle m_allowed;
};
