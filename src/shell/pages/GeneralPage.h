#pragma once

#include "pages/MethodPage.h"

#include <memory>

namespace Ui {
class GeneralPage;
}

namespace corvane {

// The General tab.
class GeneralPage final : public MethodPage
{
    Q_OBJECT

public:
    explicit GeneralPage(QWidget *parent = nullptr);
    ~GeneralPage() override;

    void read(MethodParameters &parameters) const override;
    void fill(const MethodParameters &parameters) override;

private:
    void addChangeExtensionToggled(bool checked);
    void removeExtensionToggled(bool checked);

    std::unique_ptr<Ui::GeneralPage> m_ui;
};

} // namespace corvane
