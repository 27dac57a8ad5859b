// A panel without a theme becomes the edited one again, after the edited panel was
// unplugged or when the user picks it in the device list: it streams the picture it
// streamed before (not turned, not blackened), the "Angle:" list and the canvas keep its
// own angle, and the theme name field shows its own theme name or nothing, so that a save
// cannot write over another panel's theme. Emulated serial panels on ptys; what a panel
// shows is read from the frames it decoded.
#include "RegistryRig.h"

#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispBackgroundBox.h"
#include "DispScene.h"
#include "PanelEmulator.h"
#include "ProductPanels.h"
#include "ThemeFolders.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kWaitMs = 60000;
constexpr int kFreshFrames = 5;
// JPEG and H.264 both change a flat colour by a few steps.
constexpr int kColourTolerance = 24;

int colourDistance(const QColor& a, const QColor& b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// Why two decoded pictures of one panel differ; empty when they look alike at the middle
// and near each corner.
QString pictureChange(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return QStringLiteral("size %1x%2 became %3x%4")
            .arg(before.width())
            .arg(before.height())
            .arg(after.width())
            .arg(after.height());
    const QRect inner = before.rect().adjusted(8, 8, -8, -8);
    for (const QPoint& at : {inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        const QColor was = before.pixelColor(at);
        const QColor is = after.pixelColor(at);
        if (colourDistance(was, is) > kColourTolerance)
            return QStringLiteral("at %1,%2 %3 became %4").arg(at.x()).arg(at.y()).arg(was.name(), is.name());
    }
    return QString();
}

} // namespace

class EditedPanelSwitchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelWithoutThemeComesBackAsItWas_data();
    void panelWithoutThemeComesBackAsItWas();
    void panelWithoutThemeSavesNothingOverAnother();

private:
    PanelEmulator* plugPanel(const QString& name, int productNumber, QSize size);
    const DeviceRecord* waitForSetUp(const QString& name);
    // The newest picture the panel decoded once count more arrived.
    QImage freshPicture(const PanelEmulator* panel, int count = kFreshFrames);
    void pick(const QString& name);

    QTemporaryDir mPortsDir;
    std::unique_ptr<RegistryRig> mRig;
    std::vector<std::unique_ptr<PanelEmulator>> mPanels;
    QStringList mThemeFolders;
};

void EditedPanelSwitchTest::initTestCase()
{
    QVERIFY(mPortsDir.isValid());
    qputenv("TREVKA_EMULATED_PORTS", mPortsDir.path().toUtf8());
    AppPaths::init();
}

void EditedPanelSwitchTest::init()
{
    DebugLog::startCapture();
    QFile::remove(BaseInfoConfig().filePath());
}

void EditedPanelSwitchTest::cleanup()
{
    mRig.reset();
    for (const auto& panel : mPanels)
        QCOMPARE(panel->violations(), QStringList());
    mPanels.clear();
    for (const QString& folder : mThemeFolders)
        QDir(folder).removeRecursively();
    mThemeFolders.clear();
    DebugLog::stopCapture();
}

PanelEmulator* EditedPanelSwitchTest::plugPanel(const QString& name, int productNumber, QSize size)
{
    std::unique_ptr<PanelEmulator> panel =
        startPanelEmulator(productPanelOptions(productNumber, size, name, mPortsDir.path()));
    if (!panel)
        return nullptr;
    mPanels.push_back(std::move(panel));
    return mPanels.back().get();
}

const DeviceRecord* EditedPanelSwitchTest::waitForSetUp(const QString& name)
{
    const bool ready = QTest::qWaitFor(
        [&] {
            const DeviceRecord* record = mRig->home->findDevice(name);
            return record && record->setUp;
        },
        kWaitMs);
    return ready ? mRig->home->findDevice(name) : nullptr;
}

QImage EditedPanelSwitchTest::freshPicture(const PanelEmulator* panel, int count)
{
    const int seen = panel->stats().decodedFrames;
    if (!QTest::qWaitFor([&] { return panel->stats().decodedFrames >= seen + count; }, kWaitMs))
        return QImage();
    return panel->recentFrames().back().image;
}

