#include "common/SystemError.h"

#include <cstring>
#include <locale.h>

namespace corvane {

QString systemErrorText(int error)
{
    // The application sets the process's locale from the environment; the descriptions are
    // taken from the "C" locale instead, which every system has.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (english == locale_t(nullptr))
        return QString::fromLocal8Bit(std::strerror(error));
    return QString::fromLocal8Bit(::strerror_l(error, english));
}

} // namespace corvane
