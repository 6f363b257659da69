#include "execution/ItemIdentity.h"

#include "common/NameBytes.h"

#include <sys/stat.h>

namespace corvane {

ItemIdentity identityOf(const QString &path)
{
    struct stat status;
    if (::lstat(nameToBytes(path).constData(), &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

} // namespace corvane
