#pragma once

#include "pages/MethodPage.h"

#include <memory>

namespace Ui {
class PrefixSuffixPage;
}

namespace corvane {

// The Prefix/Suffix tab.
class PrefixSuffixPage final : public MethodPage
{
    Q_OBJECT

public:
    explicit PrefixSuffixPage(QWidget *parent = nullptr);
    ~PrefixSuffixPage() override;

    void read(MethodParameters &parameters) const override;
    void fill(const MethodParameters &parameters) override;

private:
    std::unique_ptr<Ui::PrefixSuffixPage> m_ui;
};

} // namespace corvane
