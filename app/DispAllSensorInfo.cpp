/*
 * Lays out a frameless window with a title bar, a table of sensor readings and a button bar, and
 * keeps the values current while it shows. The rows are built once from a snapshot of the reading
 * list; from then on the row number links a reading, its check box, its remark field and its
 * stored remark. Sensor passes rewrite the value column alone. Edited remarks stay in their fields
 * until Save writes them to the store or Cancel reads the stored ones back, and Save also reports
 * the chosen row through updateSelectIndex.
 */
#include "DispAllSensorInfo.h"

#include "DispSensorManager.h"
#include "PictureCache.h"
#include "SensorReadingList.h"
#include "ShellPictures.h"
#include "TitleBarCloseButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Texts set again on a language change come from this context.
const char* const kLanguageContext = "dispAllSensorInfo";
// Texts set while the window is built come from this context, and so do the table headers after a
// language change.
const char* const kClassContext = "DispAllSensorInfo";

constexpr int kValueColumn = 1;
constexpr int kNameColumnWidth = 190;
constexpr int kValueColumnWidth = 110;

const char* const kBackground = ":/images/home/setting_bg.png";
const char* const kRemarkIcon = ":/images/home/remarks.png";

const char* const kTableStyle =
    "QTableWidget{background: transparent; color: white; border: none;}"
    "QTableWidget::item{color: white;}"
    "QHeaderView::section{background-color: #212121; color: white;}"
    "QHeaderView::section:hover{background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
    " stop: 0 #EBEBEB, stop: 1 #DDDDDD); border: 1px solid #C0C0C0;}"
    "QTableCornerButton::section{background-color: #212121;}"
    "QCheckBox{color: white;}"
    "QLineEdit{background-color: #212121; color: white; border: none; outline: none;}"
    "QScrollBar:vertical{width: 5px; background: transparent;}"
    "QScrollBar::handle:vertical{background: #505050;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}";

const char* const kButtonStyle =
    "QPushButton{border-image: url(:/images/home/cancel.png); color: white; font-family: 'Arial';"
    " font-size: 14px; text-align: center;}"
    "QPushButton:pressed, QPushButton:checked{border-image: url(:/images/home/save.png); color: #b49653;}";

QString classText(const char* source)
{
    return QCoreApplication::translate(kClassContext, source);
}

QStringList headerTexts(const char* context)
{
    return {QCoreApplication::translate(context, "Project Name"), QCoreApplication::translate(context, "Value"),
            QCoreApplication::translate(context, "Remarks")};
}

} // namespace

DispAllSensorInfo::DispAllSensorInfo(DispSensorManager* sensors, QWidget* parent)
    : QWidget(parent)
    , m_sensors(sensors)
{
    ShellPictures::load();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    auto* background = new QLabel(this);
    PictureCache::showOn(background, QString::fromLatin1(kBackground));
    const QSize picture = PictureCache::size(QString::fromLatin1(kBackground));
    // A picture without a size leaves the window at 602 by 617. The label and the window share
    // this one size, so the background covers the window exactly.
    const QSize size = picture.isEmpty() ? QSize(kWidth, kHeight) : picture;
    background->setGeometry(QRect(QPoint(0, 0), size));
    // The label is outside the layout and fills the window, so it has to lie beneath the bars and
    // the table.
    background->lower();
    setStyleSheet(QStringLiteral("QLabel{color: white; border: none; font-family: 'Arial'; font-size: 14px;}"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTitleBar());
    column->addWidget(buildTableArea());
    column->addWidget(buildButtonBar());
    setFixedSize(size);

}

DispAllSensorInfo::~DispAllSensorInfo() = default;

QWidget* DispAllSensorInfo::buildTitleBar()
{
    auto* bar = new QWidget(this);
    bar->setFixedSize(kWidth, 33);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 3, 15, 0);
    m_title = new QLabel(classText("Parameter Setting"), bar);
    row->addWidget(m_title);
    row->addStretch(1);
    m_close = TitleBarCloseButton::make(bar);
    row->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, this, &DispAllSensorInfo::cancelBtnSlot);
    return bar;
}

