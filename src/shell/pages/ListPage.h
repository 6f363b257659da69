#pragma once

#include "pages/MethodPage.h"

#include <memory>

class QPushButton;

namespace Ui {
class ListPage;
}

namespace corvane {

// The List tab: the new names, one per line for the ticked rows in grid order.
class ListPage final : public MethodPage
{
    Q_OBJECT

public:
    explicit ListPage(QWidget *parent = nullptr);
    ~ListPage() override;

    void read(MethodParameters &parameters) const override;
    void fill(const MethodParameters &parameters) override;

    // "Load...": the window asks for the file and puts its names into the box.
    QPushButton *loadButton() const;
    void setNames(const QString &names);

private:
    std::unique_ptr<Ui::ListPage> m_ui;
};

} // namespace corvane
