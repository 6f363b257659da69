#pragma once

#include "pages/MethodPage.h"

#include <memory>

namespace Ui {
class InsertDeletePage;
}

namespace corvane {

// The Insert/Delete tab.
class InsertDeletePage final : public MethodPage
{
    Q_OBJECT

public:
    explicit InsertDeletePage(QWidget *parent = nullptr);
    ~InsertDeletePage() override;

    void read(MethodParameters &parameters) const override;
    void fill(const MethodParameters &parameters) override;

private:
    void chosen(bool del);

    std::unique_ptr<Ui::InsertDeletePage> m_ui;
};

} // namespace corvane
