#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

class Id3MaskNames;

// readAlready: names a front end has read in slices before the run; used when they cover the
// grid's checked MP3 rows under this mask, otherwise the files are read here.
bool GenerateId3MaskNames(MethodContext &context, const QString &mask,
                          const Id3MaskNames *readAlready = nullptr);

} // namespace corvane
