#pragma once

#include <QLabel>

// A label that goes on to further lines where its text is too long for its width, and
// breaks a line only where the language allows: at spaces, and in Japanese only between
// words. Qt breaks Japanese between any two characters, so a label such as
// "グラデーション色：" could end a line inside its first word; this label keeps a run of
// katakana, a run of kanji with the hiragana after it, and a run of hiragana together,
// and leaves a break between such words. Texts without kana (Chinese among them) wrap as
// Qt wraps them.
//
// Plain text only. GUI thread.
class WrappingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappingLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The text as it is laid out: text with a word joiner (U+2060) wherever a Japanese
    // line must not break.
    static QString layoutText(const QString& text);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The room left for the text inside the label's frame and margins.
    QMargins textMargins() const;
};
