#pragma once

#include "pages/MethodPage.h"

#include <vector>

namespace corvane {

struct MethodField;

// The page of a method whose fields need no more than a plain form: a row per field, made from
// the method's description (a labelled line for a text or number, a check box for a flag, a
// drop-down list for a choice) in the order of its fields, which is also the tab order.
class FieldFormPage final : public MethodPage
{
    Q_OBJECT

public:
    explicit FieldFormPage(MethodTab tab, QWidget *parent = nullptr);

    void read(MethodParameters &parameters) const override;
    void fill(const MethodParameters &parameters) override;

private:
    struct Row
    {
        const MethodField *field;
        QWidget *control;
    };
    std::vector<Row> m_rows;
};

} // namespace corvane
