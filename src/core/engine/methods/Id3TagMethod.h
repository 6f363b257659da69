#pragma once

#include "engine/MethodUnit.h"

#include <QString>

namespace corvane {

// The ID3 Tag tab's mask (Id3MaskMethod); the tag editor beside it is not a rename method.
struct Id3MaskParameters
{
    QString txtMaskPreview;
};

extern const MethodUnit id3TagMethod;

} // namespace corvane
