// The segment-LED colour editor: its controls and start values, what each change
// announces, how a device's values are loaded, and its texts after a language change.
#include "ColorAdjustWidget.h"
#include "ColorSelection.h"
#include "SegScene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

namespace {

// One updateCurrentParam signal, unpacked. The fields follow the order of the signal's arguments,
// and emissions() fills them by position, so reordering them here would silently mix up values.
struct Emission
{
    // The colour is 0xRRGGBB when it comes from sliders, presets or loading, but a wheel pick can
    // leave alpha in the top byte.
    int type, onoff, color, light, function;
    double angle;
};

// Converts everything the spy holds at the moment of the call. The spy is not emptied, so indexes
// keep counting from its last clear().
QList<Emission> emissions(const QSignalSpy& spy)
{
    QList<Emission> list;
    for (const QList<QVariant>& args : spy)
        list << Emission{args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt(),
                         args[5].toDouble()};
    return list;
}

// Sends a full left click straight to the wheel, in the wheel's own coordinates. Delivery is
// synchronous, so the resulting signals are already in a spy when this returns.
void clickWheel(ColorSelection* wheel, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, wheel->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(wheel, &press);
    // The held buttons are those after the event, hence none on a release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, wheel->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(wheel, &release);
}

// Marks every text of the editor's context, so a retranslation shows.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // A null string means "no translation here", so texts of other contexts fall back to the
        // next translator or to their source text.
        if (qstrcmp(context, "ColorAdjustWidget") != 0)
            return QString();
        return QStringLiteral("~") + QString::fromUtf8(source);
    }
    // A translator with no loaded file counts as empty, and installing an empty one sends no
    // language change. Without this override the editor would not be told to refresh its texts.
    bool isEmpty() const override { return false; }
};

// Gives the six mode captions their own texts.
class CaptionTranslator : public QTranslator
{
public:
    explicit CaptionTranslator(QMap<QString, QString> captions)
        : m_captions(std::move(captions))
    {
    }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "ColorAdjustWidget") != 0)
            return QString();
        // Sources missing from the map give a null string, so the editor's other texts keep their
        // usual wording while the captions change.
        return m_captions.value(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

private:
    QMap<QString, QString> m_captions;
};

// The position is the mode's id. These are lookup keys for CaptionTranslator, so they must match
// the editor's source texts letter for letter, or the caption would stay untranslated.
const QStringList kModeSources{"Color Adiust", "Breath Mode", "Gradient", "Rainbow Mode", "Temp Linkage", "Load Linkage"};

} // namespace

// The scene and editor are rebuilt around each test and each data row, so a test can rely on the
// start values that startsAsTheEditorShowsIt lists. The scene also holds the monitor source, which
// the editor reads and sets.
class ColorAdjustWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsAsTheEditorShowsIt();
    void frameHoldsTheSourceButtons();
    void presetCarriesItsColourInEveryEmission();
    void slidersChangeTheirChannel_data();
    void slidersChangeTheirChannel();
    void wheelPick();
    void switchModeBrightnessAndSource();
    void loadingADevice();
    void loadingTheShownValuesAnnouncesNothing();
    void sourceButtonsNameThePreviewsSource();
    void textsFollowTheLanguage();
    void modeCaptionsTakeTheirWidth_data();
    void modeCaptionsTakeTheirWidth();

private:
    SegScene* mScene = nullptr;
    ColorAdjustWidget* mEditor = nullptr;
};

void ColorAdjustWidgetTest::init()
{
    mScene = new SegScene(nullptr);
    mEditor = new ColorAdjustWidget(mScene, nullptr);
    mEditor->show();
    // The window must really be shown before positions are checked, as childAt() passes over
    // hidden widgets.
    QVERIFY(QTest::qWaitForWindowExposed(mEditor));
}

void ColorAdjustWidgetTest::cleanup()
{
    // The editor goes first because it was constructed with the scene.
    delete mEditor;
    delete mScene;
}

