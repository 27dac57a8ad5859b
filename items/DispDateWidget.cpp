/*
 * Turns a date and time into text by the item's format and lets the format be picked from a grid
 * of boxes. The base class's timer calls textAt, which hands over to the static textFor;
 * setFormat, a checked box and a language change reach it through updateDate. Weekday names come
 * from two fixed locales, so the system's locale has no say in them.
 */
#include "DispDateWidget.h"

#include "ItemLanguage.h"
#include "ItemNaming.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

namespace {

int s_nameCounter = 0;

constexpr int kChineseLanguage = 1;
constexpr int kShortWeekdayLength = 3;

const QString kFullWeekday = QStringLiteral("dddd");

// The formats of the attribute grid's boxes, by box id.
const char* const kGridFormats[] = {"yyyy/MM/dd", "MM/dd", "dd/MM/yyyy", "dd/MM"};
// Same order as kGridFormats: the box id indexes both tables.
const char* const kGridTexts[] = {"Y/M/D", "M/D", "D/M/Y", "D/M"};

const QLocale& englishLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

const QLocale& chineseLocale()
{
    static const QLocale locale(QLocale::Chinese, QLocale::China);
    return locale;
}

} // namespace

const QString DispDateWidget::kWeekFormat = QStringLiteral("week");

DispDateWidget::DispDateWidget(QGraphicsItem* parent, const QString& name)
    : DispClockLabel(parent, QStringLiteral("date"), QStringLiteral("yyyy/MM/dd"), kIntervalMs, kRecordType)
{
    setObjectName(ItemNaming::compose(QStringLiteral("date"), name, s_nameCounter));
    label()->installEventFilter(this);
    startClock();
}

void DispDateWidget::setFormat(const QString& format)
{
    setStoredFormat(format);
    updateDate();
}

void DispDateWidget::updateDate()
{
    refresh();
}

QString DispDateWidget::textFor(const QDateTime& now, const QString& format, int language)
{
    if (format != kWeekFormat)
        return now.toString(format);
    if (language == kChineseLanguage)
        return chineseLocale().toString(now.date(), kFullWeekday);
    return englishLocale().toString(now.date(), kFullWeekday).left(kShortWeekdayLength);
}

QString DispDateWidget::textAt(const QDateTime& now) const
{
    // The language matters to "week" alone; no other format asks for it.
    const QString shownFormat = format();
    return textFor(now, shownFormat, shownFormat == kWeekFormat ? ItemLanguage::current() : 0);
}

bool DispDateWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label() && event->type() == QEvent::LanguageChange) {
        // Dropped before the refresh, which would otherwise use the old language. Other formats
        // drop it too, so a later switch to "week" reads the new one.
        ItemLanguage::invalidate();
        if (format() == kWeekFormat)
            updateDate();
    }
    return DispClockLabel::eventFilter(watched, event);
}

QGridLayout* DispDateWidget::createAttributeLayout()
{
    QGridLayout* grid = DispLabelWidget::createAttributeLayout();
    const int row = grid->rowCount() > 0 ? grid->rowCount() - 1 : 0;
    grid->setRowStretch(row, 0);

    auto* group = new QButtonGroup(grid);
    group->setExclusive(true);
    for (int id = 0; id < 4; ++id) {
        auto* box = new QCheckBox(tr(kGridTexts[id]));
        // Checked before the group's signal is connected, so opening the grid does not set a
        // format.
        box->setChecked(id == 0);
        group->addButton(box, id);
        // Two boxes to a line, each two columns wide: ids 0 and 1 in row, ids 2 and 3 in row + 1.
        grid->addWidget(box, row + id / 2, (id % 2) * 2, 1, 2);
    }
    connect(group, &QButtonGroup::idToggled, this, &DispDateWidget::onFormatToggled);
    grid->setRowStretch(row + 2, 1);
    return grid;
}

void DispDateWidget::onFormatToggled(int id, bool checked)
{
    // An exclusive group reports the box that went off as well as the one that went on; only the
    // latter sets a format.
    if (!checked || id < 0 || id >= 4)
        return;
    setFormat(QString::fromLatin1(kGridFormats[id]));
    update();
}
