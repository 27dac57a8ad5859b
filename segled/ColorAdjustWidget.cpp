#include "ColorAdjustWidget.h"

#include "ColorSelection.h"
#include "PictureCache.h"
#include "SegLedPictures.h"
#include "SegScene.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVector>

#include <algorithm>
#include <numeric>

namespace {

const char* const kModeTexts[ColorAdjustWidget::kModeCount] = {
    QT_TRANSLATE_NOOP("ColorAdjustWidget", "Color Adiust"), QT_TRANSLATE_NOOP("ColorAdjustWidget", "Breath Mode"),
    QT_TRANSLATE_NOOP("ColorAdjustWidget", "Gradient"),     QT_TRANSLATE_NOOP("ColorAdjustWidget", "Rainbow Mode"),
    QT_TRANSLATE_NOOP("ColorAdjustWidget", "Temp Linkage"), QT_TRANSLATE_NOOP("ColorAdjustWidget", "Load Linkage"),
};
const char* const kSourceTexts[2] = {QT_TRANSLATE_NOOP("ColorAdjustWidget", "Monitor CPU"),
                                     QT_TRANSLATE_NOOP("ColorAdjustWidget", "Monitor GPU")};
const char* const kColourTitle = QT_TRANSLATE_NOOP("ColorAdjustWidget", "Color Setting");
const char* const kFunctionTitle = QT_TRANSLATE_NOOP("ColorAdjustWidget", "Function Select");

constexpr int kPresets[ColorAdjustWidget::kPresetCount] = {0xFF0000, 0xFF7D00, 0xFFFF00, 0x00FF00,
                                                           0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFFFF};
const char* const kChannelLetters[3] = {"R", "G", "B"};
// Where each channel sits in the colour value, and what its slider keeps of the rest.
constexpr int kChannelShift[3] = {16, 8, 0};
constexpr int kChannelKeep[3] = {0x0000FFFF, 0x00FF00FF, 0x00FFFF00};
// Middle and end stops of each slider's groove: red, green, blue, brightness.
const char* const kGrooveStops[4][2] = {
    {"#7F0000", "#FF0000"}, {"#007F00", "#00FF00"}, {"#00007F", "#0000FF"}, {"#7F7F7F", "#FFFFFF"}};

// The mode and source captions: 12 px, smaller down to kSmallestCaptionPx only when a row
// has no room for its captions at 12 px.
constexpr int kCaptionPx = 12;
constexpr int kSmallestCaptionPx = 9;
// Room a caption leaves on either side, inside the checked button's 2 px border.
constexpr int kCaptionInset = 4;
// The buttons' drawn sizes; a caption that needs more widens its button while the row has
// room (the boxes are 650 wide and the rows start 15 in, so each row has 620).
const QSize kModeButton(95, 60);
const QSize kSourceButton(100, 50);
constexpr int kRowRoom = 650 - 2 * 15;
// The link picture stands over the join of the two linkage modes' buttons, the last two.
const QPoint kLinkPicture(430, 65);
constexpr int kLinkedModes = 4;
// The titles take the width of their box, less their indent on both sides.
constexpr int kTitleWidth = 600;

const char* const kModeBarStyle = "QToolButton {background-color: #000000;font: 12px;color: white;"
                                  "text-align:center;}QToolButton:checked {border: 2px solid #7F00FF;}";
const char* const kSourceBarStyle = "QToolButton {background-color: #000000;font: 12px;color: white;"
                                    "text-align:center;}QToolButton:checked {border: 2px solid #8080f0;}";
const char* const kSwitchStyle =
    "QCheckBox::indicator{width: 35px; height: 38px;}"
    "QCheckBox::indicator:unchecked{image: url(:/images/color_close.png);}"
    "QCheckBox::indicator:checked{image: url(:/images/color_open.png);}";
// Texts on the dark frames.
const char* const kTextStyle = "background: transparent; color: white;";

QString sliderStyle(int stops)
{
    return QStringLiteral(
               "QSlider::groove {background: qlineargradient(spread:pad,x1:0, y1:0, x2:1, y2:0,"
               "stop:0 #000000,stop:0.5 %1,stop:1 %2);border: none;border-radius: 8px;margin-top:2px;"
               "margin-bottom:2px;}QSlider::sub-page {background:transparent;}QSlider::add-page "
               "{background:transparent;}QSlider::handle {background: #FFFFFF;width: 8px;border: none;"
               "border-radius: 4px;margin-top:-2px;margin-bottom:-2px;}")
        .arg(QLatin1String(kGrooveStops[stops][0]), QLatin1String(kGrooveStops[stops][1]));
}

QWidget* frame(QWidget* parent, const QRect& geometry, const char* colour)
{
    auto* box = new QWidget(parent);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setGeometry(geometry);
    box->setStyleSheet(QStringLiteral("background-color: %1;border-radius: 8px;").arg(QLatin1String(colour)));
    return box;
}

QFont captionFont(const QWidget* button, int pixels)
{
    QFont font = button->font();
    font.setPixelSize(pixels);
    return font;
}

// The words of text on as few lines as fit in room with these metrics (a word longer
// than room stays on a line of its own).
QStringList wrapped(const QString& text, const QFontMetrics& metrics, int room)
{
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines;
}

int widestLine(const QStringList& lines, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Shows text on button in lines that fit its width and height: wrapped at spaces, in a
// smaller font when a single word is wider than the button.
void fitCaption(QToolButton* button, const QString& text)
{
    const int room = button->width() - 2 * kCaptionInset;
    int pixels = kCaptionPx;
    QStringList lines;
    for (; pixels >= kSmallestCaptionPx; --pixels) {
        const QFontMetrics metrics(captionFont(button, pixels));
        lines = wrapped(text, metrics, room);
        if (lines.size() * metrics.lineSpacing() <= button->height() - 2 * kCaptionInset
            && widestLine(lines, metrics) <= room)
            break;
    }
    pixels = std::max(pixels, kSmallestCaptionPx);
    button->setStyleSheet(pixels == kCaptionPx ? QString() : QStringLiteral("font: %1px;").arg(pixels));
    button->setText(lines.join(QLatin1Char('\n')));
}

// A row's captions laid out: the pixel size they share and each button's width.
struct RowCaptions
{
    int pixels = kCaptionPx;
    QVector<int> widths;
};

// The widths of a row of buttons for their captions at a pixel size, each at least its
// drawn width: one line each (oneLine) or wrapped at spaces within the drawn width, a
// longer word widening its button; empty when they do not fit the row or the height.
QVector<int> captionWidths(const QList<QAbstractButton*>& buttons, const QStringList& texts, QSize drawnSize,
                           int pixels, bool oneLine)
{
    const int lineRoom = drawnSize.width() - 2 * kCaptionInset;
    QVector<int> widths;
    for (int i = 0; i < buttons.size(); ++i) {
        const QFontMetrics metrics(captionFont(buttons[i], pixels));
        const QStringList lines = oneLine ? QStringList{texts[i]} : wrapped(texts[i], metrics, lineRoom);
        if (lines.size() * metrics.lineSpacing() > drawnSize.height() - 2 * kCaptionInset)
            return {};
        widths << std::max(drawnSize.width(), widestLine(lines, metrics) + 2 * kCaptionInset);
    }
    if (std::accumulate(widths.begin(), widths.end(), 0) > kRowRoom)
        return {};
    return widths;
}

// The largest pixel size at which the whole row's captions fit the row, the same for all
// of them so that none is drawn smaller than its neighbours: on one line each while the
// row has room, else wrapped at spaces. Where not even the smallest size fits, the row's
// room is shared alike and each caption fits its own button (fitCaption).
RowCaptions rowCaptions(const QList<QAbstractButton*>& buttons, const QStringList& texts, QSize drawnSize)
{
    for (int pixels = kCaptionPx; pixels >= kSmallestCaptionPx; --pixels) {
        for (bool oneLine : {true, false}) {
            const QVector<int> widths = captionWidths(buttons, texts, drawnSize, pixels, oneLine);
            if (!widths.isEmpty())
                return {pixels, widths};
        }
    }
    return {0, QVector<int>(buttons.size(), std::max(drawnSize.width(), kRowRoom / int(buttons.size())))};
}

// Sizes each button of a row for its caption and shows the caption in it.
void showCaptions(QButtonGroup* group, const QStringList& texts, QSize drawnSize)
{
    const QList<QAbstractButton*> buttons = group->buttons();
    const RowCaptions row = rowCaptions(buttons, texts, drawnSize);
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = static_cast<QToolButton*>(buttons[i]);
        button->setFixedSize(row.widths[i], drawnSize.height());
        if (row.pixels == 0) {
            fitCaption(button, texts[i]);
            continue;
        }
        const QFontMetrics metrics(captionFont(button, row.pixels));
        button->setStyleSheet(row.pixels == kCaptionPx ? QString() : QStringLiteral("font: %1px;").arg(row.pixels));
        button->setText(wrapped(texts[i], metrics, button->width() - 2 * kCaptionInset).join(QLatin1Char('\n')));
    }
    if (QWidget* bar = buttons.isEmpty() ? nullptr : buttons.first()->parentWidget())
        bar->adjustSize();
}

QLabel* picture(QWidget* parent, QPoint at, const char* path)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    PictureCache::showOn(label, QString::fromLatin1(path));
    label->setGeometry(QRect(at, PictureCache::size(QString::fromLatin1(path))));
    return label;
}

