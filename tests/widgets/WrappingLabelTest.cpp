// The row labels of the property pages and the settings window: a translation too long
// for its column goes on to further lines, breaking only where its language allows. A
// Japanese label keeps its words whole (Qt alone breaks between any two characters), a
// French colon stays with its word through the no-break space before it, a long German
// word breaks at its soft hyphen only, and a text without kana wraps as Qt wraps it.
#include "WrappingLabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QtTest>

namespace {

// Where the lines of a text laid out the label's way start, counted in the text's own
// characters (without the joiners the label adds).
QList<int> lineStarts(const QString& text, const QFont& font, qreal width)
{
    const QString laidOut = WrappingLabel::layoutText(text);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.textStart() > 0)
            starts << laidOut.left(line.textStart()).remove(QChar(0x2060)).size();
    }
    layout.endLayout();
    return starts;
}

QFont labelFont()
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(12);
    return font;
}

} // namespace

class WrappingLabelTest : public QObject
{
    Q_OBJECT
private slots:
    void breaksOnlyBetweenWords_data();
    void breaksOnlyBetweenWords();
    void asksForItsWidestWordAndItsLines();
};

void WrappingLabelTest::breaksOnlyBetweenWords_data()
{
    QTest::addColumn<QString>("text");
    // Every place a line may start; -1 for any place (Qt's own breaks).
    QTest::addColumn<QList<int>>("allowed");

    QTest::newRow("katakana word and kanji") << QStringLiteral("グラデーション色：") << QList<int>{7};
    QTest::newRow("kanji with its hiragana") << QStringLiteral("名前を付けて保存：") << QList<int>{3, 6};
    QTest::newRow("one kanji word") << QStringLiteral("枠線の色：") << QList<int>{3};
    QTest::newRow("kanji, katakana, kanji") << QStringLiteral("画面キャプチャ範囲：") << QList<int>{2, 7};
    QTest::newRow("French colon") << QStringLiteral("Couleur principale\u00A0:") << QList<int>{8};
    QTest::newRow("German soft hyphen") << QStringLiteral("Vordergrund\u00ADfarbe:") << QList<int>{12};
    QTest::newRow("Chinese wraps as Qt does") << QStringLiteral("渐变颜色选择：") << QList<int>{-1};
}

void WrappingLabelTest::breaksOnlyBetweenWords()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, allowed);
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    // Every width from a single character's to the whole line's.
    for (int width = metrics.horizontalAdvance(text.left(1)); width <= metrics.horizontalAdvance(text); ++width) {
        for (int start : lineStarts(text, font, width)) {
            if (allowed == QList<int>{-1})
                continue;
            QVERIFY2(allowed.contains(start),
                     qPrintable(QStringLiteral("at %1 px a line starts at \"%2\"").arg(width).arg(text.mid(start))));
        }
    }
    if (allowed == QList<int>{-1}) {
        // Qt's own breaks: at the width of two characters the text takes several lines.
        QVERIFY(lineStarts(text, font, metrics.horizontalAdvance(text.left(2))).size() >= 2);
    }
}

void WrappingLabelTest::asksForItsWidestWordAndItsLines()
{
    WrappingLabel label(QStringLiteral("グラデーション色："));
    label.setFont(labelFont());
    const QFontMetrics metrics(label.font());
    const QSize least = label.minimumSizeHint();
    // The widest word fits the least width, and the label asks for its two lines there.
    QVERIFY(least.width() >= metrics.horizontalAdvance(QStringLiteral("グラデーション")));
    QVERIFY(least.width() < metrics.horizontalAdvance(QStringLiteral("グラデーション色：")));
    const int twoLines = label.heightForWidth(least.width());
    QVERIFY(twoLines >= 2 * metrics.lineSpacing());
    QVERIFY(label.heightForWidth(metrics.horizontalAdvance(label.text()) + 1) < 2 * metrics.lineSpacing());
    QCOMPARE(least.height(), twoLines);
}

QTEST_MAIN(WrappingLabelTest)
#include "WrappingLabelTest.moc"
