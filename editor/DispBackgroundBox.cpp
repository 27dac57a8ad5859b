// DispBackgroundBox, part one: construction, the header button, the property page with
// its type pages, the screenshot confirmation window, the panel's texts, and the
// accessors tests read. The item and its media are in DispBackgroundBoxMedia.cpp, the
// canvases and the theme section in DispBackgroundBoxSection.cpp.
#include "DispBackgroundBox.h"

#include "DispClippingWidget.h"
#include "DispColorSelectButton.h"
#include "DispScene.h"
#include "ListPopupWidth.h"
#include "ScreenshotWindowFactory.h"
#include "ThemeMessageDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kTypeTexts[] = {"Color", "Picture", "Video", "Screen Capture"};

const char* const kConfirmText = "Screenshot completed. Do you want to save it?";

constexpr int kConfirmWidth = 400;
constexpr int kConfirmHeight = 200;

const char* const kHeaderButtonStyle =
    "QPushButton{border-image: url(:/images/home/bg_picture.png); color: white; font-size: 11px;"
    " padding-top: 20px; text-align: center;}"
    "QPushButton:pressed, QPushButton:checked{border-image: url(:/images/home/bg_picture_pressed.png);"
    " color: #b49653;}";

const char* const kPageStyle =
    "QComboBox{background-color: #030303; color: white; font-size: 14px; border: 1px solid gray;}"
    "QComboBox::drop-down{border: none; background: transparent;}"
    "QComboBox::down-arrow{image: url(:/images/others/down_arrow.png); width: 15px; height: 24px;"
    " background: transparent;}"
    "QComboBox QAbstractItemView{background-color: black; color: white;}"
    "QToolButton{color: white; font-size: 14px; background-color: #808080; border: 1px solid gray;}"
    "QLineEdit{color: white; font-size: 12px; background-color: #030303; border: 1px solid gray;}"
    "QLabel{font-size: 12px;}"
    "QTabWidget::pane{border: none; background: transparent;}"
    "QTabBar::tab{background: transparent;}";

const char* const kConfirmStyle =
    "QWidget{background-color: #282828; font-size: 16px; font-family: Arial;}"
    "QLabel{color: white; border: none; font-size: 16px; font-family: Arial;}"
    "QToolButton{color: white; font-size: 14px; background-color: #808080; border: 1px solid gray;}";

// The least room between the "Path:" label's text and its field.
constexpr int kLabelToField = 10;

// The type pages' rows stand under the type row's label, without the layout's own margins
// on their sides, which made the video row wider than the property tabs in some
// languages.
const QMargins kTypePageMargins(0, 0, 0, 0);

QWidget* pathPage(QLineEdit** field, QToolButton** select, int spacing, TranslatedTexts& texts,
                  const std::function<QString(const char*)>& translate)
{
    auto* page = new QWidget();
    auto* row = new QHBoxLayout(page);
    row->setSpacing(spacing);
    row->setContentsMargins(kTypePageMargins);
    auto* label = new QLabel(translate("Path:"));
    texts.add(label, "Path:");
    // The picture page's row is drawn with 1 pixel between its widgets: the label keeps
    // the room the video page's 10 give it, so its text never touches the field.
    label->setContentsMargins(0, 0, std::max(0, kLabelToField - spacing), 0);
    *field = new QLineEdit();
    (*field)->setReadOnly(true);
    (*field)->setFixedSize(150, 28);
    *select = new QToolButton();
    (*select)->setText(translate("Select"));
    (*select)->setFixedSize(60, 28);
    texts.add(*select, "Select");
    row->addWidget(label);
    row->addWidget(*field);
    row->addWidget(*select);
    row->addStretch();
    return page;
}

} // namespace