QLabel* text(QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet(QString::fromLatin1(kTextStyle));
    label->setGeometry(geometry);
    return label;
}

QSlider* slider(QWidget* parent, const QRect& geometry, int maximum, int stops)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(geometry);
    s->setRange(0, maximum);
    s->setStyleSheet(sliderStyle(stops));
    return s;
}

// A row of checkable tool buttons in one exclusive group, ids from 0.
QButtonGroup* buttonBar(QWidget* parent, QPoint at, int count, QSize buttonSize, const char* style)
{
    auto* bar = new QWidget(parent);
    bar->setStyleSheet(QString::fromLatin1(style));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* group = new QButtonGroup(bar);
    group->setExclusive(true);
    for (int id = 0; id < count; ++id) {
        auto* button = new QToolButton(bar);
        button->setCheckable(true);
        button->setFixedSize(buttonSize);
        row->addWidget(button);
        group->addButton(button, id);
    }
    bar->move(at);
    bar->adjustSize();
    return group;
}

} // namespace

ColorAdjustWidget::ColorAdjustWidget(SegScene* scene, QWidget* parent)
    : QWidget(parent)
    , mScene(scene)
{
    SegLedPictures::load();
    QWidget* outer = frame(this, QRect(0, 0, kWidth, kHeight), "#050505");
    buildColourBox(outer);
    buildFunctionBox(outer);
    setMinimumSize(kWidth, kHeight);

    mModes->button(0)->setChecked(true);
    mSources->button(0)->setChecked(true);
    retranslateUi();
    connectControls();
}

