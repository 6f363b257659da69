#pragma once

#include "pages/MethodPage.h"

#include <memory>

namespace Ui {
class DatePage;
}

namespace corvane {

// The Date tab.
class DatePage final : public MethodPage
{
    Q_OBJECT

public:
    explicit DatePage(QWidget *parent = nullptr);
    ~DatePage() override;

    void read(MethodParameters &parameters) const override;
    void fill(const MethodParameters &parameters) override;

private:
    void periodChanged();
    void dateOfChanged();

    std::unique_ptr<Ui::DatePage> m_ui;
};

} // namespace corvane
