// The udev rules name every USB id the program and the display library accept, each the
// way its kind needs, and no other id; the script that installs them copies the file and
// makes udev read it again.
#include "AcceptedDeviceTable.h"
#include "usb/UsbChipIds.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An unset variable gives an empty string, so the paths built from it start at the filesystem root
// and the checks on their contents fail.
QString sourceDir()
{
    return qEnvironmentVariable("TREVKA_SOURCE_DIR");
}

// The same file serves as the text to parse and as the expected result of the script's copy.
QString rulesPath()
{
    return sourceDir() + QStringLiteral("/packaging/60-trevka_v1.rules");
}

// Pads each number to four lower-case hex digits, the form readRules() captures, so both sides
// compare as plain strings. Vendor 0x12 and product 0xab become "0012:00ab".
QString idText(int vendorId, int productId)
{
    return QStringLiteral("%1:%2").arg(vendorId, 4, 16, QLatin1Char('0')).arg(productId, 4, 16, QLatin1Char('0'));
}

// The ids of the rule lines, by what the lines do.
struct RuleIds
{
    QSet<QString> ttyAccess;        // a tty the logged-in user may open, ModemManager ignores
    QSet<QString> usbIgnored;       // a USB device ModemManager ignores, no access given
    QSet<QString> usbAccess;        // a USB device the user may open through libusb
    QStringList unexpected;         // lines with an id that fit none of those
};

// Sorts each rule line that mentions idVendor by how it starts and which of the two settings it
// carries. Lines without an id are skipped, and a line that fits no kind is kept whole in
// unexpected, so that it fails the test instead of vanishing.
RuleIds readRules(const QByteArray& text)
{
    // Product must directly follow vendor, both in lower-case hex. An upper-case id does not match
    // and lands in unexpected.
    static const QRegularExpression id(
        QString::fromLatin1(R"re(ATTRS?\{idVendor\}=="([0-9a-f]{4})", ATTRS?\{idProduct\}=="([0-9a-f]{4})")re"));
    RuleIds ids;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('#')) || !line.contains(QLatin1String("idVendor")))
            continue;
        const QRegularExpressionMatch match = id.match(line);
        const QString pair = match.hasMatch() ? match.captured(1) + QLatin1Char(':') + match.captured(2) : line;
        const bool access = line.contains(QLatin1String(R"(TAG+="uaccess")"));
        const bool ignored = line.contains(QLatin1String(R"(ENV{ID_MM_DEVICE_IGNORE}="1")"));
        const bool tty = line.startsWith(QLatin1String(R"(SUBSYSTEM=="tty")"));
        const bool usbDevice = line.startsWith(QLatin1String(R"(SUBSYSTEM=="usb", ENV{DEVTYPE}=="usb_device")"));
        // Both flags count in each branch: a tty line with access but without the ignore setting
        // is unexpected, and so is a USB line that has both.
        if (!match.hasMatch())
            ids.unexpected.append(line);
        else if (tty && access && ignored)
            ids.ttyAccess.insert(pair);
        else if (usbDevice && ignored && !access)
            ids.usbIgnored.insert(pair);
        else if (usbDevice && access && !ignored)
            ids.usbAccess.insert(pair);
        else
            ids.unexpected.append(line);
    }
    return ids;
}

QSet<QString> serialIds()
{
    QSet<QString> ids;
    for (const AcceptedDevice& row : AcceptedDeviceTable::rows())
        ids.insert(idText(row.vendorId, row.productId));
    return ids;
}

QSet<QString> chipIds()
{
    QSet<QString> ids;
    for (const vexa::UsbChipIds::UsbIdPair& pair : vexa::UsbChipIds::kAccepted)
        ids.insert(idText(pair.vendorId, pair.productId));
    return ids;
}

