#pragma once

#include <QSize>
#include <QString>

// The theme the whole-program benchmark streams, made by the program's own editor panels
// and theme library as a user makes one: a looping video as the background (or none), ten
// system information pairs (a name and a live sensor value each) and a scrolling text,
// saved as the first theme of the panel's size in the program folder's theme list, so
// that a panel of that size shows it when it arrives.
// Needs a QApplication; GUI thread.
class BenchTheme
{
public:
    static constexpr int kSensorPairs = 10;
    enum class Background { Video, None };

    // False when ffmpeg, a panel or the library refused, or the file is not where the
    // program looks. The video is made by ffmpeg in the program folder.
    static bool write(const QString& programDir, QSize panelSize, Background background);
    static QString themeFile(const QString& programDir, QSize panelSize);
    // The background video the theme plays (absent for the plain theme).
    static QString videoFile(const QString& programDir);
};
