#pragma once

#include "pages/MethodPage.h"

#include <memory>

namespace Ui {
class ReplaceRemovePage;
}

namespace corvane {

// The Replace/Remove tab.
class ReplaceRemovePage final : public MethodPage
{
    Q_OBJECT

public:
    explicit ReplaceRemovePage(QWidget *parent = nullptr);
    ~ReplaceRemovePage() override;

    void read(MethodParameters &parameters) const override;
    void fill(const MethodParameters &parameters) override;

private:
    void replaceChosen(bool replace);
    void allOccuranceToggled(bool checked);
    void regularExpressionToggled(bool checked);

    std::unique_ptr<Ui::ReplaceRemovePage> m_ui;
};

} // namespace corvane
