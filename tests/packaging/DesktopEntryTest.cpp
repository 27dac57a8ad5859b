// The desktop entry installed for the program passes the freedesktop.org checker.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

QString entryPath()
{
    return qEnvironmentVariable("TREVKA_SOURCE_DIR") + QStringLiteral("/packaging/trevka_v1.desktop");
}

} // namespace

class DesktopEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void theCheckerAcceptsTheEntry()
    {
        const QString checker = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        QVERIFY2(!checker.isEmpty(), "desktop-file-validate is missing: run scripts/setup-deps");
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(checker, {entryPath()});
        QVERIFY(validate.waitForFinished(60000));
        const QByteArray said = validate.readAll();
        QVERIFY2(validate.exitCode() == 0, said.constData());
        // Hints and warnings count too: the entry should need none.
        QVERIFY2(said.trimmed().isEmpty(), said.constData());
    }

};

QTEST_MAIN(DesktopEntryTest)
#include "DesktopEntryTest.moc"