QWidget* DispAllSensorInfo::buildTableArea()
{
    auto* area = new QWidget(this);
    area->setFixedSize(590, 505);
    area->setStyleSheet(QStringLiteral("background-color: #212121; color: white;"));
    auto* box = new QVBoxLayout(area);
    box->setContentsMargins(0, 0, 0, 0);

    m_table = new QTableWidget(area);
    m_table->setStyleSheet(QString::fromLatin1(kTableStyle));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels(headerTexts(kClassContext));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionsClickable(false);
    m_table->verticalHeader()->setSectionsClickable(false);
    m_table->verticalHeader()->setVisible(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fitting the columns to their contents first would measure every row's widgets
    // only to be overruled: the first two columns are set and the last one stretches.
    m_table->setColumnWidth(0, kNameColumnWidth);
    m_table->setColumnWidth(kValueColumn, kValueColumnWidth);
    box->addWidget(m_table);

    // The group must exist before fillRows, which adds the check boxes to it.
    m_boxes = new QButtonGroup(this);
    m_boxes->setExclusive(true);
    // In an exclusive group, checking one box unchecks another, and both toggles arrive here.
    // Taking the checked one alone leaves m_selectedRow on the new row whatever their order. Ids
    // start at 1, so id 3 means row 2.
    connect(m_boxes, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_selectedRow = id - 1;
    });
    fillRows(sensorReadingList.snapshot());
    // An empty reading list has no button 1; m_selectedRow then keeps its initial 0.
    if (QAbstractButton* first = m_boxes->button(1))
        first->setChecked(true);
    return area;
}

// Runs once, from buildTableArea. Row numbers follow the order of the readings, and refreshValues
// later relies on the same order.
void DispAllSensorInfo::fillRows(const QVector<SensorReading>& readings)
{
    QStringList defaults;
    defaults.reserve(readings.size());
    for (const SensorReading& reading : readings)
        defaults.append(reading.sensorLabel);
    // A row without a stored remark gets its sensor's label, written back at once.
    const QStringList remarks = m_names.remarksOrDefaults(defaults);

    const QIcon remarkIcon = PictureCache::icon(QString::fromLatin1(kRemarkIcon));
    m_table->setRowCount(readings.size());
    m_remarkFields.reserve(readings.size());
    for (int row = 0; row < readings.size(); ++row) {
        const SensorReading& reading = readings.at(row);
        auto* box = new QCheckBox(reading.readingLabel);
        // The id is the row plus one because QButtonGroup gives -1 a meaning of its own and counts
        // automatic ids downwards from -2; positive ids stay clear of both.
        m_boxes->addButton(box, row + 1);
        // The table takes ownership of the cell widgets, so the box and the field below need no
        // parent here.
        m_table->setCellWidget(row, 0, box);

        auto* value = new QTableWidgetItem(valueText(reading.value, reading.unit));
        // Enabled without the selectable or editable flag: the value is drawn normally but cannot
        // be selected or typed over.
        value->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, kValueColumn, value);

        // at() needs an entry for this row, so remarks must be at least as long as readings.
        auto* field = new QLineEdit(remarks.at(row));
        field->addAction(remarkIcon, QLineEdit::TrailingPosition);
        m_table->setCellWidget(row, 2, field);
        // The position in m_remarkFields is the row number; saving and cancelling index the stored
        // remarks with it.
        m_remarkFields.append(field);
    }
}

QWidget* DispAllSensorInfo::buildButtonBar()
{
    auto* bar = new QWidget(this);
    bar->setFixedSize(kWidth, 75);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 3, 20, 0);
    row->addStretch(1);
    m_cancel = new QPushButton(classText("Cancel"), bar);
    m_save = new QPushButton(classText("Save"), bar);
    for (QPushButton* button : {m_cancel, m_save}) {
        button->setFixedSize(79, 26);
        button->setStyleSheet(QString::fromLatin1(kButtonStyle));
        row->addWidget(button);
    }
    connect(m_cancel, &QPushButton::clicked, this, &DispAllSensorInfo::cancelBtnSlot);
    connect(m_save, &QPushButton::clicked, this, &DispAllSensorInfo::saveBtnSlot);
    return bar;
}

QString DispAllSensorInfo::valueText(double value, const QString& unit)
{
    // The 'g' format drops trailing zeros and changes to an exponent for large values: 1234567
    // with six digits becomes "1.23457e+06".
    return QString::number(value, 'g', 6) + unit;
}

QLineEdit* DispAllSensorInfo::remarkField(int row) const
{
    // QVector::value returns the null default for a negative row or one past the end.
    return m_remarkFields.value(row, nullptr);
}

QCheckBox* DispAllSensorInfo::rowBox(int row) const
{
    // Row 0 has id 1. An id without a button gives null, and qobject_cast passes the null on.
    return qobject_cast<QCheckBox*>(m_boxes->button(row + 1));
}

void DispAllSensorInfo::selectRow(int row)
{
    // The check goes through the group's idToggled handler, which sets m_selectedRow; a box that
    // is already checked emits nothing.
    if (QCheckBox* box = rowBox(row))
        box->setChecked(true);
}

