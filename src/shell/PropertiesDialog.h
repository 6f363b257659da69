#pragma once

#include <QDialog>

namespace corvane {

// A plain properties window for one file or folder, shown when no file manager answers.
class PropertiesDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDialog(const QString &path, QWidget *parent = nullptr);
};

} // namespace corvane
