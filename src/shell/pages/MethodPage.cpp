#include "pages/MethodPage.h"

namespace corvane {

void MethodPage::applyCorrections(const MethodParameters &) {}

} // namespace corvane
