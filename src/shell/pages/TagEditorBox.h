#pragma once

#include "tags/TagEditorChanges.h"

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
    // Shows one tag's values; a value without a genre entry leaves the picker as it is, unless
    // the tag names a genre of its own, which the picker then shows.
    void showValues(const TagFieldValues &values);
    // Whether the ID3V2 option is chosen rather than ID3V1.
    bool v2Chosen() const;
    // No genre chosen: Set Tag then says so.
    void clearGenreChoice();
    // The label of each field in the set is shown in bold, the others in the normal font.
    void markFields(TagEditorFieldSet fields);
    QPushButton *fromNamesButton() const;

    QPushButton *setTagButton() const;

Q_SIGNALS:
    // The user clicked one of the two version options.
    void versionClicked();
    // The user changed a field (the box's own filling does not count). Choosing the genre
    // entry already shown counts too: the empty entry, chosen on purpose, removes the genre.
    void fieldEdited(TagEditorField field);

private:
    void edited(TagEditorField field);
    void fillGenres();
    void showOwnGenreName(const QString &name);
    void dropOwnGenreName();

    std::unique_ptr<Ui::TagEditorBox> m_ui;
    bool m_filling = false;
    int m_tableEntries = 0;
};

} // namespace corvane
