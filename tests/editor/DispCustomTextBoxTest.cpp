// The custom text panel: its new texts, its page's edits and fills, the limit, device
// switches, and theme section 129 byte for byte.
#include "DispCustomTextBox.h"

#include "BoxItemStrip.h"
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "DispTextWidget.h"
#include "PanelRig.h"
#include "StreamBytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>

#include <limits>

namespace {

using Rig = PanelRig<DispCustomTextBox>;

// One group of section 129 as the panel writes a new text: the new-item font (22 points
// by language 0, in pixels), red.
StreamBytes& textGroup(StreamBytes& s, const QString& name, const QString& text, qint32 effect = 0,
                       double x = 0, double opacity = 1.0)
{
    return s.string(name)
        .f64(x).f64(0)
        .rgb(255, 0, 0)
        .pixelFont(QStringLiteral("Microsoft YaHei"), 22)
        .string(text)
        .f64(opacity)
        .i32(effect);
}

QByteArray textsSection(int declared, int groups, bool enabled = true)
{
    StreamBytes s;
    s.i32(129).boolean(enabled).i32(declared);
    for (int i = 0; i < groups; ++i)
        textGroup(s, QStringLiteral("text_%1").arg(100 + i), QStringLiteral("line %1").arg(i), i % 6, i);
    return s.section();
}

// Pixels of the field drawn in its white text colour (the field is black).
int lightPixelsOf(QWidget* field)
{
    const QImage image = field->grab().toImage();
    int light = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            light += qGray(image.pixel(x, y)) > 128 ? 1 : 0;
    return light;
}

} // namespace

class DispCustomTextBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void addMakesARedTextAndShowsIt()
    {
        Rig rig;
        QSignalSpy asks(&rig.panel, &DispCustomTextBox::updateAttribute);
        // The page shows another text's values before "Add".
        rig.panel.effectList()->setCurrentIndex(4);
        rig.panel.opacitySlider()->setValue(20);
        rig.panel.createNewCustomTextBox();
        QCOMPARE(asks.count(), 1);
        auto* text = rig.item<DispTextWidget>(0);
        QVERIFY(text && text->scene() == &rig.a);
        QVERIFY(text->objectName().startsWith(QStringLiteral("text_")));
        QCOMPARE(text->pos(), QPointF(0, 0));
        QCOMPARE(text->toPlainText(), QStringLiteral("text"));
        QCOMPARE(text->defaultTextColor(), QColor(255, 0, 0));
        QCOMPARE(text->font().family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(text->font().pixelSize(), 22);
        QCOMPARE(text->effect(), 0);
        QVERIFY(text->isVisible() && rig.panel.isSwitchedOn());
        QCOMPARE(rig.button(0)->text(), QStringLiteral("Text"));
        QVERIFY(rig.button(0)->isChecked());
        // The page shows the new text, not what it showed before.
        QCOMPARE(rig.panel.textField()->toPlainText(), QStringLiteral("text"));
        QCOMPARE(rig.panel.effectList()->currentIndex(), 0);
        QCOMPARE(rig.panel.opacitySlider()->value(), 100);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("100%"));
        QCOMPARE(rig.panel.fontButton()->font().pixelSize(), 22);

        // A row of buttons: spacing 13, the panel's margins 5, 0, 0, 10.
        auto* strip = qobject_cast<BoxItemStrip*>(rig.panel.strip());
        QVERIFY(strip);
        QCOMPARE(strip->layout()->spacing(), 13);
        QCOMPARE(rig.panel.layout()->contentsMargins(), QMargins(5, 0, 0, 10));

        // Five at most; "Add" still asks to show the page.
        rig.add(5);
        QCOMPARE(asks.count(), 6);
        QCOMPARE(rig.panel.itemCount(), 5);
        QCOMPARE(rig.a.textItems().size(), 5);
        QCOMPARE(strip->itemButtons().size(), 5);
    }

    // Enter in "Input Content" takes the one-line field down to the new line; a text the
    // page is filled with afterwards (another one, or this one again) shows from its first
    // line. With a desktop font whose lines are taller than the field with its margins (a
    // Chinese one), the field kept the scroll a new text was set into: every text then
    // showed blank.
    void theTextFieldShowsEachFilledTextFromItsStart()
    {
        const QFont desktop = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
        const auto restore = qScopeGuard([desktop] { QApplication::setFont(desktop); });
        Rig rig;
        rig.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.page.get()));
        rig.add(2);
        QPlainTextEdit* field = rig.panel.textField();
        field->setPlainText(QStringLiteral("风扇 second"));
        rig.button(0)->click();
        const QString first = QStringLiteral("温度 first");
        field->setPlainText(first);
        QVERIFY(lightPixelsOf(field) > 0);

        field->setFocus();
        field->moveCursor(QTextCursor::End);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("x"));
        QCOMPARE(rig.item<DispTextWidget>(0)->toPlainText(), first + QStringLiteral("\nx"));

        for (int index : {1, 0}) {
            rig.button(index)->click();
            QCOMPARE(field->toPlainText(), rig.item<DispTextWidget>(index)->toPlainText());
            QCOMPARE(field->verticalScrollBar()->value(), 0);
            QVERIFY2(lightPixelsOf(field) > 0, qPrintable(QStringLiteral("text %1 not shown").arg(index)));
        }
    }

    void editsApplyToTheCurrentText()
    {
        Rig rig;
        rig.add(2);
        auto* text = rig.item<DispTextWidget>(1);
        const QString lines = QStringLiteral("first line\n第二行");
        rig.panel.textField()->setPlainText(lines);
        QCOMPARE(text->toPlainText(), lines);
        emit rig.panel.colorButton()->colorChanged(Qt::green);
        QCOMPARE(text->defaultTextColor(), QColor(Qt::green));
        const QFont chosen(QStringLiteral("DejaVu Sans"), 30);
        emit rig.panel.fontButton()->fontChanged(chosen);
        QCOMPARE(text->font(), chosen);
        rig.panel.opacitySlider()->setValue(40);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("40%"));
        QCOMPARE(text->opacity(), 0.4);
        rig.panel.effectList()->setCurrentIndex(3);
        QCOMPARE(text->effect(), 3);
        QCOMPARE(text->effectIntervalMs(), 50);
        QCOMPARE(rig.item<DispTextWidget>(0)->toPlainText(), QStringLiteral("text"));

        // With no text, edits change nothing and fail nothing; the label still follows.
        rig.panel.clearItems();
        rig.panel.textField()->setPlainText(QStringLiteral("gone"));
        rig.panel.effectList()->setCurrentIndex(5);
        rig.panel.opacitySlider()->setValue(70);
        QCOMPARE(rig.panel.opacityLabel()->text(), QStringLiteral("70%"));
        QCOMPARE(text->toPlainText(), lines);
        QCOMPARE(text->effect(), 3);
    }

    void showingATextChangesNothingOnIt()
    {
        Rig rig;
        rig.add(2);
        auto* text = rig.item<DispTextWidget>(0);
        text->setOpacity(0.29);
        text->setEffect(1);
        for (int i = 0; i < 7; ++i)
            text->onEffectTimer();
        rig.button(0)->click();
        QCOMPARE(rig.panel.opacitySlider()->value(), 29);
        QCOMPARE(text->opacity(), 0.29);
        QCOMPARE(rig.panel.effectList()->currentIndex(), 1);
        QCOMPARE(text->scrollOffset(), 7); // not restarted
        // An effect outside the list shows no row and stays.
        text->setEffect(9);
        rig.button(1)->click();
        rig.button(0)->click();
        QCOMPARE(rig.panel.effectList()->currentIndex(), -1);
        QCOMPARE(text->effect(), 9);
    }

    void afterADeletionThePageShowsTheCurrentText()
    {
        for (const bool byMenu : {true, false}) {
            Rig rig;
            rig.add(3);
            rig.item<DispTextWidget>(0)->setPlainText(QStringLiteral("alpha"));
            rig.item<DispTextWidget>(0)->setEffect(2);
            rig.panel.textField()->setPlainText(QStringLiteral("gamma"));
            rig.panel.effectList()->setCurrentIndex(4);
            QPointer<QGraphicsObject> gone(rig.item(2));
            if (byMenu)
                rig.deleteByMenu(2);
            else
                rig.deleteByKey({gone.data()});
            QVERIFY(gone.isNull());
            QCOMPARE(rig.panel.currentIndex(), 0);
            QCOMPARE(rig.panel.textField()->toPlainText(), QStringLiteral("alpha"));
            QCOMPARE(rig.panel.effectList()->currentIndex(), 2);
            // What is typed now goes to the text the page shows.
            rig.panel.textField()->setPlainText(QStringLiteral("alpha!"));
            QCOMPARE(rig.item<DispTextWidget>(0)->toPlainText(), QStringLiteral("alpha!"));
            QCOMPARE(rig.item<DispTextWidget>(1)->toPlainText(), QStringLiteral("text"));
        }
    }

    void theCanvasReportsTheTextItself()
    {
        Rig rig;
        rig.add(2);
        rig.item<DispTextWidget>(0)->setPlainText(QStringLiteral("first"));
        QSignalSpy asks(&rig.panel, &DispCustomTextBox::updateAttribute);
        emit rig.a.currentSelectItem(rig.item(0));
        QCOMPARE(asks.count(), 1);
        QCOMPARE(rig.panel.currentIndex(), 0);
        QCOMPARE(rig.panel.textField()->toPlainText(), QStringLiteral("first"));
        QVERIFY(rig.button(0)->isChecked() && !rig.button(1)->isChecked());
    }

    void eachCanvasKeepsItsTextsAndSwitch()
    {
        Rig rig;
        rig.add(3);
        const QList<QGraphicsObject*> onA = rig.items();
        rig.panel.switchBox()->setChecked(false);
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 0);
        rig.add(1); // turns the switch on, on B
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.items(), onA);
        QVERIFY(!rig.panel.isSwitchedOn());
        QCOMPARE(rig.panel.currentIndex(), 2);
        // The current button stays checked though its text is hidden.
        QVERIFY(rig.button(2)->isChecked());
        for (QGraphicsObject* text : onA)
            QVERIFY(!text->isVisible());
        rig.panel.switchScene(&rig.b);
        QCOMPARE(rig.panel.itemCount(), 1);
        QVERIFY(rig.panel.isSwitchedOn());
    }

    void sectionBytes()
    {
        // Empty, switch off: 13 bytes.
        Rig empty;
        QCOMPARE(empty.panel.saveData().toHex(), QByteArray("0d000000" "00000081" "00" "00000000"));

        // A new text's group, hand-built, with a multi-line CJK text and a CJK name.
        StreamBytes s;
        s.i32(129).boolean(true).i32(2);
        textGroup(s, QStringLiteral("text_7"), QStringLiteral("温度\nline two"), 5, 12.5, 0.5);
        textGroup(s, QStringLiteral("text_名字"), QStringLiteral("单行"), 1);
        s.stacking({0, 1});
        const QByteArray golden = s.section();
        Rig rig;
        QVERIFY(rig.panel.loadData(payloadOf(golden)));
        QCOMPARE(rig.panel.itemCount(), 2);
        auto* first = rig.item<DispTextWidget>(0);
        QCOMPARE(first->objectName(), QStringLiteral("text_7"));
        QCOMPARE(first->toPlainText(), QStringLiteral("温度\nline two"));
        QCOMPARE(first->pos(), QPointF(12.5, 0));
        QCOMPARE(first->effect(), 5);
        QCOMPARE(rig.item(1)->objectName(), QStringLiteral("text_名字"));
        QCOMPARE(rig.panel.saveData().toHex(), golden.toHex());
        QCOMPARE(rig.a.customTextBlock.itemCount, 2);
        // The page shows the last text read.
        QCOMPARE(rig.panel.textField()->toPlainText(), QStringLiteral("单行"));
        QCOMPARE(rig.panel.effectList()->currentIndex(), 1);

        // "Add", named and placed the same, writes the same group.
        Rig fresh;
        fresh.add();
        fresh.item(0)->setObjectName(QStringLiteral("text_名字"));
        fresh.item<DispTextWidget>(0)->setPlainText(QStringLiteral("单行"));
        fresh.item<DispTextWidget>(0)->setEffect(1);
        StreamBytes one;
        one.i32(129).boolean(true).i32(1);
        textGroup(one, QStringLiteral("text_名字"), QStringLiteral("单行"), 1);
        QCOMPARE(fresh.panel.saveData().toHex(), one.stacking({0}).section().toHex());
    }

    void damagedOrOversizedSections_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("texts");
        QTest::addColumn<bool>("whole");
        QTest::newRow("seven groups") << payloadOf(textsSection(7, 7)) << 5 << false;
        QTest::newRow("count 0x7FFFFFFF") << payloadOf(textsSection(0x7FFFFFFF, 1)) << 1 << false;
        QByteArray cut = payloadOf(textsSection(2, 2));
        cut.chop(5);
        QTest::newRow("second group cut short") << cut << 1 << false;
        StreamBytes nan;
        nan.i32(129).boolean(true).i32(2);
        textGroup(nan, QStringLiteral("text_100"), QStringLiteral("a"));
        textGroup(nan, QStringLiteral("text_101"), QStringLiteral("b"), 0, std::numeric_limits<double>::quiet_NaN());
        QTest::newRow("position not a number") << payloadOf(nan.section()) << 1 << false;
        StreamBytes huge;
        huge.i32(129).boolean(true).i32(1).string(QStringLiteral("text_100")).f64(0).f64(0).rgb(1, 2, 3)
            .string(QStringLiteral("DejaVu Sans")).nullString().f64(1e300).i32(-1)
            .u8(5).u16(1).u8(0).u8(50).u8(0x10).u16(0).u8(1).i32(0).i32(0).u8(0).u8(0)
            .string(QStringLiteral("x")).f64(1).i32(0);
        QTest::newRow("font of 1e300 points") << payloadOf(huge.section()) << 0 << false;
    }

    void damagedOrOversizedSections()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, texts);
        QFETCH(bool, whole);
        Rig rig;
        QCOMPARE(rig.panel.loadData(payload), whole);
        QCOMPARE(rig.panel.itemCount(), texts);
        QCOMPARE(rig.a.textItems().size(), texts);
        // Each text from its own group, in order.
        for (int i = 0; i < texts; ++i)
            QCOMPARE(rig.item(i)->objectName(), QStringLiteral("text_%1").arg(100 + i));
        QCOMPARE(rig.panel.saveData().mid(9, 4), StreamBytes().i32(texts).bytes());
    }

    // Two million characters (4 MB, within a section's limit) from a theme file: the item
    // and the page take the first DispTextWidget::kMaxTextLength, and a save writes those.
    void aHugeTextIsCutToTheItemsBound()
    {
        QString text(2000000, QLatin1Char('w'));
        // A surrogate pair across the bound is not split.
        text[DispTextWidget::kMaxTextLength - 1] = QChar(0xD83D);
        text[DispTextWidget::kMaxTextLength] = QChar(0xDE00);
        StreamBytes s;
        s.i32(129).boolean(true).i32(1);
        textGroup(s, QStringLiteral("text_100"), text);
        Rig rig;
        for (int load = 0; load < 3; ++load) {
            rig.panel.clearItems();
            rig.a.removeAllItems();
            QVERIFY(rig.panel.loadData(payloadOf(s.section())));
        }
        const QString kept = text.left(DispTextWidget::kMaxTextLength - 1);
        QCOMPARE(rig.item<DispTextWidget>(0)->toPlainText(), kept);
        QCOMPARE(rig.panel.textField()->toPlainText(), kept);
        StreamBytes saved;
        saved.i32(129).boolean(true).i32(1);
        textGroup(saved, QStringLiteral("text_100"), kept);
        QCOMPARE(rig.panel.saveData(), saved.stacking({0}).section());
        // Typed or pasted into the field: the same bound.
        rig.panel.textField()->setPlainText(QString(DispTextWidget::kMaxTextLength + 10, QLatin1Char('x')));
        QCOMPARE(rig.item<DispTextWidget>(0)->toPlainText().size(), DispTextWidget::kMaxTextLength);

        // Its place comes from the text as cut: saved at x 100, far wider than the canvas,
        // it is held with the cut text's right edge on the canvas's right edge (the whole
        // text's box would be some 25 million pixels wide).
        StreamBytes placed;
        placed.i32(129).boolean(true).i32(1);
        textGroup(placed, QStringLiteral("text_101"), text, 0, 100);
        Rig elsewhere;
        QVERIFY(elsewhere.panel.loadData(payloadOf(placed.section())));
        auto* item = elsewhere.item<DispTextWidget>(0);
        DispTextWidget alone;
        alone.setFont(item->font());
        alone.setPlainText(kept);
        QCOMPARE(item->boundingRect(), alone.boundingRect());
        QVERIFY(alone.boundingRect().width() > elsewhere.a.width());
        QCOMPARE(item->x(), elsewhere.a.width() - alone.boundingRect().width());
    }

    void onlyATextNameIsTaken()
    {
        StreamBytes s;
        s.i32(129).boolean(true).i32(1);
        textGroup(s, QStringLiteral("image_ico"), QStringLiteral("x"));
        Rig rig;
        QVERIFY(rig.panel.loadData(payloadOf(s.section())));
        QVERIFY(rig.item(0)->objectName().startsWith(QStringLiteral("text_")));
        QVERIFY(rig.a.findItem(QStringLiteral("image_ico")) == nullptr);
    }

    void textsFollowTheirContexts()
    {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        {
            Rig rig;
            QCOMPARE(rig.panel.titleLabel()->text(), QStringLiteral("DispCustomTextBox:Custom Text"));
            QCOMPARE(rig.panel.effectList()->itemText(5), QStringLiteral("DispCustomTextBox:Flicker"));
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&rig.panel, &change);
            QCOMPARE(rig.panel.titleLabel()->text(), QStringLiteral("dispcustomtextbox:Custom Text"));
            QCOMPARE(rig.panel.effectList()->itemText(0), QStringLiteral("dispcustomtextbox:Default"));
            QCOMPARE(rig.panel.textField()->placeholderText(), QStringLiteral("dispcustomtextbox:Input Content"));
            const QList<QLabel*> labels = rig.page->findChildren<QLabel*>();
            QStringList texts;
            for (QLabel* label : labels)
                texts.append(label->text());
            QVERIFY(texts.contains(QStringLiteral("dispcustomtextbox:Text Edit")));
            QVERIFY(texts.contains(QStringLiteral("dispcustomtextbox:TransParent:")));
            rig.add();
            QCOMPARE(rig.button(0)->text(), QStringLiteral("Text"));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // Every text of the panel and its page has a translation (see checkEveryTextTranslated).
    void everyTextHasATranslation()
    {
        // "Text" names the kind on each item button in every language.
        checkEveryTextTranslated<Rig>(QStringLiteral(TREVKA_QM_DIR "/fr_FR.qm"), {"Text"});
    }
};

QTEST_MAIN(DispCustomTextBoxTest)
#include "DispCustomTextBoxTest.moc"