void ColorAdjustWidget::buildColourBox(QWidget* outer)
{
    QWidget* colourBox = frame(outer, QRect(25, 50, 650, 490), "#202020");
    mColourTitle = text(colourBox, QRect(25, 30, kTitleWidth, 25));
    mLink = picture(colourBox, kLinkPicture, ":/images/linkage.png");
    mModes = buttonBar(colourBox, QPoint(15, 80), kModeCount, kModeButton, kModeBarStyle);

    QWidget* wheelFrame = frame(colourBox, QRect(25, 165, 290, 290), "#101010");
    mWheel = new ColorSelection(wheelFrame);
    mWheel->move(0, 0);
    mSwitch = new QCheckBox(wheelFrame);
    mSwitch->setStyleSheet(QString::fromLatin1(kSwitchStyle));
    mSwitch->move(126, 125);
    mSwitch->adjustSize();

    buildRgbFrame(colourBox);

    QWidget* brightnessFrame = frame(colourBox, QRect(325, 375, 300, 80), "#101010");
    picture(brightnessFrame, QPoint(35, 22), ":/images/rgb_light.png");
    mBrightness = slider(brightnessFrame, QRect(80, 28, 180, 20), 100, 3);
}

void ColorAdjustWidget::buildRgbFrame(QWidget* colourBox)
{
    QWidget* rgbFrame = frame(colourBox, QRect(325, 165, 300, 200), "#101010");
    for (int channel = 0; channel < 3; ++channel) {
        const int y = 40 * channel;
        QLabel* letter = text(rgbFrame, QRect(18, 32 + y, 12, 16));
        letter->setText(QString::fromLatin1(kChannelLetters[channel]));
        QLabel* value = text(rgbFrame, QRect(35, 26 + y, 50, 30));
        value->setAlignment(Qt::AlignCenter);
        value->setStyleSheet(QStringLiteral("background-color: #202020; color: white;"));
        value->setText(QStringLiteral("0"));
        mChannelValues[size_t(channel)] = value;
        mChannels[size_t(channel)] = slider(rgbFrame, QRect(100, 30 + y, 180, 20), 255, channel);
    }
    mPresets = new QButtonGroup(rgbFrame);
    mPresets->setExclusive(true);
    for (int id = 0; id < kPresetCount; ++id) {
        auto* button = new QToolButton(rgbFrame);
        button->setCheckable(true);
        button->setGeometry(15 + 35 * id, 160, 20, 20);
        const QString hex = QStringLiteral("%1").arg(kPresets[id], 6, 16, QLatin1Char('0')).toUpper();
        button->setStyleSheet(QStringLiteral("background-color: #%1; border: none;border-radius: 3px;").arg(hex));
        mPresets->addButton(button, id);
    }
}