DispBackgroundBox::DispBackgroundBox(DispScene* scene, DispClippingWidget* clippingDialog, QWidget* parent)
    : DispEditorPanel(*EditorPanelTraits::find(EditorPanelKind::Background), scene, parent)
    , m_clippingDialog(clippingDialog)
    , m_ownDialogs(std::make_unique<ThemeMessageDialogs>())
    , m_dialogs(m_ownDialogs.get())
    , m_screenshots(ScreenshotWindowFactory::makeDefault())
    , m_lastFolder(QDir::currentPath())
{
    buildHeader();
    buildPage();
    rememberScene(scene);
    ensureBackgroundItem();
    createConfirmDialog();
    connect(m_headerButton, &QPushButton::clicked, this, &DispBackgroundBox::onHeaderClicked);
    connectClippingDialog();
}

DispBackgroundBox::~DispBackgroundBox()
{
    if (m_captureWindow)
        delete m_captureWindow.data();
    if (!m_pageHandedOver)
        delete m_page.data();
}

void DispBackgroundBox::setDialogs(ThemeDialogs* dialogs)
{
    m_dialogs = dialogs ? dialogs : m_ownDialogs.get();
}

void DispBackgroundBox::setScreenshotWindowFactory(std::unique_ptr<ScreenshotWindowFactory> factory)
{
    if (factory)
        m_screenshots = std::move(factory);
}

// ---------------------------------------------------------------- building

void DispBackgroundBox::buildHeader()
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(25);
    column->setContentsMargins(15, 10, 0, 0);
    m_title = new QLabel(classText(traits().headerTitle), this);
    m_title->setAlignment(Qt::AlignLeft);
    m_title->setStyleSheet(QStringLiteral("background-color: transparent;"));
    m_texts.add(m_title, traits().headerTitle);
    m_headerButton = new QPushButton(QString::fromLatin1(traits().itemCaption), this);
    m_headerButton->setFixedSize(48, 48);
    m_headerButton->setStyleSheet(QString::fromLatin1(kHeaderButtonStyle));
    column->addWidget(m_title);
    column->addWidget(m_headerButton);
    column->addStretch();
}

void DispBackgroundBox::buildPage()
{
    auto* page = new QWidget();
    page->setStyleSheet(QString::fromLatin1(kPageStyle));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(15, 5, 0, 0);
    column->setSpacing(10);
    const auto translate = [this](const char* text) { return classText(text); };

    auto* title = new QLabel(classText("Background Edit"));
    m_texts.add(title, "Background Edit");
    column->addWidget(title);

    auto* typeRow = new QHBoxLayout();
    typeRow->setSpacing(10);
    auto* typeLabel = new QLabel(classText("Type:"));
    m_texts.add(typeLabel, "Type:");
    m_typeList = new QComboBox();
    m_typeList->setFixedSize(150, 28);
    m_typeList->setView(new QListView());
    ListPopupWidth::follow(m_typeList);
    for (int type = 0; type < 4; ++type) {
        m_typeList->addItem(classText(kTypeTexts[type]));
        m_texts.add(m_typeList, [list = m_typeList.data(), type](const QString& text) { list->setItemText(type, text); },
                    kTypeTexts[type]);
    }
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(m_typeList);
    typeRow->addStretch();
    column->addLayout(typeRow);

    m_typePages = new QTabWidget();
    m_typePages->setFixedHeight(40);
    m_typePages->tabBar()->hide();

    auto* colourPage = new QWidget();
    auto* colourRow = new QHBoxLayout(colourPage);
    colourRow->setSpacing(10);
    colourRow->setContentsMargins(kTypePageMargins);
    auto* colourLabel = new QLabel(classText("Color:"));
    m_texts.add(colourLabel, "Color:");
    m_colourButton = new DispColorSelectButton(QStringLiteral(":/images/textpointer.png"), Qt::black);
    m_colourButton->setColor(m_colour);
    m_colourButton->setStyleSheet(QStringLiteral("background-color: white; border-radius: 5px;"));
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_colourButton);
    colourRow->addStretch();

    QLineEdit* pictureField = nullptr;
    QToolButton* pictureSelect = nullptr;
    QWidget* picturePage = pathPage(&pictureField, &pictureSelect, 1, m_texts, translate);
    QLineEdit* videoField = nullptr;
    QToolButton* videoSelect = nullptr;
    QWidget* videoPage = pathPage(&videoField, &videoSelect, 10, m_texts, translate);
    m_pictureField = pictureField;
    m_pictureSelect = pictureSelect;
    m_videoField = videoField;
    m_videoSelect = videoSelect;

    m_typePages->addTab(colourPage, QString());
    m_typePages->addTab(picturePage, QString());
    m_typePages->addTab(videoPage, QString());
    m_typePages->addTab(new QWidget(), QString());
    column->addWidget(m_typePages);
    column->addStretch();
    m_page = page;

    connect(m_typeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DispBackgroundBox::changeBackgroundType);
    connect(m_colourButton, &DispColorSelectButton::colorChanged, this, &DispBackgroundBox::onColourChosen);
    connect(m_pictureSelect, &QToolButton::clicked, this, &DispBackgroundBox::selectFile);
    connect(m_videoSelect, &QToolButton::clicked, this, &DispBackgroundBox::selectFile);
}

