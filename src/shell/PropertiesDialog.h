#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class PropertiesDialog;
}

namespace corvane {

// A plain properties window for one file or folder, shown when no file manager answers.
class PropertiesDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDialog(const QString &path, QWidget *parent = nullptr);
    ~PropertiesDialog() override;

private:
    std::unique_ptr<Ui::PropertiesDialog> m_ui;
};

} // namespace corvane