void ColorAdjustWidgetTest::startsAsTheEditorShowsIt()
{
    QCOMPARE(mEditor->type(), 0);
    QCOMPARE(mEditor->function(), 0);
    QCOMPARE(mEditor->color(), 0xFF0000);
    QCOMPARE(mEditor->light(), 0);
    QCOMPARE(mEditor->onoff(), 0);
    QVERIFY(mEditor->modeButton(0)->isChecked());
    QVERIFY(mEditor->sourceButton(0)->isChecked());
    QVERIFY(!mEditor->sourceButton(1)->isChecked());
    QVERIFY(!mEditor->onOffSwitch()->isChecked());
    QCOMPARE(mEditor->brightnessSlider()->value(), 0);
    QCOMPARE(mEditor->brightnessSlider()->maximum(), 100);
    const QStringList modes{"Color Adiust", "Breath Mode", "Gradient", "Rainbow Mode", "Temp Linkage", "Load Linkage"};
    // Widths may grow with the caption but heights may not. The position check takes a point 100
    // pixels right of each button's left edge and allows it up to x = 675, so a button may start
    // at 575 at the latest.
    for (int id = 0; id < modes.size(); ++id) {
        QCOMPARE(mEditor->modeButton(id)->text(), modes[id]);
        // As drawn, or as wide as the caption needs.
        QVERIFY(mEditor->modeButton(id)->width() >= 95);
        QCOMPARE(mEditor->modeButton(id)->height(), 60);
        // The six stay inside their box (650 wide, the row starting at 15).
        QVERIFY(mEditor->modeButton(id)->mapTo(mEditor, QPoint(100, 0)).x() <= 25 + 650);
    }
    QCOMPARE(mEditor->sourceButton(0)->text(), QStringLiteral("Monitor CPU"));
    QCOMPARE(mEditor->sourceButton(1)->text(), QStringLiteral("Monitor GPU"));
    // The channels start at 0 although color() is already red. A first preset click therefore has
    // to move the red slider as well.
    for (int channel = 0; channel < 3; ++channel) {
        QCOMPARE(mEditor->channelSlider(channel)->maximum(), 255);
        QCOMPARE(mEditor->channelValue(channel)->text(), QStringLiteral("0"));
    }
    // The index is the preset button's id, and the style sheet must spell the colour in these
    // upper-case digits.
    const char* presets[] = {"FF0000", "FF7D00", "FFFF00", "00FF00", "0000FF", "00FFFF", "FF00FF", "FFFFFF"};
    for (int id = 0; id < 8; ++id)
        QVERIFY(mEditor->presetButton(id)->styleSheet().contains(QStringLiteral("#") + QLatin1String(presets[id])));
    // The click positions used in the wheel tests assume this size.
    QCOMPARE(mEditor->wheel()->size(), QSize(290, 290));
}

void ColorAdjustWidgetTest::frameHoldsTheSourceButtons()
{
    for (int id = 0; id < 2; ++id) {
        QAbstractButton* button = mEditor->sourceButton(id);
        // Brought into the editor's coordinates, because the button may sit in a nested container.
        // childAt() returns the topmost child at a point, so the second check also fails when
        // another widget covers the button.
        const QRect inEditor(button->mapTo(mEditor, QPoint(0, 0)), button->size());
        QVERIFY2(mEditor->rect().contains(inEditor), qPrintable(QStringLiteral("button %1 cut").arg(id)));
        // And they take a click where they are shown.
        QCOMPARE(mEditor->childAt(inEditor.center()), button);
    }
}

void ColorAdjustWidgetTest::presetCarriesItsColourInEveryEmission()
{
    QSignalSpy spy(mEditor, &ColorAdjustWidget::updateCurrentParam);
    // From sliders at 0, 0, 0 the preset 0xFF7D00 moves red to 255 and green to 125 while blue
    // stays. That makes two slider signals plus one from the preset.
    mEditor->presetButton(1)->click();
    // Red and green move (each announces), then the preset itself.
    QCOMPARE(spy.count(), 3);
    // The full colour must be in place before the first slider moves; otherwise an early signal
    // would announce a half-changed colour such as 0xFF0000.
    for (const Emission& e : emissions(spy))
        QCOMPARE(e.color, 0xFF7D00);
    QCOMPARE(mEditor->channelSlider(0)->value(), 255);
    QCOMPARE(mEditor->channelSlider(1)->value(), 125);
    QCOMPARE(mEditor->channelSlider(2)->value(), 0);
    QCOMPARE(mEditor->channelValue(1)->text(), QStringLiteral("125"));

    spy.clear();
    // Red is at 255 already, and a slider set to the value it has emits nothing, so the count is
    // again three.
    mEditor->presetButton(7)->click();
    QCOMPARE(spy.count(), 3); // green and blue move
    for (const Emission& e : emissions(spy))
        QCOMPARE(e.color, 0xFFFFFF);
}

