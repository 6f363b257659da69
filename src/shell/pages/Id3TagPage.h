#pragma once

#include "pages/MethodPage.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace Ui {
class Id3TagPage;
}

namespace corvane {

class TagEditorBox;

// The ID3 Tag tab: the ID3 mask, and the tag editor beside it.
class Id3TagPage final : public MethodPage
{
    Q_OBJECT

public:
    explicit Id3TagPage(QWidget *parent = nullptr);
    ~Id3TagPage() override;

    // The mask and the tag editor's fields.
    void read(MethodParameters &parameters) const override;
    // The mask; the tag editor follows the grid instead.
    void fill(const MethodParameters &parameters) override;

    // The mask field, which the mask editor fills.
    QPlainTextEdit *maskField() const;
    QPushButton *maskEditorButton() const;
    TagEditorBox &tagEditor() const;

private:
    std::unique_ptr<Ui::Id3TagPage> m_ui;
};

} // namespace corvane