// A file that cannot be opened reads as empty, which is why the first test checks for empty text
// before it parses.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class UdevRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyAcceptedIdHasItsLinesAndNoOtherIdHasAny()
    {
        const QByteArray text = contentOf(rulesPath());
        QVERIFY2(!text.isEmpty(), qPrintable(rulesPath()));
        const RuleIds ids = readRules(text);
        QCOMPARE(ids.unexpected, QStringList());
        // A set drops duplicates, so equal counts prove that no two table rows share an id.
        QCOMPARE(serialIds().size(), AcceptedDeviceTable::kRowCount);
        // Set equality catches a missing id as well as a surplus one. Serial ids must appear in
        // two kinds of line, tty and USB device.
        QCOMPARE(ids.ttyAccess, serialIds());
        QCOMPARE(ids.usbIgnored, serialIds());
        QCOMPARE(ids.usbAccess, chipIds());
        // Devices going away need nothing.
        QVERIFY(text.contains(R"(ACTION=="remove", GOTO="trevka_v1_end")"));
        QVERIFY(text.contains(R"(LABEL="trevka_v1_end")"));
    }

    // Runs the real script with its target directory and udevadm redirected into a temporary
    // directory.
    void theScriptCopiesTheRulesAndReloadsUdev()
    {
        QTemporaryDir dir;
        const QString rulesDir = dir.filePath(QStringLiteral("rules.d"));
        const QString binDir = dir.filePath(QStringLiteral("bin"));
        const QString calls = dir.filePath(QStringLiteral("udevadm-calls"));
        QVERIFY(QDir().mkpath(rulesDir) && QDir().mkpath(binDir));
        // A stand-in udevadm that writes down how it was called.
        QFile udevadm(binDir + QStringLiteral("/udevadm"));
        QVERIFY(udevadm.open(QIODevice::WriteOnly));
        // "$*" joins the arguments with spaces and ">>" appends, so each call leaves one line, in
        // call order.
        udevadm.write("#!/bin/sh\necho \"$*\" >> '" + calls.toUtf8() + "'\n");
        // Closing flushes the text, and Linux refuses to execute a file that is still open for
        // writing.
        udevadm.close();
        QVERIFY(udevadm.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), binDir + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("TREVKA_UDEV_RULES_DIR"), rulesDir);
        script.setProcessEnvironment(env);
        // With both channels merged, the failure message below also shows what the script wrote to
        // standard error.
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("bash"), {sourceDir() + QStringLiteral("/scripts/install-udev-rules")});
        QVERIFY(script.waitForFinished(60000));
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0, script.readAll().constData());

        const QString installed = rulesDir + QStringLiteral("/60-trevka_v1.rules");
        QCOMPARE(contentOf(installed), contentOf(rulesPath()));
        // Of the three masked bits only ReadOther may be set: mode 0644 passes, 0664 and 0600
        // fail.
        QCOMPARE(QFile(installed).permissions() & (QFile::WriteOther | QFile::ReadOther | QFile::WriteGroup),
                 QFile::Permissions(QFile::ReadOther));
        // The order matters: the trigger replays events against the rules udev has loaded, so the
        // reload must come first.
        QCOMPARE(QString::fromUtf8(contentOf(calls)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("control --reload"),
                              QStringLiteral("trigger --action=change --subsystem-match=usb --subsystem-match=tty")}));
    }

    void theScriptRefusesAMissingRulesFile()
    {
        QTemporaryDir dir;
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TREVKA_UDEV_RULES_DIR"), dir.path());
        script.setProcessEnvironment(env);
        // The optional argument names the rules file to install; here it points to one that was
        // never created.
        script.start(QStringLiteral("bash"), {sourceDir() + QStringLiteral("/scripts/install-udev-rules"),
                                              dir.filePath(QStringLiteral("absent.rules"))});
        QVERIFY(script.waitForFinished(60000));
        QVERIFY(script.exitCode() != 0);
        QVERIFY(script.readAllStandardError().contains("no rules file"));
        // A refused run must leave no file in the target directory.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(UdevRulesTest)
#include "UdevRulesTest.moc"
