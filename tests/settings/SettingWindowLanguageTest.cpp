// The program's texts in the fourteen languages: the settings window's language switch
// across every window, Qt's own texts, texts that fit their widgets on every page, and
// every shown text translated.
#include "SettingWindowCase.h"
#include "SettingsRig.h"
#include "ShownTexts.h"
#include "TextLegibility.h"
#include "VisibleArea.h"

#include "ActivePanelRule.h"
#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"
#include "DispItemPanel.h"
#include "DispAnalogClockWidget.h"
#include "DispImageWidget.h"
#include "FileBytes.h"
#include "TranslationTable.h"
#include "HomePageLayout.h"
#include "ItemStrip.h"
#include "QtOwnTexts.h"
#include "WrappingLabel.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QGridLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

constexpr int kWaitMs = 60000;

// Delivers what the last changes asked for, so every layout has placed its widgets.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The two item property grids no window holds, built the way an item offers them.
struct ItemGrids
{
    ItemGrids()
    {
        clockHost.setLayout(clock.createAttributeLayout());
        imageHost.setLayout(image.createAttributeLayout());
    }
    ~ItemGrids() { image.stopDecoder(); }

    DispAnalogClockWidget clock{nullptr};
    DispImageWidget image{nullptr, QStringLiteral("_ico")};
    QWidget clockHost;
    QWidget imageHost;
};

// The main window at its smallest with one panel listed, so its pages show.
void showMainWindow(SettingsRig& rig)
{
    rig.window->show();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->pageStackShown(), kWaitMs);
    rig.window->onUpdateDeviceList(true, QStringLiteral("ttyFIT0"), 480, 480);
    QVERIFY(rig.window->pageStackShown());
    rig.window->resize(DispMainWindow::kMinimumWidth, DispMainWindow::kMinimumHeight);
    settle();
}

// Where a page of the main window and the settings window is saved for a reviewer, when
// TREVKA_SCREENSHOT_DIR names a folder.
void keepScreenshot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("TREVKA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    window->grab().save(QDir(dir).filePath(file + QStringLiteral(".png")));
}

// What a caption put out of sight on purpose is (the "Add" buttons): one with no room.
bool captionHidden(QAbstractButton* button)
{
    return ShownTexts::captionRoom(button) <= 0;
}

// The faults of the window's page that shows now: captions cut off, labels and buttons
// out of view, texts that cannot be read, and popups that cannot be read or cut their
// entries short.
QStringList faultsOfShownPage(QWidget* window, const QString& page)
{
    QStringList found;
    const QString where = page + QLatin1Char(':');
    found << ShownTexts::cutOff(window, where);
    found << VisibleArea::outOfView(window, where);
    found << VisibleArea::crowded(window, where, [](QLabel* label) {
        return qobject_cast<WrappingLabel*>(label) ? WrappingLabel::layoutText(label->text()) : label->text();
    });
    found << TextLegibility::unreadableTexts(window, where, captionHidden);
    found << TextLegibility::unreadablePopups(window, where);
    keepScreenshot(window, page);
    return found;
}

// Where the right-hand column and the panel list stand in the window.
QString columnGeometry(const HomePageWidgets& home)
{
    QStringList places;
    for (QWidget* widget : {static_cast<QWidget*>(home.rightTabs), static_cast<QWidget*>(home.panelList),
                            static_cast<QWidget*>(home.propertyTabs)}) {
        places << VisibleArea::rectText(QRect(widget->mapTo(widget->window(), QPoint()), widget->size()));
    }
    return places.join(QStringLiteral("; "));
}

