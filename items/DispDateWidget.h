#pragma once

#include "DispClockLabel.h"

class QGridLayout;

// The date and time panel's item: today's date, the time or the weekday's name, by its
// format ("yyyy/MM/dd" at first, "hh:mm:ss", "week", "MM/dd", "hh:mm", or any date
// format), rewritten every 999 ms. "week" is the full Chinese weekday name for interface
// language 1 and the English one cut to three letters ("Mon") for every other; the
// language is read once and again only after a language change. Named "date" + name, or
// "date_N" from the class's counter for an empty name. Record type 3.
// GUI thread only.
class DispDateWidget : public DispClockLabel
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 3;
    static constexpr int kIntervalMs = 999;
    static const QString kWeekFormat;

    DispDateWidget(QGraphicsItem* parent, const QString& name);

    // Stores the format and shows its text at once.
    void setFormat(const QString& format);

    // What the item shows at now with format, for an interface language index.
    static QString textFor(const QDateTime& now, const QString& format, int language);

    // The label's grid plus four exclusive format boxes: "Y/M/D", "M/D", "D/M/Y", "D/M".
    QGridLayout* createAttributeLayout() override;

public slots:
    // The text from the clock (and, for "week", the interface language).
    void updateDate();
    // A format box of the attribute grid became checked (ids 0..3) or unchecked.
    void onFormatToggled(int id, bool checked);

protected:
    QString textAt(const QDateTime& now) const override;
    // The hosted label hears of a language change: "week" reads the language again.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
