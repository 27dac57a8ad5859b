// The program's pictures on a screen scaled to 200 %: every way a widget shows a picture
// (a label and an icon through the picture cache, a style sheet's border image and image,
// the colour buttons' icon) draws it from its double-size rendering, sharp, not as the
// plain picture enlarged into blocks of four pixels. And every picture the qrc files hold
// has that rendering.
#include "DispColorSelectButton.h"
#include "PictureCache.h"
#include "ShellPictures.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kPicture = QStringLiteral(":/images/home/arc.png");

// How far two pictures of the same size lie apart, summed over their channels.
qint64 distance(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                   + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum;
}

using Maker = std::function<QWidget*(QSize pictureSize)>;

} // namespace

Q_DECLARE_METATYPE(Maker)

class DoubleScaleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPictureHasItsDoubleRendering();
    void cacheReadsTheDoubleRendering();
    void widgetsDrawItSharp_data();
    void widgetsDrawItSharp();
    void colourButtonIconIsDrawnAtTheScale();
};

void DoubleScaleTest::initTestCase()
{
    ShellPictures::load();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void DoubleScaleTest::everyPictureHasItsDoubleRendering()
{
    int pictures = 0;
    QDirIterator files(QStringLiteral(":/images"), QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String("@2x.png")))
            continue;
        ++pictures;
        QString doubled = path;
        doubled.insert(doubled.size() - 4, QStringLiteral("@2x"));
        const QImage plain(path);
        const QImage sharp(doubled);
        QVERIFY2(!sharp.isNull(), qPrintable(QStringLiteral("no double rendering of ") + path));
        QCOMPARE(sharp.size(), plain.size() * 2);
    }
    QVERIFY(pictures > 20);
}

void DoubleScaleTest::cacheReadsTheDoubleRendering()
{
    const QPixmap picture = PictureCache::pixmap(kPicture);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(PictureCache::size(kPicture), QImage(kPicture).size());
    QCOMPARE(picture.size(), QImage(kPicture).size() * 2);
}

void DoubleScaleTest::widgetsDrawItSharp_data()
{
    QTest::addColumn<Maker>("make");
    QTest::newRow("label from the cache") << Maker([](QSize) {
        auto* label = new QLabel;
        label->setStyleSheet(QStringLiteral("QLabel{border: none; padding: 0px; background: transparent;}"));
        PictureCache::showOn(label, kPicture);
        return label;
    });
    QTest::newRow("icon from the cache") << Maker([](QSize size) {
        auto* button = new QToolButton;
        button->setStyleSheet(QStringLiteral("QToolButton{border: none; padding: 0px; background: transparent;}"));
        button->setIcon(PictureCache::icon(kPicture));
        button->setIconSize(size);
        return button;
    });
    QTest::newRow("style sheet border image") << Maker([](QSize) {
        auto* button = new QPushButton;
        button->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1); border: none;}").arg(kPicture));
        return button;
    });
    QTest::newRow("style sheet image") << Maker([](QSize) {
        auto* label = new QLabel;
        label->setStyleSheet(QStringLiteral("QLabel{image: url(%1); border: none; padding: 0px;}").arg(kPicture));
        return label;
    });
}

// The widget, as large as the picture, grabbed at the screen's scale, lies nearer the
// double rendering than the plain picture enlarged.
void DoubleScaleTest::widgetsDrawItSharp()
{
    QFETCH(Maker, make);
    const QSize size = PictureCache::size(kPicture);
    std::unique_ptr<QWidget> widget(make(size));
    widget->setFixedSize(size);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    const QImage shown = widget->grab().toImage();
    QCOMPARE(shown.size(), size * 2);
    QString doubled = kPicture;
    doubled.insert(doubled.size() - 4, QStringLiteral("@2x"));
    const QImage sharp(doubled);
    const QImage blocks = QImage(kPicture).scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage blurred = QImage(kPicture).scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const qint64 toSharp = distance(shown, sharp);
    QVERIFY2(toSharp < distance(shown, blocks) && toSharp < distance(shown, blurred),
             qPrintable(QStringLiteral("%1 from the double rendering, %2 from the plain one in blocks, %3 smoothed")
                            .arg(toSharp)
                            .arg(distance(shown, blocks))
                            .arg(distance(shown, blurred))));
}

void DoubleScaleTest::colourButtonIconIsDrawnAtTheScale()
{
    DispColorSelectButton button(QStringLiteral(":/images/textpointer.png"), Qt::red);
    const QPixmap icon = button.icon().pixmap(QSize(50, 80));
    QCOMPARE(icon.devicePixelRatio(), 2.0);
    QCOMPARE(icon.size(), QSize(100, 160));
}

int main(int argc, char** argv)
{
    // As the program starts on a screen at 200 %.
    qputenv("QT_SCREEN_SCALE_FACTORS", "2");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    DoubleScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DoubleScaleTest.moc"
