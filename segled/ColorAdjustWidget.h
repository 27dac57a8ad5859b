#pragma once

#include <QWidget>

#include <array>

class ColorSelection;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QSlider;
class SegScene;

// The page on which the user sets the segment-LED light: the effect mode, the base colour
// (wheel, eight presets or red, green and blue sliders), on or off, brightness, and the
// source (CPU or GPU) the digits show. It keeps its own copy of the six effect values and
// announces each change at once with updateCurrentParam; the source buttons also set the
// preview's source, since the preview picks the values every device shows.
//
// GUI thread only.
class ColorAdjustWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kModeCount = 6;
    static constexpr int kPresetCount = 8;
    static constexpr int kWidth = 700;
    // The function box reaches down to 710: the frame holds it whole.
    static constexpr int kHeight = 730;

    // scene: the preview whose source the source buttons set; not owned, may be null.
    explicit ColorAdjustWidget(SegScene* scene, QWidget* parent = nullptr);

    // Loads a device's values. The mode button, sliders, switch and brightness follow
    // them; the source buttons show the preview's source (the one every device shows).
    // Only controls whose value changes announce anything.
    void setCurrentParam(int type, int onoff, int color, int light, int function, double angle);
    void retranslateUi();

    int type() const { return mType; }
    int onoff() const { return mOnoff; }
    int color() const { return mColor; }
    int light() const { return mLight; }
    int function() const { return mFunction; }

    // The controls, for the home page's tests.
    QAbstractButton* modeButton(int id) const;
    QAbstractButton* presetButton(int id) const;
    QAbstractButton* sourceButton(int id) const;
    QSlider* channelSlider(int channel) const; // 0 red, 1 green, 2 blue
    QLabel* channelValue(int channel) const;
    QSlider* brightnessSlider() const { return mBrightness; }
    QCheckBox* onOffSwitch() const { return mSwitch; }
    ColorSelection* wheel() const { return mWheel; }

signals:
    void updateCurrentParam(int type, int onff, int color, int light, int function, double angle);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildColourBox(QWidget* outer);
    void buildRgbFrame(QWidget* colourBox);
    void buildFunctionBox(QWidget* outer);
    void connectControls();
    void announce();
    void setChannel(int channel, int value);
    void showChannels(int color);
    static void checkOnly(QButtonGroup* group, int id);

    SegScene* mScene = nullptr;
    int mType = 0;
    int mFunction = 0;
    int mColor = 0xFF0000;
    int mLight = 0;
    int mOnoff = 0;

    QLabel* mColourTitle = nullptr;
    QLabel* mFunctionTitle = nullptr;
    QButtonGroup* mModes = nullptr;
    QLabel* mLink = nullptr;
    QButtonGroup* mPresets = nullptr;
    QButtonGroup* mSources = nullptr;
    ColorSelection* mWheel = nullptr;
    QCheckBox* mSwitch = nullptr;
    std::array<QSlider*, 3> mChannels{};
    std::array<QLabel*, 3> mChannelValues{};
    QSlider* mBrightness = nullptr;
};
