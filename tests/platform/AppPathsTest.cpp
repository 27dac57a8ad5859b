/*
 * Checks where AppPaths puts configuration, data and asset files: beside the program when that
 * folder can be written, and in folders named after the app under the XDG locations when it
 * cannot. Every slot calls init first, because the paths asked for afterwards follow from the
 * program folder it settled on.
 */
#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class AppPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void writableProgramFolderKeepsEverythingBesideIt()
    {
        QTemporaryDir program;
        AppPaths::init(program.path());
        QVERIFY(AppPaths::programDirWritable());
        QCOMPARE(AppPaths::configPath("baseInfo.cfg"), program.path() + "/baseInfo.cfg");
        QCOMPARE(AppPaths::dataPath("themes"), program.path() + "/themes");
        QCOMPARE(AppPaths::assetPath("match.dat"), program.path() + "/match.dat");
    }

    void readOnlyProgramFolderUsesXdgFolders()
    {
        QTemporaryDir program;
        QVERIFY(QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner));
        // Permission bits do not bind root, so for such a user the folder stays writable and the
        // XDG fallback would not be taken.
        if (QFileInfo(program.path()).isWritable())
            QSKIP("running as a user who can write anywhere");
        AppPaths::init(program.path());
        const QString app = AppPaths::kAppName;
        QCOMPARE(AppPaths::configDir(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/" + app);
        QCOMPARE(AppPaths::dataDir(), qEnvironmentVariable("XDG_DATA_HOME") + "/" + app);
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void environmentNamesTheProgramFolder()
    {
        // Without an argument, init takes the folder from TREVKA_PROGRAM_DIR, which must be set
        // before the run.
        AppPaths::init();
        QCOMPARE(AppPaths::programDir(), QDir(qEnvironmentVariable("TREVKA_PROGRAM_DIR")).absolutePath());
        QVERIFY(QFileInfo(AppPaths::binaryDir()).isDir());
    }
};

QTEST_GUILESS_MAIN(AppPathsTest)
#include "AppPathsTest.moc"
