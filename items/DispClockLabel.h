#pragma once

#include "DispLabelWidget.h"

#include <QDateTime>
#include <QString>

class QTimer;

// Base of the date, time and weekday items: a label item whose text is the current local
// date or time in some form, rewritten from a timer of its own. The timer is a precise one
// and its ticks are kept near the middle of a second, so a late tick never jumps a second
// of a clock text; a tick that finds the text unchanged sets nothing and lays nothing out.
// The three record types (3 date, 4 time, 5 weekday) share the writer and reader here.
// GUI thread only.
class DispClockLabel : public DispLabelWidget
{
    Q_OBJECT

public:
    ~DispClockLabel() override;

    QString format() const;
    // The refresh timer, for checks of its pace and kind.
    const QTimer* refreshTimer() const;

    // The record: type, object name, position, text colour, font, current text.
    QByteArray saveData(const QString& dir) override;
    // Applies name, position, colour and font of a whole record whose name has this item's
    // own prefix; the text stays the clock's, and a record cut short, a name of another
    // kind, a position that is not finite or an unusable font change nothing.
    void loadData(const QByteArray& record, const QString& dir) override;

protected:
    // namePrefix: "date", "time" or "weekday"; the subclass names the item itself.
    DispClockLabel(QGraphicsItem* parent, const QString& namePrefix, const QString& format, int intervalMs,
                   int recordType);

    // The text this item shows at now.
    virtual QString textAt(const QDateTime& now) const = 0;

    // Shows the text and starts the timer; each subclass calls it last in its constructor,
    // so the text is there before the first tick.
    void startClock();
    void setStoredFormat(const QString& format);
    // Sets the text from the clock, when it differs from the one shown.
    void refresh();
    // The text for now, set only when it changed.
    void showTextAt(const QDateTime& now);

private:
    void tick();

    QString m_namePrefix;
    QString m_format;
    int m_intervalMs = 0;
    int m_recordType = 0;
    QTimer* m_timer = nullptr;
};