void EditedPanelSwitchTest::pick(const QString& name)
{
    QListWidget* list = mRig->window->deviceList();
    const QList<QListWidgetItem*> rows = list->findItems(QStringLiteral("DISPLAY_") + name, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    list->setCurrentItem(rows.first()); // as a click does before the list tells of it
    mRig->window->ClickUsbDevice(rows.first());
}

void EditedPanelSwitchTest::panelWithoutThemeComesBackAsItWas_data()
{
    QTest::addColumn<bool>("unplugTheEdited");
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("ownAngle"); // the angle it is set up with, having no theme
    QTest::newRow("1920x480, the edited panel unplugged") << true << 7 << QSize(1920, 480) << 0;
    QTest::newRow("1920x480, picked in the list") << false << 7 << QSize(1920, 480) << 0;
    QTest::newRow("portrait 320x480, the edited panel unplugged") << true << 1 << QSize(320, 480) << 1;
    QTest::newRow("portrait 320x480, picked in the list") << false << 1 << QSize(320, 480) << 1;
}

// The other panel, edited meanwhile, has a theme, is shown at 180 and its background list
// shows "Picture": none of that may reach the panel without a theme.
void EditedPanelSwitchTest::panelWithoutThemeComesBackAsItWas()
{
    QFETCH(bool, unplugTheEdited);
    QFETCH(int, productNumber);
    QFETCH(QSize, size);
    QFETCH(int, ownAngle);
    const QString edited = makeThemeFile(ThemeFolders::officialFolder(480, 480), QStringLiteral("epsilon"));
    mThemeFolders << QFileInfo(edited).absolutePath();
    BaseInfoConfig().setPath(QStringLiteral("480480ttyEMUE"), edited);

    PanelEmulator* other = plugPanel(QStringLiteral("ttyEMUO"), productNumber, size);
    QVERIFY(other);
    mRig = std::make_unique<RegistryRig>();
    const DeviceRecord* record = waitForSetUp(QStringLiteral("ttyEMUO"));
    QVERIFY(record);
    QVERIFY(record->lastTheme.isEmpty());
    QCOMPARE(mRig->home->angleIndex(), ownAngle);
    QCOMPARE(record->scene->rotation(), ownAngle);
    const QRectF canvas = record->scene->sceneRect();
    const QImage before = freshPicture(other);
    QCOMPARE(before.size(), size);

    PanelEmulator* editedPanel = plugPanel(QStringLiteral("ttyEMUE"), 5, QSize(480, 480));
    QVERIFY(editedPanel);
    QVERIFY(waitForSetUp(QStringLiteral("ttyEMUE")));
    QCOMPARE(mRig->home->currentDevice()->name, QStringLiteral("ttyEMUE"));
    QCOMPARE(mRig->home->themeName(), QStringLiteral("epsilon"));
    mRig->home->widgets().angleCombo->setCurrentIndex(2);
    mRig->home->backgroundBox()->typeList()->setCurrentIndex(DispBackgroundBox::Picture);
    QVERIFY(!freshPicture(editedPanel).isNull());

    if (unplugTheEdited) {
        editedPanel->unplug();
        QVERIFY(QTest::qWaitFor([&] { return mRig->home->devices().size() == 1; }, kWaitMs));
    } else {
        pick(QStringLiteral("ttyEMUO"));
    }
    QCOMPARE(mRig->home->currentDevice(), record);
    QCOMPARE(mRig->home->angleIndex(), ownAngle);
    QCOMPARE(record->scene->rotation(), ownAngle);
    QCOMPARE(record->scene->sceneRect(), canvas);
    QCOMPARE(mRig->home->themeName(), QString());
    const QImage after = freshPicture(other);
    const QString change = pictureChange(before, after);
    QVERIFY2(change.isEmpty(), qPrintable(change));
}

// Two portrait panels of one size share their theme folders, and a panel without a theme
// shows the personal list: the first one's theme is in it. The theme name field left at
// that theme's name would let the next save (the silent one after a screenshot among
// them) write the second panel's canvas over it.
void EditedPanelSwitchTest::panelWithoutThemeSavesNothingOverAnother()
{
    const QString theme = makeThemeFile(ThemeFolders::personalFolder(320, 480), QStringLiteral("alpha"));
    mThemeFolders << QFileInfo(theme).absolutePath();
    BaseInfoConfig().setPath(QStringLiteral("320480ttyEMUA"), theme);
    const QByteArray stored = [&] {
        QFile file(theme);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!stored.isEmpty());

    QVERIFY(plugPanel(QStringLiteral("ttyEMUA"), 1, QSize(320, 480)));
    mRig = std::make_unique<RegistryRig>();
    QVERIFY(waitForSetUp(QStringLiteral("ttyEMUA")));
    QCOMPARE(mRig->home->themeName(), QStringLiteral("alpha"));

    QVERIFY(plugPanel(QStringLiteral("ttyEMUB"), 5, QSize(320, 480)));
    const DeviceRecord* second = waitForSetUp(QStringLiteral("ttyEMUB"));
    QVERIFY(second);
    QCOMPARE(mRig->home->currentDevice(), second);
    QVERIFY(second->lastTheme.isEmpty());
    mRig->library->saveCurrentTheme();
    QFile file(theme);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    file.close();
    QCOMPARE(mRig->home->themeName(), QString());

    pick(QStringLiteral("ttyEMUA"));
    QCOMPARE(mRig->home->themeName(), QStringLiteral("alpha"));
    pick(QStringLiteral("ttyEMUB"));
    QCOMPARE(mRig->home->themeName(), QString());
}

QTEST_MAIN(EditedPanelSwitchTest)
#include "EditedPanelSwitchTest.moc"
