/*
 * Hosts a picture-drawn clock in a graphics item, builds the controls that restyle it and turns it
 * into a record and back. The controls act on the clock's own setters, so the item keeps no copy
 * of pictures, pivots or visibility. The file buttons share one replaceable chooser, looked up at
 * each click, so a new one also applies to grids already built. Loading hands the clock its
 * settings after the name and geometry have been checked.
 */
#include "DispAnalogClockWidget.h"

#include "DebugLog.h"
#include "DispAnalogClock.h"
#include "ItemNaming.h"
#include "PixelSize.h"
#include "RecordStream.h"

#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace {

int s_nameCounter = 0;

constexpr int kPivotLimit = 1000;

// The static lives inside the function, so it is built on first use, and the returned reference
// lets setOpenFileChooser replace it in place.
DispAnalogClockWidget::OpenFileChooser& fileChooser()
{
    static DispAnalogClockWidget::OpenFileChooser chooser;
    return chooser;
}

QString chooseFile(const QString& caption, const QString& filter)
{
    // An empty std::function tests false here; calling it instead would throw
    // std::bad_function_call.
    if (fileChooser())
        return fileChooser()(caption, QDir::currentPath(), filter);
    return QFileDialog::getOpenFileName(nullptr, caption, QDir::currentPath(), filter);
}

const QString& namePrefix()
{
    static const QString prefix = QStringLiteral("clock_");
    return prefix;
}

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// A push button that asks for a file and shows the one chosen; a cancelled dialog changes
// nothing.
QPushButton* fileButton(QObject* context, const QString& caption, const QString& filter,
                        std::function<void(const QString&)> chosen)
{
    auto* button = new QPushButton();
    // Tied to context, the connection ends when that object dies, so the callback cannot run with
    // a dead item behind it.
    QObject::connect(button, &QPushButton::clicked, context, [button, caption, filter, chosen = std::move(chosen)] {
        const QString file = chooseFile(caption, filter);
        if (file.isEmpty())
            return;
        button->setText(file);
        button->setToolTip(file);
        chosen(file);
    });
    return button;
}

} // namespace

void DispAnalogClockWidget::setOpenFileChooser(OpenFileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

DispAnalogClockWidget::DispAnalogClockWidget(QGraphicsItem* parent)
    : DispWidget(parent)
{
    setObjectName(ItemNaming::numbered(namePrefix() + QStringLiteral("%1"), s_nameCounter));
    m_clock = new DispAnalogClock();
    setContentWidget(m_clock);
}

DispAnalogClock* DispAnalogClockWidget::clock() const
{
    return m_clock;
}

QGridLayout* DispAnalogClockWidget::createAttributeLayout()
{
    QGridLayout* grid = DispWidget::createAttributeLayout();
    // The base grid's last row is taken over and its stretch cleared. With 4 base rows, row is 3:
    // the background goes there, the hand groups into rows 4 to 6, and the stretch moves to row 7.
    const int row = grid->rowCount() > 0 ? grid->rowCount() - 1 : 0;
    grid->setRowStretch(row, 0);
    const int columns = std::max(grid->columnCount(), 2);

    grid->addWidget(new QLabel(tr("Background:")), row, 0);
    grid->addWidget(fileButton(this, tr("Background Image"), tr("Image (*.png *.jpg *.bmp)"),
                               [this](const QString& file) { m_clock->setDialImage(file); }),
                    row, 1, 1, -1);

    struct HandRow
    {
        QString title;
        QString dialogTitle;
        void (DispAnalogClock::*setHand)(const QString&, int);
        void (DispAnalogClock::*setPivot)(int);
        void (DispAnalogClock::*setShown)(bool);
    };
    const HandRow hands[] = {
        {tr("Hour Handle"), tr("Hour Hanlde Image"), &DispAnalogClock::setHourHand, &DispAnalogClock::setHourPivot,
         &DispAnalogClock::setShowHour},
        {tr("Minute Handle"), tr("Minute Hanlde Image"), &DispAnalogClock::setMinuteHand,
         &DispAnalogClock::setMinutePivot, &DispAnalogClock::setShowMinute},
        {tr("Second Handle"), tr("Second Hanlde Image"), &DispAnalogClock::setSecondHand,
         &DispAnalogClock::setSecondPivot, &DispAnalogClock::setShowSecond},
    };
    for (int i = 0; i < 3; ++i) {
        const HandRow& hand = hands[i];
        auto* group = new QGroupBox(hand.title);
        group->setCheckable(true);
        group->setChecked(true);
        group->setStyleSheet(QStringLiteral("QGroupBox{color: white;}"));
        auto* inner = new QGridLayout(group);
        // The lambda copies the clock pointer and the setter because hands is a local array, gone
        // by the time of a click. A chosen picture also sets the pivot to kChosenHandPivot, 10.
        inner->addWidget(fileButton(this, hand.dialogTitle, tr("Image (*.png)"),
                                    [clock = m_clock, setHand = hand.setHand](const QString& file) {
                                        (clock->*setHand)(file, kChosenHandPivot);
                                    }),
                         0, 0, 1, 2);
        auto* pivot = new QSpinBox();
        pivot->setRange(-kPivotLimit, kPivotLimit);
        // Value and check mark are set before the connects below, so building the grid sends
        // nothing to the clock.
        pivot->setValue(0);
        inner->addWidget(new QLabel(tr("pivot:")), 1, 0);
        inner->addWidget(pivot, 1, 1);
        connect(pivot, qOverload<int>(&QSpinBox::valueChanged), m_clock, hand.setPivot);
        connect(group, &QGroupBox::toggled, m_clock, hand.setShown);
        grid->addWidget(group, row + 1 + i, 0, 1, columns);
    }
    grid->setRowStretch(row + 4, 1);
    return grid;
}

void DispAnalogClockWidget::resizeContent(qreal, qreal)
{
}

QByteArray DispAnalogClockWidget::saveData(const QString&)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    RecordStream::pin(out);
    // The length is not known until the fields are written, so a placeholder holds its place and
    // patchLength fills it in at the end.
    RecordStream::writeLengthPlaceholder(out);
    out << qint32(kRecordType) << objectName() << QRectF(pos(), QSizeF(m_clock->size())) << m_clock->saveSettings();
    RecordStream::patchLength(record);
    return record;
}

void DispAnalogClockWidget::loadData(const QByteArray& record, const QString&)
{
    // Reading begins at the type, while saveData puts a length field ahead of it, so the record
    // must arrive without that field.
    QDataStream in(record);
    RecordStream::pin(in);
    qint32 type = 0;
    QString name;
    QRectF geometry;
    QByteArray settings;
    in >> type >> name >> geometry >> settings;
    DebugLog::write(QStringLiteral("type=%1 rect=(%2, %3, %4, %5)")
                        .arg(type).arg(geometry.x()).arg(geometry.y()).arg(geometry.width()).arg(geometry.height()));
    // The item is untouched up to here: a short record, a foreign name or a non-finite number
    // leaves it as it was.
    if (in.status() != QDataStream::Ok || !name.startsWith(namePrefix()) || !isFinite(geometry))
        return;
    m_clock->resize(PixelSize::fromDouble(geometry.width()), PixelSize::fromDouble(geometry.height()));
    // moveBy adds to the present position: a saved (100, 50) is met exactly by an item at (0, 0),
    // while one at (5, 5) would land at (105, 55).
    moveBy(geometry.x(), geometry.y());
    setObjectName(name);
    m_clock->loadSettings(settings);
}
