// The checks a logo passes before it is sent, as one table over the panel, the file and
// the media size.
#include "LogoUpgradeRules.h"
#include "PanelProducts.h"

#include <QtTest>

// Feeds LogoUpgradeRules::decide() a table of made-up facts and compares the action, the media
// kind and the exact text the user reads. The facts() helper builds a row's input from a product
// number, and decisions_data() pairs it with the expected answer that decisions() checks. Sizes
// are passed in as values, so no picture or video has to exist at the paths used. A second test
// checks the family, limit and extension helpers directly. The metatype declarations let these
// types serve as table columns.
Q_DECLARE_METATYPE(LogoFacts)
Q_DECLARE_METATYPE(LogoDecision::Action)
Q_DECLARE_METATYPE(LogoDecision::Media)

namespace {

// A version text the rules accept, so that rows using it reach the later checks.
const QString kVersion = QStringLiteral("Ruvir Arirada Device V2.3");

// The defaults are chosen to pass: 200 KiB lies under both size limits and the version is
// accepted. A row therefore names only the facts its own case depends on.
LogoFacts facts(int product, QSize panel, const QString& path, QSize media, int rotation = 0,
                qint64 bytes = 200 * 1024, const QString& version = kVersion)
{
    // Product numbers start at 1 and the table index at 0, so product 2 reads entry 1. A product
    // of 0 would wrap to a huge index.
    const PanelProduct& ids = PanelProducts::all()[size_t(product - 1)];
    LogoFacts f;
    f.path = path;
    f.vendorId = ids.vendorId;
    f.productId = ids.productId;
    f.panelSize = panel;
    f.rotation = rotation;
    f.mediaSize = media;
    f.fileBytes = bytes;
    f.versionText = version;
    return f;
}

} // namespace

