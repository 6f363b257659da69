#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

class Id3MaskNames;

// readAlready: names a front end has read in slices before the run; used when they cover the
// grid's checked MP3 rows under this mask, otherwise the files are read here. A file whose tags
// give the mask no value, or a name of separators alone, is left unchanged or stops the run, as
// missing says (one of id3MissingChoices()).
Status GenerateId3MaskNames(MethodContext &context, const QString &mask,
                            const Id3MaskNames *readAlready = nullptr,
                            const QString &missing = QStringLiteral("Leave unchanged"));

} // namespace corvane
