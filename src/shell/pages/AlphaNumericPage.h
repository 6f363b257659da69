#pragma once

#include "pages/MethodPage.h"

#include <memory>

class QPushButton;

namespace Ui {
class AlphaNumericPage;
}

namespace corvane {

struct ProgramSettings;

// The AlphaNumeric tab: a numeric or alphabetic sequence.
class AlphaNumericPage final : public MethodPage
{
    Q_OBJECT

public:
    explicit AlphaNumericPage(const ProgramSettings &settings, QWidget *parent = nullptr);
    ~AlphaNumericPage() override;

    void read(MethodParameters &parameters) const override;
    void fill(const MethodParameters &parameters) override;
    void applyCorrections(const MethodParameters &corrected) override;

    // "Settings...", which opens the numbering settings.
    QPushButton *settingsButton() const;

private:
    void kindChosen(bool alphabetic);
    void showKind(bool alphabetic);
    void paddingChanged();

    std::unique_ptr<Ui::AlphaNumericPage> m_ui;
    const ProgramSettings &m_settings;
};

} // namespace corvane