void ColorAdjustWidget::buildFunctionBox(QWidget* outer)
{
    QWidget* functionBox = frame(outer, QRect(25, 560, 650, 150), "#202020");
    mFunctionTitle = text(functionBox, QRect(25, 20, kTitleWidth, 25));
    mSources = buttonBar(functionBox, QPoint(15, 55), 2, kSourceButton, kSourceBarStyle);
}

void ColorAdjustWidget::connectControls()
{
    connect(mModes, &QButtonGroup::idClicked, this, [this](int id) {
        mType = id;
        announce();
    });
    connect(mSources, &QButtonGroup::idClicked, this, [this](int id) {
        mFunction = id;
        if (mScene)
            mScene->setMonitorSource(id);
        announce();
    });
    connect(mBrightness, &QSlider::valueChanged, this, [this](int value) {
        mLight = value;
        announce();
    });
    connect(mSwitch, &QCheckBox::stateChanged, this, [this](int state) {
        mOnoff = state;
        announce();
    });
    connect(mWheel, &ColorSelection::currentColorChanged, this, [this](const QColor& colour) {
        mColor = int(colour.rgba());
        showChannels(mColor);
        announce();
    });
    connect(mPresets, &QButtonGroup::idClicked, this, [this](int id) {
        mColor = kPresets[id];
        showChannels(mColor);
        announce();
    });
    for (int channel = 0; channel < 3; ++channel) {
        connect(mChannels[size_t(channel)], &QSlider::valueChanged, this,
                [this, channel](int value) { setChannel(channel, value); });
    }
}

void ColorAdjustWidget::setChannel(int channel, int value)
{
    mChannelValues[size_t(channel)]->setText(QString::number(value));
    mColor = (mColor & kChannelKeep[channel]) | (value << kChannelShift[channel]);
    announce();
}

// Each slider whose value moves runs its own handler (and announces).
void ColorAdjustWidget::showChannels(int color)
{
    for (int channel = 0; channel < 3; ++channel)
        mChannels[size_t(channel)]->setValue((color >> kChannelShift[channel]) & 0xFF);
}

void ColorAdjustWidget::announce()
{
    emit updateCurrentParam(mType, mOnoff, mColor, mLight, mFunction, mWheel->angle());
}

void ColorAdjustWidget::setCurrentParam(int type, int onoff, int color, int light, int function, double angle)
{
    mType = type;
    mOnoff = onoff;
    mLight = light;
    mColor = color;
    // Every device shows the preview's source, whatever it stored: the checked button and
    // the value sent along name that one.
    mFunction = mScene ? (mScene->monitorSource() == 0 ? 0 : 1) : function;
    mWheel->setAngle(angle);
    checkOnly(mModes, type);
    showChannels(color);
    mSwitch->setChecked(onoff != 0);
    mBrightness->setValue(light);
    checkOnly(mSources, mFunction);
}

// Checks the button of id (none for an id the group lacks) without running a click.
void ColorAdjustWidget::checkOnly(QButtonGroup* group, int id)
{
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == id);
    group->setExclusive(true);
}

void ColorAdjustWidget::retranslateUi()
{
    mColourTitle->setText(tr(kColourTitle));
    mFunctionTitle->setText(tr(kFunctionTitle));
    QStringList modes;
    for (int id = 0; id < kModeCount; ++id)
        modes << tr(kModeTexts[id]);
    showCaptions(mModes, modes, kModeButton);
    showCaptions(mSources, {tr(kSourceTexts[0]), tr(kSourceTexts[1])}, kSourceButton);
    // The link stays over the join of the linkage modes as the buttons before it widen.
    int join = 0;
    for (int id = 0; id <= kLinkedModes; ++id)
        join += mModes->button(id)->width();
    mLink->move(kLinkPicture.x() + join - (kLinkedModes + 1) * kModeButton.width(), kLinkPicture.y());
}

void ColorAdjustWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QAbstractButton* ColorAdjustWidget::modeButton(int id) const
{
    return mModes->button(id);
}

QAbstractButton* ColorAdjustWidget::presetButton(int id) const
{
    return mPresets->button(id);
}

QAbstractButton* ColorAdjustWidget::sourceButton(int id) const
{
    return mSources->button(id);
}

QSlider* ColorAdjustWidget::channelSlider(int channel) const
{
    return mChannels[size_t(channel)];
}

QLabel* ColorAdjustWidget::channelValue(int channel) const
{
    return mChannelValues[size_t(channel)];
}