// Every page of the main window and the settings window in turn, with the faults found
// there; on the editor page the right-hand column must stand where it stood on the
// first property page. Every item panel holds an item, so its button's menu exists.
QStringList faultsOnEveryPage(SettingsRig& rig, const QString& language)
{
    QStringList found;
    const HomePageWidgets& home = rig.home->widgets();
    for (EditorPanelKind kind : ActivePanelRule::allKinds()) {
        if (auto* panel = qobject_cast<DispItemPanel*>(rig.home->editorPanel(kind)))
            panel->strip()->addButton()->click();
    }
    // The segment-LED colour page, the right-hand tab a segment-LED device shows.
    home.rightTabs->setCurrentIndex(HomePageLayout::kLedEditorTab);
    settle();
    found << faultsOfShownPage(rig.window.get(), language + QStringLiteral(" LED colour page"));
    home.rightTabs->setCurrentIndex(HomePageLayout::kDisplayTab);
    home.previewEditStack->setCurrentIndex(0);
    settle();
    found << faultsOfShownPage(rig.window.get(), language + QStringLiteral(" theme page"));
    home.previewEditStack->setCurrentIndex(1);
    QString firstColumn;
    for (int tab = 0; tab < home.propertyTabs->count(); ++tab) {
        home.propertyTabs->setCurrentIndex(tab);
        settle();
        const QString page = language + QStringLiteral(" editor page, property tab %1").arg(tab);
        found << faultsOfShownPage(rig.window.get(), page);
        // The panel list and a property page scroll down where they must, never across.
        auto* pageArea = qobject_cast<QAbstractScrollArea*>(home.propertyTabs->currentWidget());
        for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(home.panelList), pageArea}) {
            if (area && area->horizontalScrollBar()->isVisible())
                found << QStringLiteral("%1: %2 scrolls across").arg(page, VisibleArea::nameOf(area));
        }
        const QString column = columnGeometry(home);
        if (firstColumn.isEmpty())
            firstColumn = column;
        else if (column != firstColumn)
            found << QStringLiteral("%1: the column moves from %2 to %3").arg(page, firstColumn, column);
        // A page's own pages (the background's four kinds) one after the other.
        for (QTabWidget* kinds : home.propertyTabs->currentWidget()->findChildren<QTabWidget*>()) {
            for (int kind = 0; kind < kinds->count(); ++kind) {
                kinds->setCurrentIndex(kind);
                settle();
                found << faultsOfShownPage(rig.window.get(), page + QStringLiteral(" kind %1").arg(kind));
            }
            kinds->setCurrentIndex(0);
        }
    }
    rig.settings->show();
    settle();
    found << faultsOfShownPage(rig.settings, language + QStringLiteral(" settings window"));
    rig.settings->hide();
    // A widget every page shows is named once, on the first page it was found on.
    QStringList unique;
    QSet<QString> seen;
    for (const QString& line : found) {
        const QString what = line.section(QLatin1Char(' '), 0, 0) + line.section(QLatin1Char(':'), 1, -1);
        if (!seen.contains(what)) {
            seen.insert(what);
            unique << line;
        }
    }
    return unique;
}

// Texts every language shows as they are: the item buttons' captions and the date
// formats, which stay English, and the units.
bool keptInEveryLanguage(const QString& text)
{
    static const QStringList kept = {
        QStringLiteral("image"), QStringLiteral("Text"),     QStringLiteral("Sensor"),   QStringLiteral("Date"),
        QStringLiteral("ICO"),   QStringLiteral("Arc"),      QStringLiteral("Bar"),      QStringLiteral("YY/MM/DD"),
        QStringLiteral("HH:MM:SS"), QStringLiteral("Week"),  QStringLiteral("MM/DD"),    QStringLiteral("HH:MM"),
        QStringLiteral("\u00B0C"), QStringLiteral("\u00B0F"), QStringLiteral("Updating, Please wait"),
    };
    // Numbers, a colour channel's letter, a coordinate's letter ("x:", "  w:"), an item's
    // object name ("image_ico").
    static const QRegularExpression signs(
        QStringLiteral("^([^A-Za-z]*|[RGB]|\\s*[xywh]:|[a-z]+_[a-z0-9_]+)$"));
    return kept.contains(text) || signs.match(text).hasMatch();
}

// Whether the table gives the text itself as its translation in the language.
bool translatesToItself(const TranslationTable& table, const QString& text, const QString& language)
{
    for (const TranslationTable::Text& entry : table.texts()) {
        if (entry.source == text && TranslationTable::translation(entry, language) == text)
            return true;
    }
    return false;
}

// The texts of the windows and the item grids, by place.
QMap<QString, QString> everyShownText(SettingsRig& rig, ItemGrids& grids)
{
    // The windows made before the translator came answer its language change now.
    settle();
    QMap<QString, QString> texts;
    const auto add = [&](const QString& prefix, const QMap<QString, QString>& more) {
        for (auto it = more.constBegin(); it != more.constEnd(); ++it) {
            // The readings under the canvas show sensor names and values, not texts.
            if (!it.key().contains(QLatin1String("DispSystemInfoView")))
                texts.insert(prefix + it.key(), it.value());
        }
    };
    add(QStringLiteral("main window "), ShownTexts::collect(rig.window.get()));
    add(QStringLiteral("settings window "), ShownTexts::collect(rig.settings));
    add(QStringLiteral("clock grid "), ShownTexts::collect(&grids.clockHost));
    add(QStringLiteral("image grid "), ShownTexts::collect(&grids.imageHost));
    return texts;
}

} // namespace

class SettingWindowLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        AppPaths::init(m_program.path());
    }
    void init() { SettingWindowCase::begin(); }
    // Each test puts beside the program the translations it wants.
    void cleanup() { SettingWindowCase::end(); }

    void languagesRetranslateEveryWindow()
    {
        for (const char* name : {"de_DE.qm", "ru_RU.qm"}) {
            const QString target = AppPaths::programDir() + QLatin1Char('/') + QLatin1String(name);
            QFile::copy(QStringLiteral(TREVKA_QM_DIR "/") + QLatin1String(name), target);
            QVERIFY(QFileInfo::exists(target));
        }
        // A stored language none of the fourteen shows the source texts, not the last language.
        BaseInfoConfig store;
        store.setLanguage(99);
        SettingsRig rig;
        DispSettingWidget* settings = rig.settings;
        const HomePageWidgets& home = rig.home->widgets();
        QCOMPARE(settings->titleLabel()->text(), QStringLiteral("Settings"));
        QCOMPARE(settings->languageBox()->currentIndex(), 0);

        settings->languageBox()->setCurrentIndex(5);
        QCOMPARE(store.language(), 5);
        QTRY_COMPARE_WITH_TIMEOUT(settings->titleLabel()->text(), QStringLiteral("Einstellungen"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(home.angleLabel->text(), QStringLiteral("Winkel:"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->settingLabel()->text(), QStringLiteral("Einstellungen"), kWaitMs);
        QCOMPARE(rig.window->exitAction()->text(), QStringLiteral("Beenden"));
        QCOMPARE(settings->languageBox()->itemText(5), QStringLiteral("Deutsch"));
        QCOMPARE(settings->exportButton()->toolTip(), QStringLiteral("Exportieren"));

        settings->languageBox()->setCurrentIndex(13);
        QTRY_COMPARE_WITH_TIMEOUT(settings->titleLabel()->text(), QStringLiteral("Настройки"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(home.angleLabel->text(), QStringLiteral("Угол:"), kWaitMs);

        // Spanish has no file here: the source texts come back everywhere, so no earlier
        // translator is left installed.
        settings->languageBox()->setCurrentIndex(4);
        QCOMPARE(store.language(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(settings->titleLabel()->text(), QStringLiteral("Settings"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(home.angleLabel->text(), QStringLiteral("Angle:"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->settingLabel()->text(), QStringLiteral("Setting"), kWaitMs);
        QCOMPARE(settings->findChildren<QTranslator*>().size(), 1);
    }

    // A language chosen while the program runs shows every text as a start in that
    // language does, but for what stays as it was made: the item panels' "Add" captions,
    // and the two Chinese entries of the language list, shown untranslated at a start.
    void liveSwitchShowsWhatAStartShows()
    {
        TranslationTable table;
        QString error;
        QVERIFY2(table.parse(readFileBytes(QStringLiteral(TREVKA_TRANSLATIONS_DIR "/texts.txt")), &error),
                 qPrintable(error));
        installLanguageFiles(TranslationTable::languages());
        const QString russian = TranslationTable::languages().at(13);
        QMap<QString, QString> switched;
        {
            BaseInfoConfig().setLanguage(5);
            SettingsRig rig;
            rig.settings->languageBox()->setCurrentIndex(13);
            // The items' grids are made when asked for, in the language of that moment.
            ItemGrids grids;
            switched = everyShownText(rig, grids);
        }
        QMap<QString, QString> started;
        {
            BaseInfoConfig().setLanguage(13);
            SettingsRig rig;
            ItemGrids grids;
            started = everyShownText(rig, grids);
        }
        const auto keptAsMade = [&](const QString& shown) {
            for (const TranslationTable::Text& entry : table.texts()) {
                if (entry.source == QLatin1String("Add") && TranslationTable::translation(entry, russian) == shown)
                    return true;
            }
            return shown == QLatin1String("Simplified Chinese") || shown == QLatin1String("Traditional Chinese");
        };
        QStringList differ;
        for (auto it = started.constBegin(); it != started.constEnd(); ++it) {
            if (switched.value(it.key()) != it.value() && !keptAsMade(it.value()) && !keptInEveryLanguage(it.value()))
                differ << QStringLiteral("\"%1\" where a start shows \"%2\" (%3)")
                              .arg(switched.value(it.key()), it.value(), it.key());
        }
        for (const QString& line : differ)
            qWarning("after the switch: %s", qPrintable(line));
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("%1 texts differ").arg(differ.size())));
    }

    // Qt's own texts (standard buttons, file dialogs) speak the chosen language from the
    // start and after every switch, and English again where the program shows its source
    // texts; Qt's Arabic does not turn the windows right to left.
    void qtOwnTextsFollowTheLanguage()
    {
        installLanguageFiles(TranslationTable::languages());
        BaseInfoConfig store;
        store.setLanguage(5);
        SettingsRig rig;
        const auto cancel = [] {
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            return box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
        };
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));

        QStringList english;
        for (int language = 0; language < BaseInfoConfig::kLanguageCount; ++language) {
            rig.settings->languageBox()->setCurrentIndex(language);
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
            if ((language == 0) != (cancel() == QStringLiteral("Cancel")))
                english << TranslationTable::languages().at(language) + QStringLiteral(": ") + cancel();
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));

        // No program translation: Qt's texts are English too.
        QFile::remove(AppPaths::programDir() + QStringLiteral("/ru_RU.qm"));
        rig.settings->languageBox()->setCurrentIndex(12);
        rig.settings->languageBox()->setCurrentIndex(13);
        QCOMPARE(rig.settings->titleLabel()->text(), QStringLiteral("Settings"));
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
    }

    void qtOwnTextsWithoutQtsTranslationsStayEnglish()
    {
        QTemporaryDir empty;
        QtOwnTexts texts(empty.path());
        texts.switchTo(5);
        QVERIFY(!texts.installed());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QVERIFY(DebugLog::captured().join(QLatin1Char('\n')).contains(QStringLiteral("qttranslations5-l10n")));
        QtOwnTexts real;
        real.switchTo(5);
        QVERIFY(real.installed());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        real.switchTo(0);
        QVERIFY(!real.installed());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void everyLanguageFitsItsWidgets()
    {
        installLanguageFiles(TranslationTable::languages());
        QStringList cut;
        for (int language = 0; language < BaseInfoConfig::kLanguageCount; ++language) {
            BaseInfoConfig().setLanguage(language);
            SettingsRig rig;
            showMainWindow(rig);
            if (QTest::currentTestFailed())
                return;
            cut << faultsOnEveryPage(rig, TranslationTable::languages().at(language));
        }
        for (const QString& line : cut)
            qWarning("%s", qPrintable(line));
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts cut off, out of view or unreadable").arg(cut.size())));
    }

    // Each language against the source texts: a text that stays as it was is one the
    // table lacks, unless it is kept in every language or the table translates it to itself.
    void everyShownTextIsTranslated()
    {
        TranslationTable table;
        QString error;
        QVERIFY2(table.parse(readFileBytes(QStringLiteral(TREVKA_TRANSLATIONS_DIR "/texts.txt")), &error),
                 qPrintable(error));
        installLanguageFiles(TranslationTable::languages());
        QMap<QString, QString> source;
        {
            BaseInfoConfig().setLanguage(0);
            SettingsRig rig;
            ItemGrids grids;
            source = everyShownText(rig, grids);
        }
        QVERIFY(source.size() > 100);
        QStringList untranslated;
        for (int language = 1; language < BaseInfoConfig::kLanguageCount; ++language) {
            const QString name = TranslationTable::languages().at(language);
            BaseInfoConfig().setLanguage(language);
            SettingsRig rig;
            ItemGrids grids;
            const QMap<QString, QString> shown = everyShownText(rig, grids);
            for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
                const QString text = it.value();
                if (source.value(it.key()) != text || keptInEveryLanguage(text) || translatesToItself(table, text, name))
                    continue;
                const QString line = name + QStringLiteral(": \"") + text + QStringLiteral("\" (") + it.key() + QLatin1Char(')');
                untranslated << line;
            }
        }
        for (const QString& line : untranslated)
            qWarning("untranslated: %s", qPrintable(line));
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 texts untranslated").arg(untranslated.size())));
    }

private:
    // Puts the compiled translations beside the program, where the settings window looks.
    void installLanguageFiles(const QStringList& languages)
    {
        for (const QString& language : languages) {
            const QString target = AppPaths::programDir() + QLatin1Char('/') + language + QStringLiteral(".qm");
            QFile::remove(target);
            QVERIFY(QFile::copy(QStringLiteral(TREVKA_QM_DIR "/") + language + QStringLiteral(".qm"), target));
        }
    }

    QTemporaryDir m_program;
};

QTEST_MAIN(SettingWindowLanguageTest)
#include "SettingWindowLanguageTest.moc"