QString DispAllSensorInfo::remark(const QString& row) const
{
    return m_names.remark(row);
}

void DispAllSensorInfo::setRemark(const QString& row, const QString& text)
{
    m_names.setRemark(row, text);
}

void DispAllSensorInfo::saveBtnSlot()
{
    hide();
    // The stored remarks are read before anything is written, so the comparison below is with the
    // state before this save.
    const QStringList stored = m_names.remarks(m_remarkFields.size());
    // Rows whose text differs are collected and handed over in one call. With stored remarks "A"
    // and "B" and the second field edited to "C", the map holds just row 1 with "C".
    QMap<int, QString> changed;
    for (int row = 0; row < m_remarkFields.size(); ++row) {
        if (m_remarkFields.at(row)->text() != stored.at(row))
            changed.insert(row, m_remarkFields.at(row)->text());
    }
    m_names.setRemarks(changed);
    // An empty table has no row to choose.
    if (m_remarkFields.isEmpty())
        return;
    // The remark is read after setRemarks, so the signal carries the text just saved. It is
    // emitted even when no remark changed, since the chosen row may have.
    emit updateSelectIndex(m_selectedRow, remark(SensorNameConfig::rowGroup(m_selectedRow)));
}

// Puts back the remark texts and nothing else: the checked box and m_selectedRow stay as the user
// left them, and updateSelectIndex is not emitted. The title bar's close button ends here too.
void DispAllSensorInfo::cancelBtnSlot()
{
    hide();
    const QStringList stored = m_names.remarks(m_remarkFields.size());
    for (int row = 0; row < m_remarkFields.size(); ++row) {
        if (m_remarkFields.at(row)->text() != stored.at(row))
            m_remarkFields.at(row)->setText(stored.at(row));
    }
}

void DispAllSensorInfo::refreshValues()
{
    // One snapshot a pass: each value comes with its own unit.
    const QVector<SensorReading> readings = sensorReadingList.snapshot();
    // The row count was fixed when the table was built, so the shorter of the two lengths keeps
    // both lookups in range if a snapshot differs.
    const int rows = qMin(m_table->rowCount(), readings.size());
    for (int row = 0; row < rows; ++row) {
        const SensorReading& reading = readings.at(row);
        m_table->item(row, kValueColumn)->setText(valueText(reading.value, reading.unit));
    }
}

// Covers the headers, the title and the two buttons. The check box labels, which came from the
// readings, and the user's remarks stay as they are.
void DispAllSensorInfo::retranslateUi()
{
    m_table->setHorizontalHeaderLabels(headerTexts(kClassContext));
    m_title->setText(QCoreApplication::translate(kLanguageContext, "Parameter Setting"));
    m_cancel->setText(QCoreApplication::translate(kLanguageContext, "Cancel"));
    m_save->setText(QCoreApplication::translate(kLanguageContext, "Save"));
}

void DispAllSensorInfo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Hidden (all but the moments the user works in it) the values would go nowhere: the
// window follows the sensor passes only while it shows, and takes the latest values as it
// shows. Each connection costs the GUI thread a wake-up a second.
void DispAllSensorInfo::showEvent(QShowEvent* event)
{
    refreshValues();
    // Show events can come again without a hide event that cleared the handle; a second connection
    // would refresh the table twice a pass.
    if (m_sensors && !m_sensorPasses)
        m_sensorPasses =
            connect(m_sensors, &DispSensorManager::updateDisplayData, this, &DispAllSensorInfo::refreshValues);
    QWidget::showEvent(event);
}

void DispAllSensorInfo::hideEvent(QHideEvent* event)
{
    // By the connection: the sensor manager may be gone when a window is hidden on its way out.
    disconnect(m_sensorPasses);
    // An empty handle tests false, which lets the next showEvent connect again.
    m_sensorPasses = QMetaObject::Connection();
    QWidget::hideEvent(event);
}

void DispAllSensorInfo::mousePressEvent(QMouseEvent* event)
{
    // A press the drag does not take goes on to QWidget; one it takes ends here.
    if (!m_drag.press(this, event))
        QWidget::mousePressEvent(event);
}

void DispAllSensorInfo::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag.move(this, event))
        QWidget::mouseMoveEvent(event);
}

void DispAllSensorInfo::mouseReleaseEvent(QMouseEvent* event)
{
    // Unlike a press or a move, the release goes to QWidget whether or not a drag was under way.
    m_drag.release();
    QWidget::mouseReleaseEvent(event);
}
