#pragma once

#include "tags/TagFieldUpdate.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class dlgFromNames;
}

namespace corvane {

class FileGrid;

// From File Names: a mask read backwards over the checked MP3 rows' names, with the mask
// editor's field buttons, and a table of what each name gives before anything is written. A
// name that does not match is shown as such; Set Tag writes the rest.
class dlgFromNames final : public QDialog
{
    Q_OBJECT

public:
    dlgFromNames(const FileGrid &grid, QWidget *parent = nullptr);
    ~dlgFromNames() override;

    QString mask() const;
    TagTarget target() const;
    // The fields of each grid row (row r at r - 1): nothing for rows left alone.
    const std::vector<std::optional<TagFieldUpdate>> &rowFields() const { return m_rowFields; }
    QStringList fieldNames() const { return m_fieldNames; }

private:
    void insertField(const QString &field);
    void updatePreview();

    std::unique_ptr<Ui::dlgFromNames> m_ui;
    const FileGrid &m_grid;
    std::vector<std::optional<TagFieldUpdate>> m_rowFields;
    QStringList m_fieldNames;
};

} // namespace corvane
