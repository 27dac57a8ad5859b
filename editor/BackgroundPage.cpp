/*
 * Builds the background panel's widgets and returns pointers to those the panel works with; it
 * connects no signals. The type list sits above a tab widget with a hidden tab bar, which serves
 * as a stack with one page per type. List entries and tabs both follow the order of the type
 * values, so an index in either one is the type itself. Each fixed text is set through translate
 * and also registered in texts, so that it can be set again when the language changes.
 */
#include "BackgroundPage.h"

#include "DispColorSelectButton.h"
#include "ListPopupWidth.h"
#include "TranslatedTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexed by type value: the order must stay that of BackgroundItemAndTypes::Type, and the loop
// that fills the list counts on four texts.
const char* const kTypeTexts[] = {"Color", "Picture", "Video", "Screen Capture"};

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

// The least room between the "Path:" label's text and its field.
constexpr int kLabelToField = 10;

// The type pages' rows stand under the type row's label, without the layout's own margins
// on their sides, which made the video row wider than the property tabs in some
// languages.
const QMargins kTypePageMargins(0, 0, 0, 0);

// Makes one row of label, read-only field and button, and hands the last two back through field
// and select. The label's right margin makes up what spacing lacks to 10 pixels: a spacing of 1
// gives a margin of 9, a spacing of 10 gives none. The page has no parent until it is added as a
// tab.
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

BackgroundPage BackgroundPage::build(const std::function<QString(const char*)>& translate, TranslatedTexts& texts,
                                     const QColor& colour)
{
    // The page is made without a parent, so the caller must place it in one or delete it; the
    // widgets below it are freed with it.
    auto* page = new QWidget();
    page->setStyleSheet(QString::fromLatin1(kPageStyle));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(15, 5, 0, 0);
    column->setSpacing(10);
    BackgroundPage built;

    auto* title = new QLabel(translate("Background Edit"));
    texts.add(title, "Background Edit");
    column->addWidget(title);

    auto* typeRow = new QHBoxLayout();
    typeRow->setSpacing(10);
    auto* typeLabel = new QLabel(translate("Type:"));
    texts.add(typeLabel, "Type:");
    built.typeList = new QComboBox();
    built.typeList->setFixedSize(150, 28);
    built.typeList->setView(new QListView());
    ListPopupWidth::follow(built.typeList);
    for (int type = 0; type < 4; ++type) {
        built.typeList->addItem(translate(kTypeTexts[type]));
        // List entries are not widgets, so each is registered with a function that sets its text
        // by index. It captures the list's plain pointer and not built, which is a local. Entries
        // must keep their positions, or a language change would write texts to the wrong types.
        texts.add(
            built.typeList, [list = built.typeList.data(), type](const QString& text) { list->setItemText(type, text); },
            kTypeTexts[type]);
    }
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(built.typeList);
    typeRow->addStretch();
    column->addLayout(typeRow);

    built.typePages = new QTabWidget();
    // The fixed height keeps the panel's size the same whichever page is shown.
    built.typePages->setFixedHeight(40);
    built.typePages->tabBar()->hide();

    auto* colourPage = new QWidget();
    auto* colourRow = new QHBoxLayout(colourPage);
    colourRow->setSpacing(10);
    colourRow->setContentsMargins(kTypePageMargins);
    auto* colourLabel = new QLabel(translate("Color:"));
    texts.add(colourLabel, "Color:");
    built.colourButton = new DispColorSelectButton(QStringLiteral(":/images/textpointer.png"), Qt::black);
    // The colour is set before the caller can connect to the button, so filling it in does not
    // look like a choice by the user.
    built.colourButton->setColor(colour);
    built.colourButton->setStyleSheet(QStringLiteral("background-color: white; border-radius: 5px;"));
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(built.colourButton);
    colourRow->addStretch();

    // pathPage writes through plain pointers, so locals take the widgets before they are stored in
    // built.
    QLineEdit* pictureField = nullptr;
    QToolButton* pictureSelect = nullptr;
    QWidget* picturePage = pathPage(&pictureField, &pictureSelect, 1, texts, translate);
    QLineEdit* videoField = nullptr;
    QToolButton* videoSelect = nullptr;
    QWidget* videoPage = pathPage(&videoField, &videoSelect, 10, texts, translate);
    built.pictureField = pictureField;
    built.pictureSelect = pictureSelect;
    built.videoField = videoField;
    built.videoSelect = videoSelect;

    // The order of these calls sets each page's index: colour 0, picture 1, video 2.
    built.typePages->addTab(colourPage, QString());
    built.typePages->addTab(picturePage, QString());
    built.typePages->addTab(videoPage, QString());
    // The screen capture has nothing to set, but its empty page keeps index 3 valid.
    built.typePages->addTab(new QWidget(), QString());
    column->addWidget(built.typePages);
    // Takes up the spare height, so the rows stay together at the top.
    column->addStretch();
    built.page = page;
    return built;
}
