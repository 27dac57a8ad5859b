#include "BenchTheme.h"

#include "BaseInfoConfig.h"
#include "DispBackgroundBox.h"
#include "DispCustomTextBox.h"
#include "DispFontSelectButton.h"
#include "DispScene.h"
#include "DispSystemInfoBox.h"
#include "DispTextWidget.h"
#include "PanelEntry.h"
#include "ThemeFolders.h"
#include "ThemeLibrary.h"
#include "TestVideo.h"
#include "ThemeMessageDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsObject>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace {

const QString kThemeName = QStringLiteral("bench");

// Pairs in a grid that suits the panel: two columns on a square panel, five on a wide one.
QPointF pairPosition(int index, QSize panel)
{
    const int columns = panel.width() >= 2 * panel.height() ? 5 : 2;
    const int rows = (BenchTheme::kSensorPairs + columns - 1) / columns;
    const int cellWidth = panel.width() / columns;
    const int cellHeight = (panel.height() - 80) / rows;
    return QPointF((index % columns) * cellWidth + 10, (index / columns) * cellHeight + 10);
}

// Answers the background panel's file dialog with one file and stays quiet otherwise.
class FileAnswer : public ThemeMessageDialogs
{
public:
    explicit FileAnswer(QString file) : m_file(std::move(file)) {}
    QString openFileName(const QString&, const QString&, const QString&) override { return m_file; }

private:
    QString m_file;
};

// A moving picture the panel's size: ffmpeg's test pattern (colour bars, a gradient and a
// moving box over them) for ten seconds at 30 frames a second, H.264 as most videos a
// user picks are; the background loops it.
bool makeVideo(const QString& file, QSize size)
{
    return makeTestVideo(file, QStringLiteral("testsrc2=size=%1x%2:rate=30:duration=10").arg(size.width()).arg(size.height()),
                         {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")},
                         120000);
}

// The background plays the video as a user's choice does when the clipping dialog is
// closed without a render: the chosen file itself.
bool addVideoBackground(DispBackgroundBox& panel, const QString& video)
{
    panel.typeList()->setCurrentIndex(DispBackgroundBox::Video);
    panel.selectFile();
    panel.onBackgroundPathUpdated(0, video);
    return panel.videoPath() == video;
}

void addSensorPairs(DispSystemInfoBox& panel, QSize size)
{
    for (int i = 0; i < BenchTheme::kSensorPairs; ++i) {
        panel.createNewItemBox();
        panel.nameField()->setText(QStringLiteral("S%1").arg(i));
        // Kinds 0..9: processor, graphics and memory readings that change as they run.
        panel.kindList()->setCurrentIndex(i);
        const PanelEntry& entry = panel.entryAt(i);
        const QPointF at = pairPosition(i, size);
        entry.partner->setPos(at);
        entry.item->setPos(at + QPointF(60, 0));
    }
}

void addScrollingText(DispCustomTextBox& panel, QSize size)
{
    panel.createNewCustomTextBox();
    panel.textField()->setPlainText(QStringLiteral("Streaming a theme: ten sensors and this line scrolling through"));
    emit panel.fontButton()->fontChanged(QFont(QStringLiteral("DejaVu Sans"), 24));
    panel.effectList()->setCurrentIndex(DispTextWidget::EffectScrollLeft);
    panel.entryAt(0).item->setPos(10, size.height() - 60);
}

} // namespace

QString BenchTheme::themeFile(const QString& programDir, QSize panelSize)
{
    const QString key = ThemeFolders::resolutionKey(panelSize.width(), panelSize.height());
    return QStringLiteral("%1/themes/%2/official/theme_%3/%3.theme").arg(programDir, key, kThemeName);
}

QString BenchTheme::videoFile(const QString& programDir)
{
    return QFileInfo(programDir).absoluteFilePath() + QStringLiteral("/bench-background.mp4");
}

bool BenchTheme::write(const QString& programDir, QSize panelSize, Background kind)
{
    const QString video = videoFile(programDir);
    if (kind == Background::Video && (!QDir().mkpath(programDir) || !makeVideo(video, panelSize)))
        return false;
    DispScene canvas(nullptr, false);
    canvas.setSceneRect(0, 0, panelSize.width(), panelSize.height());
    DispBackgroundBox background(&canvas, nullptr);
    FileAnswer answer(video);
    background.setDialogs(&answer);
    background.setPanelSize(panelSize.width(), panelSize.height());
    const std::unique_ptr<QWidget> backgroundPage(background.createEditWidget());
    // The plain theme has no background item at all: its frames stay white behind the items.
    if (kind == Background::Video)
        background.ensureBackgroundItem();
    if (kind == Background::Video && !addVideoBackground(background, video))
        return false;
    DispSystemInfoBox sensors(&canvas);
    DispCustomTextBox text(&canvas);
    const std::unique_ptr<QWidget> sensorPage(sensors.createEditWidget());
    const std::unique_ptr<QWidget> textPage(text.createEditWidget());
    addSensorPairs(sensors, panelSize);
    addScrollingText(text, panelSize);

    BaseInfoConfig settings;
    ThemeMessageDialogs dialogs;
    ThemeLibrary library(&settings, &dialogs);
    if (kind == Background::Video)
        library.setProviders({&background, &sensors, &text});
    else
        library.setProviders({&sensors, &text});
    library.setScene(&canvas);
    const QString file = themeFile(programDir, panelSize);
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return false;
    if (!library.saveTheme(QFileInfo(folder).absolutePath() + QLatin1Char('/') + kThemeName))
        return false;
    background.clearThread();
    canvas.clearThread();
    return QFileInfo(file).isFile() && sensors.itemCount() == kSensorPairs && text.itemCount() == 1;
}