void ColorAdjustWidgetTest::slidersChangeTheirChannel_data()
{
    // Channels are numbered 0 for red, 1 for green and 2 for blue.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("color");
    // From the preset 0x123456 (not a preset of the editor: set through setCurrentParam).
    QTest::newRow("red") << 0 << 0xAB << 0xAB3456;
    // Going down to 0 shows that the old byte is cleared: 0x34 must vanish from 0x123456, which
    // merely combining bits would not achieve.
    QTest::newRow("green") << 1 << 0 << 0x120056;
    QTest::newRow("blue") << 2 << 255 << 0x1234FF;
}

void ColorAdjustWidgetTest::slidersChangeTheirChannel()
{
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(int, color);
    // Loading announces its own changes, so the spy is attached afterwards. Each row's value
    // differs from the loaded one, so the slider really moves and gives exactly one signal.
    mEditor->setCurrentParam(0, 1, 0x123456, 50, 0, 0.0);
    QSignalSpy spy(mEditor, &ColorAdjustWidget::updateCurrentParam);
    mEditor->channelSlider(channel)->setValue(value);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(emissions(spy).at(0).color, color);
    QCOMPARE(mEditor->channelValue(channel)->text(), QString::number(value));
}

void ColorAdjustWidgetTest::wheelPick()
{
    QSignalSpy spy(mEditor, &ColorAdjustWidget::updateCurrentParam);
    const QPoint lowerLeft(100, 223);
    clickWheel(mEditor->wheel(), lowerLeft);
    // At least one slider has to move from 0, and the pick itself adds one more. How many sliders
    // move depends on the exact colour under the dot, so the count is a lower bound.
    QVERIFY(spy.count() >= 2);
    const QColor picked = mEditor->wheel()->pickedColor();
    const int rgb = int(picked.rgb() & 0xFFFFFF);
    // Signals sent by the sliders and by the wheel can differ in the alpha byte, so only the lower
    // 24 bits are compared.
    for (const Emission& e : emissions(spy))
        QCOMPARE(e.color & 0xFFFFFF, rgb);
    QCOMPARE(mEditor->channelSlider(2)->value(), picked.blue());
    // The last signal must already carry the angle the click turned the pointer to.
    QCOMPARE(emissions(spy).constLast().angle, mEditor->wheel()->angle());

    // The same colour again: the sliders stay, one emission, with the colour as the wheel
    // gives it (alpha in the top byte; no slider cleared it).
    spy.clear();
    clickWheel(mEditor->wheel(), lowerLeft);
    QCOMPARE(spy.count(), 1);
    // An opaque colour has 0xFF in its top byte, so it turns negative as an int: 0xFF0000FF
    // becomes -16776961. Code that receives it has to mask before comparing with a plain 0xRRGGBB
    // value.
    QCOMPARE(emissions(spy).at(0).color, int(picked.rgba()));
}

void ColorAdjustWidgetTest::switchModeBrightnessAndSource()
{
    QSignalSpy spy(mEditor, &ColorAdjustWidget::updateCurrentParam);
    mEditor->onOffSwitch()->setChecked(true);
    QCOMPARE(spy.count(), 1);
    // The switch announces on as 2, whereas setCurrentParam is given 1 for on elsewhere in these
    // tests. Off is 0 both ways.
    QCOMPARE(emissions(spy).at(0).onoff, 2);
    mEditor->onOffSwitch()->setChecked(false);
    QCOMPARE(emissions(spy).at(1).onoff, 0);

    spy.clear();
    mEditor->modeButton(3)->click();
    mEditor->brightnessSlider()->setValue(40);
    mEditor->sourceButton(1)->click();
    // Three changes give three signals, and each carries the editor's whole state: the last one,
    // caused by the source button, still reports mode 3.
    const QList<Emission> e = emissions(spy);
    QCOMPARE(e.size(), 3);
    QCOMPARE(e[0].type, 3);
    QCOMPARE(e[1].light, 40);
    QCOMPARE(e[2].function, 1);
    QCOMPARE(e[2].type, 3);
    // The source click reaches the shared scene too, not just the signal.
    QCOMPARE(mScene->monitorSource(), 1);
}