class LogoUpgradeRulesTest : public QObject
{
    Q_OBJECT
private slots:
    // Values fill the columns by position, so a row must give input, action, media and message in
    // that order.
    void decisions_data()
    {
        using A = LogoDecision::Action;
        using M = LogoDecision::Media;
        // QFETCH finds a column by its name and type, so both must match the variables in
        // decisions().
        QTest::addColumn<LogoFacts>("input");
        QTest::addColumn<LogoDecision::Action>("action");
        QTest::addColumn<LogoDecision::Media>("media");
        QTest::addColumn<QString>("message");
        const QString jpg = QStringLiteral("/home/u/logo.jpg");
        const QString mp4 = QStringLiteral("/home/u/logo.mp4");
        const QSize tall(480, 1920);
        const QSize small(480, 320);
        // Lies between the two limits of 1 and 5 MiB, so the same file is refused for one vendor
        // and sent for another.
        const qint64 twoMiB = 2 * LogoUpgradeRules::kMiB;

        QTest::newRow("2 MiB, other vendor") << facts(1, small, jpg, QSize(480, 200), 0, twoMiB) << A::Refuse << M::Picture
                                             << QStringLiteral("The file is too large. Please select a file smaller than 1M.");
        // Product 5 gets the 5 MiB limit although familyAndLimits() does not find it in the
        // tall-panel family: the limit and the family are separate questions.
        QTest::newRow("2 MiB, tall-panel vendor") << facts(5, small, jpg, QSize(480, 200), 0, twoMiB) << A::Send
                                                  << M::Picture << QString();
        QTest::newRow("6 MiB, tall-panel vendor") << facts(2, tall, jpg, QSize(480, 1920), 0, 6 * LogoUpgradeRules::kMiB)
                                                  << A::Refuse << M::Picture
                                                  << QStringLiteral("The file is too large. Please select a file smaller than 5M.");
        // The file is small and the picture fits, which leaves the version as the reason for the
        // refusal.
        QTest::newRow("old version") << facts(2, tall, jpg, QSize(480, 1920), 0, 1000, QStringLiteral("EMU 1.0"))
                                     << A::Refuse << M::Picture << QStringLiteral("old version not support");
        QTest::newRow("no version") << facts(1, small, jpg, QSize(480, 320), 0, 1000, QString()) << A::Refuse << M::Picture
                                    << QStringLiteral("old version not support");
        QTest::newRow("tall, wide picture is turned") << facts(2, tall, jpg, QSize(1920, 480)) << A::Turn << M::Picture
                                                      << QString();
        QTest::newRow("tall, upright picture") << facts(3, tall, jpg, QSize(480, 1920)) << A::Send << M::Picture << QString();
        // On a 480 x 1920 panel a picture that matches neither side is still sent; the same 100 x
        // 100 picture is refused on the 480 x 480 panel below.
        QTest::newRow("tall, small picture") << facts(6, tall, jpg, QSize(100, 100)) << A::Send << M::Picture << QString();
        QTest::newRow("1080 tall, wide picture is turned") << facts(2, QSize(1080, 1920), jpg, QSize(1920, 1080)) << A::Turn
                                                           << M::Picture << QString();
        QTest::newRow("family, other size, no side fits") << facts(2, QSize(480, 480), jpg, QSize(100, 100)) << A::Refuse
                                                          << M::Picture << QStringLiteral("size not right.");
        // One matching side is enough: the width is 480 on both, while the heights are 200 and
        // 320.
        QTest::newRow("rotation 0, width fits") << facts(1, small, jpg, QSize(480, 200)) << A::Send << M::Picture << QString();
        QTest::newRow("rotation 0, turned picture") << facts(1, small, jpg, QSize(320, 480)) << A::Refuse << M::Picture
                                                    << QStringLiteral("size not right.");
        // At rotation 1 the panel's sides count as swapped, 320 x 480, so the picture refused at
        // rotation 0 now fits.
        QTest::newRow("rotation 1, turned picture") << facts(1, small, jpg, QSize(320, 480), 1) << A::Send << M::Picture
                                                    << QString();
        QTest::newRow("rotation 3, upright picture") << facts(4, small, jpg, QSize(480, 320), 3) << A::Refuse << M::Picture
                                                     << QStringLiteral("size not right.");
        QTest::newRow("video, outside the family") << facts(1, small, mp4, QSize(480, 320)) << A::Refuse << M::Video
                                                   << QStringLiteral("device not support.");
        QTest::newRow("video, wide on a tall panel") << facts(2, tall, mp4, QSize(1920, 480)) << A::Turn << M::Video
                                                     << QString();
        QTest::newRow("video, upright on a tall panel") << facts(6, tall, mp4, QSize(480, 1920)) << A::Send << M::Video
                                                        << QString();
        // A picture of this size is turned on the same panel, but a video is refused.
        QTest::newRow("video, 1080 tall panel") << facts(2, QSize(1080, 1920), mp4, QSize(1920, 1080)) << A::Refuse
                                                << M::Video << QStringLiteral("device not support.");
        QTest::newRow("video, other size") << facts(3, QSize(480, 480), mp4, QSize(320, 240)) << A::Refuse << M::Video
                                           << QStringLiteral("The video resolution is 320*240,The device resolution is 480*480");
        // The extension is compared with its case. Stop carries no message, unlike Refuse.
        QTest::newRow("upper-case JPG") << facts(1, small, QStringLiteral("/home/u/logo.JPG"), QSize(480, 320)) << A::Stop
                                        << M::Picture << QString();
        QTest::newRow("png") << facts(1, small, QStringLiteral("/home/u/logo.png"), QSize(480, 320)) << A::Stop << M::Picture
                             << QString();
        QTest::newRow("no dot") << facts(1, small, QStringLiteral("/home/u/logo"), QSize(480, 320)) << A::Stop << M::Picture
                                << QString();
    }
    void decisions()
    {
        QFETCH(LogoFacts, input);
        QFETCH(LogoDecision::Action, action);
        QFETCH(LogoDecision::Media, media);
        QFETCH(QString, message);
        const LogoDecision decision = LogoUpgradeRules::decide(input);
        QCOMPARE(decision.action, action);
        // The media kind matters only when something is sent or turned; in the other rows the
        // media column is a filler that is not compared.
        if (action == LogoDecision::Action::Send || action == LogoDecision::Action::Turn)
            QCOMPARE(decision.media, media);
        QCOMPARE(decision.message, message);
    }

    // Walks the whole product table, so a product that wrongly joins the family fails the test as
    // well as one that drops out.
    void familyAndLimits()
    {
        QStringList family;
        for (const PanelProduct& product : PanelProducts::all()) {
            if (LogoUpgradeRules::isTallPanelFamily(product.vendorId, product.productId))
                family << QString::number(product.number);
        }
        QCOMPARE(family, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6")}));
        QCOMPARE(LogoUpgradeRules::sizeLimitBytes(0x7a10), 5 * LogoUpgradeRules::kMiB);
        QCOMPARE(LogoUpgradeRules::sizeLimitBytes(0x7a11), LogoUpgradeRules::kMiB);
        // The extension is cut from the whole path, so a dot in a folder name counts and the
        // result can hold a slash.
        QCOMPARE(LogoUpgradeRules::extensionOf(QStringLiteral("/a.b/logo")), QStringLiteral("b/logo"));
    }
};

// The rules need no window, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(LogoUpgradeRulesTest)
#include "LogoUpgradeRulesTest.moc"