void DispBackgroundBox::createConfirmDialog()
{
    m_confirm = std::make_unique<QWidget>();
    QWidget* window = m_confirm.get();
    window->setWindowFlags(window->windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    window->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    window->resize(kConfirmWidth, kConfirmHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window->move((area.width() - kConfirmWidth) / 2, (area.height() - kConfirmHeight) / 2);
    }
    window->setStyleSheet(QString::fromLatin1(kConfirmStyle));
    auto* message = new QLabel(classText(kConfirmText), window);
    // Wrapped within the window's margins: one line of it is wider than the window in
    // fonts other than Arial, and in some languages.
    message->setGeometry(30, 25, kConfirmWidth - 60, 90);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    m_texts.add(message, kConfirmText);
    m_yes = new QToolButton(window);
    m_yes->setText(classText("Yes"));
    m_yes->setGeometry(130, 130, 60, 28);
    m_texts.add(m_yes, "Yes");
    m_no = new QToolButton(window);
    m_no->setText(classText("No"));
    m_no->setGeometry(210, 130, 60, 28);
    m_texts.add(m_no, "No");
    window->hide();

    connect(m_yes, &QToolButton::clicked, this, &DispBackgroundBox::saveScreenshot);
    connect(m_no, &QToolButton::clicked, this, [this] {
        m_confirm->hide();
        showAppliedType(m_appliedType);
    });
}

QWidget* DispBackgroundBox::createEditWidget()
{
    m_pageHandedOver = true;
    return m_page.data();
}

void DispBackgroundBox::retranslateUi()
{
    m_texts.retranslate(traits().languageContext);
}

// ---------------------------------------------------------------- read by tests

int DispBackgroundBox::listType() const { return m_listType; }
int DispBackgroundBox::appliedType() const { return m_appliedType; }
QColor DispBackgroundBox::colour() const { return m_colour; }
QString DispBackgroundBox::picturePath() const { return m_picturePath; }
QString DispBackgroundBox::videoPath() const { return m_videoPath; }
QString DispBackgroundBox::lastFolder() const { return m_lastFolder; }
DispBackgroundBox::ClipRequest DispBackgroundBox::pendingClip() const { return m_pendingClip; }
QPushButton* DispBackgroundBox::headerButton() const { return m_headerButton; }
QComboBox* DispBackgroundBox::typeList() const { return m_typeList; }
QTabWidget* DispBackgroundBox::typePages() const { return m_typePages; }
DispColorSelectButton* DispBackgroundBox::colourButton() const { return m_colourButton; }
QLineEdit* DispBackgroundBox::pictureField() const { return m_pictureField; }
QLineEdit* DispBackgroundBox::videoField() const { return m_videoField; }
QToolButton* DispBackgroundBox::pictureSelectButton() const { return m_pictureSelect; }
QToolButton* DispBackgroundBox::videoSelectButton() const { return m_videoSelect; }
QWidget* DispBackgroundBox::confirmWindow() const { return m_confirm.get(); }
QToolButton* DispBackgroundBox::confirmYesButton() const { return m_yes; }
QToolButton* DispBackgroundBox::confirmNoButton() const { return m_no; }
QLabel* DispBackgroundBox::headerTitle() const { return m_title; }