void ColorAdjustWidgetTest::loadingADevice()
{
    // Puts the pointer somewhere else first, so the later check proves that loading moved it to
    // -45.
    mEditor->wheel()->setAngle(10);
    mEditor->setCurrentParam(2, 1, 0x00FF7F, 75, 0, -45.0);
    QCOMPARE(mEditor->type(), 2);
    QVERIFY(mEditor->modeButton(2)->isChecked());
    QVERIFY(!mEditor->modeButton(0)->isChecked());
    QCOMPARE(mEditor->channelSlider(0)->value(), 0);
    QCOMPARE(mEditor->channelSlider(1)->value(), 255);
    // 0x7F is 127, the lowest byte of the loaded colour.
    QCOMPARE(mEditor->channelSlider(2)->value(), 127);
    QVERIFY(mEditor->onOffSwitch()->isChecked());
    QCOMPARE(mEditor->brightnessSlider()->value(), 75);
    QCOMPARE(mEditor->wheel()->angle(), -45.0);
    // Loading places the pointer without arming a pick.
    QVERIFY(!mEditor->wheel()->isArmed());

    // A type the editor has no button for checks none.
    mEditor->setCurrentParam(9, 1, 0x00FF7F, 75, 0, -45.0);
    // Mode 2 was checked by the load before, so this also shows that an unknown type clears an
    // earlier check.
    for (int id = 0; id < ColorAdjustWidget::kModeCount; ++id)
        QVERIFY(!mEditor->modeButton(id)->isChecked());

    // Changes announce the loaded values, not the editor's earlier ones.
    QSignalSpy spy(mEditor, &ColorAdjustWidget::updateCurrentParam);
    // Type, switch, colour, brightness and angle all differ from the values loaded before, so
    // several controls move in turn. Whichever moves first, its signal must already carry the new
    // values.
    mEditor->setCurrentParam(1, 0, 0xFF0000, 30, 0, 90.0);
    // Without any signal the loop below would pass without checking anything.
    QVERIFY(spy.count() > 0);
    for (const Emission& e : emissions(spy)) {
        QCOMPARE(e.type, 1);
        QCOMPARE(e.light, 30);
        QCOMPARE(e.color, 0xFF0000);
        QCOMPARE(e.angle, 90.0);
    }
    // The switch state is compared just in the final signal, once loading has gone through all
    // controls.
    QCOMPARE(emissions(spy).constLast().onoff, 0);
}

void ColorAdjustWidgetTest::loadingTheShownValuesAnnouncesNothing()
{
    // The first load brings the controls to these values before the spy listens. Repeating it
    // moves none of them, so nothing may be announced, and selecting a device does not send its
    // own settings back.
    mEditor->setCurrentParam(3, 1, 0x3366CC, 80, 0, 30.0);
    QSignalSpy spy(mEditor, &ColorAdjustWidget::updateCurrentParam);
    mEditor->setCurrentParam(3, 1, 0x3366CC, 80, 0, 30.0);
    QCOMPARE(spy.count(), 0);
    // After a device was loaded, a stray click on the wheel outside the zone picks
    // nothing: the device's colour stays.
    clickWheel(mEditor->wheel(), QPoint(5, 5));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(mEditor->color(), 0x3366CC);
}

void ColorAdjustWidgetTest::sourceButtonsNameThePreviewsSource()
{
    // Every device shows the preview's source; a device that stored GPU is loaded while the
    // preview shows CPU.
    mEditor->setCurrentParam(0, 1, 0xFF0000, 100, 1, 0.0);
    QVERIFY(mEditor->sourceButton(0)->isChecked());
    QVERIFY(!mEditor->sourceButton(1)->isChecked());
    QCOMPARE(mEditor->function(), 0);
    QCOMPARE(mScene->monitorSource(), 0);

    // The opposite case: the preview is switched to GPU, then a device that stored CPU is loaded.
    // The fifth argument is again overruled and the source stays 1.
    mEditor->sourceButton(1)->click();
    mEditor->setCurrentParam(0, 1, 0xFF0000, 100, 0, 0.0);
    QVERIFY(mEditor->sourceButton(1)->isChecked());
    QCOMPARE(mEditor->function(), 1);
    QCOMPARE(mScene->monitorSource(), 1);
}

