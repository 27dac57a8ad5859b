#pragma once

#include <QString>
#include <QVariant>

// The user's choices in the INI file "baseInfo.cfg" in the settings folder (AppPaths).
// Nothing is cached: every getter and setter opens the file anew, reads or writes one key
// and closes it, so a change is on disk when the setter returns and every instance sees
// it at once. Absent keys read false, 0 or empty.
//
// Per-panel keys take their group from the caller, unchanged: the resolution group is the
// panel's width and height run together ("480320"); the device group appends the device
// name ("480320COM5").
//
// Numbers read from the file are kept to the ranges their users can take (rotation 0..3,
// unit 0..1, stored brightness 0..200): the file is the user's to edit and a stray value
// must not turn into an index out of range or a brightness over 100 %. A language that
// names none of the fourteen reads as kSourceLanguage: no translation, the source texts.
//
// GUI thread; the store holds no lock and no state.
class BaseInfoConfig
{
public:
    static constexpr const char* kFileName = "baseInfo.cfg";
    static constexpr int kLanguageCount = 14;
    // A stored language outside 0..13 (or no number): the texts as the program writes them.
    static constexpr int kSourceLanguage = -1;
    static constexpr int kRotationCount = 4;
    static constexpr int kUnitCount = 2;
    // Brightness is stored as the percent plus this offset, so 0 % is told from "absent".
    static constexpr int kBrightnessOffset = 100;
    static constexpr int kMaxStoredBrightness = kBrightnessOffset + 100;

    QString filePath() const;

    bool hasAutoRun() const;
    bool autoRun() const;
    void setAutoRun(bool on);

    bool minimize() const;
    void setMinimize(bool on);

    // 0..13, kSourceLanguage for anything else stored; 0 when absent.
    int language() const;
    void setLanguage(int index);

    // Temperature unit: 0 Celsius, 1 Fahrenheit.
    int temp() const;
    void setTemp(int index);

    // The stored form (percent + 100), resolution group.
    int brightness(const QString& group) const;
    void setBrightness(const QString& group, int stored);
    // What every reader makes of the stored form: 100 or more gives the value minus 100,
    // anything smaller (an absent key included) full brightness.
    static int brightnessPercent(int stored);

    // Theme file applied last, device group.
    QString path(const QString& group) const;
    void setPath(const QString& group, const QString& file);

    // Rotation index for the landscape tab, device group.
    int landscape(const QString& group) const;
    void setLandscape(const QString& group, int rotation);

    // Rotation index for the portrait tab, resolution group.
    int portrait(const QString& group) const;
    void setPortrait(const QString& group, int rotation);

    QString landscapeTheme(const QString& group) const;
    void setLandscapeTheme(const QString& group, const QString& file);

    QString portraitTheme(const QString& group) const;
    void setPortraitTheme(const QString& group, const QString& file);

private:
    QVariant read(const QString& group, const QString& key) const;
    int readIndex(const QString& group, const QString& key, int count) const;
    void write(const QString& group, const QString& key, const QVariant& value);
};
