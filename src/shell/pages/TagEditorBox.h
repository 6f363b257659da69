#pragma once

#include <QGroupBox>

#include <memory>

class QPushButton;

namespace Ui {
class TagEditorBox;
}

namespace corvane {

struct TagEditorFields;
struct TagFieldValues;

// The tag editor beside the ID3 mask: the tag version, the fields Set Tag writes, the genre
// picker and the Set Tag button.
class TagEditorBox final : public QGroupBox
{
    Q_OBJECT

public:
    explicit TagEditorBox(QWidget *parent = nullptr);
    ~TagEditorBox() override;

    // What the fields hold, as Set Tag writes it.
    void read(TagEditorFields &fields) const;
    // Shows one tag's values; a value without a genre entry leaves the picker as it is.
    void showValues(const TagFieldValues &values);
    // Whether the ID3V2 option is chosen rather than ID3V1.
    bool v2Chosen() const;
    // No genre chosen: Set Tag then says so.
    void clearGenreChoice();

    QPushButton *setTagButton() const;

Q_SIGNALS:
    // The user clicked one of the two version options.
    void versionClicked();

private:
    void fillGenres();

    std::unique_ptr<Ui::TagEditorBox> m_ui;
};

} // namespace corvane