void ColorAdjustWidgetTest::textsFollowTheLanguage()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application passes a language change on to its windows through the event queue, so the
    // new text appears only after events have run. Once it has, the other texts can be compared
    // directly.
    QTRY_COMPARE(mEditor->modeButton(0)->text(), QStringLiteral("~Color Adiust"));
    QCOMPARE(mEditor->sourceButton(1)->text(), QStringLiteral("~Monitor GPU"));
    QStringList titles;
    for (QLabel* label : mEditor->findChildren<QLabel*>())
        titles << label->text();
    QVERIFY(titles.contains(QStringLiteral("~Color Setting")));
    QVERIFY(titles.contains(QStringLiteral("~Function Select")));
    // The channel letter carries no mark, so it is not translated in the editor's context.
    QVERIFY(titles.contains(QStringLiteral("R")));
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator triggers a second language change, which must bring the source texts
    // back.
    QTRY_COMPARE(mEditor->modeButton(5)->text(), QStringLiteral("Load Linkage"));
}

void ColorAdjustWidgetTest::modeCaptionsTakeTheirWidth_data()
{
    QTest::addColumn<QStringList>("captions");
    // Whether each caption shows on one line, all in one size.
    QTest::addColumn<bool>("oneLineEach");
    // Captions are listed by mode id, in the order of kModeSources.
    QTest::newRow("German") << QStringList{"Farbanpassung", "Atemmodus", "Farbverlauf", "Regenbogenmodus",
                                           "Temperaturkopplung", "Lastkopplung"}
                            << true;
    // Six equally long captions leave no short neighbour to take room from: 650 pixels divided by
    // six is about 108 each, too little for this sentence on one line.
    QStringList tooLong;
    for (int id = 0; id < 6; ++id)
        tooLong << QStringLiteral("Überaus lange Beschriftung eines Modus");
    QTest::newRow("longer than the row") << tooLong << false;
}

// Each mode button is as wide as its caption needs, and no narrower than drawn, the
// captions all in one size, as large as the row has room for; where it has none they
// wrap and shrink, but stay in their buttons and the buttons in their box.
void ColorAdjustWidgetTest::modeCaptionsTakeTheirWidth()
{
    QFETCH(QStringList, captions);
    QFETCH(bool, oneLineEach);
    QMap<QString, QString> texts;
    for (int id = 0; id < kModeSources.size(); ++id)
        texts.insert(kModeSources[id], captions[id]);
    CaptionTranslator translator(texts);
    QCoreApplication::installTranslator(&translator);
    // Spaces and line breaks are dropped on both sides, because the button may wrap its caption at
    // places this test does not predict. Waiting also covers the queued language change.
    QTRY_COMPARE(mEditor->modeButton(5)->text().remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
                 captions[5].remove(QLatin1Char(' ')));
    // The buttons sit in a row container inside the box, hence two steps up. All positions below
    // are measured in the box's coordinates.
    QWidget* box = mEditor->modeButton(0)->parentWidget()->parentWidget();
    // Starting at -1 lets the first button begin at 0. QRect::right() is the last pixel inside, so
    // a 95 wide button at 0 ends at 94 and the next may start at 95: touching is allowed,
    // overlapping is not.
    int previousRight = -1;
    for (int id = 0; id < kModeSources.size(); ++id) {
        auto* button = mEditor->modeButton(id);
        const QRect place(button->mapTo(box, QPoint()), button->size());
        QVERIFY2(box->rect().contains(place), qPrintable(QStringLiteral("button %1 leaves its box").arg(id)));
        QVERIFY(place.left() > previousRight);
        previousRight = place.right();
        QVERIFY(button->width() >= 95);
        if (oneLineEach) {
            // An exact match, so a wrapped caption fails here even though the wait above would
            // accept it.
            QCOMPARE(button->text(), captions[id]);
            // None drawn smaller than its neighbours.
            QCOMPARE(button->font().pixelSize(), mEditor->modeButton(0)->font().pixelSize());
        }
        // Measured with the button's own font, since a caption that does not fit may have been
        // given a smaller one. The 8 spare pixels mean that a 95 wide button takes lines of up to
        // 87.
        const QFontMetrics metrics(button->font());
        for (const QString& line : button->text().split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line) + 8 <= button->width(), qPrintable(line));
    }
    // The translator is a local object, so it is taken out before it goes out of scope.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(ColorAdjustWidgetTest)
#include "ColorAdjustWidgetTest.moc"
