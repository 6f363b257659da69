#pragma once

#include <QString>

namespace corvane {

// The ID3 Tag tab's mask (Id3MaskMethod); the tag editor beside it is not a rename method.
struct Id3MaskParameters
{
    QString txtMaskPreview;
    // What a file gets whose tags give the mask nothing (or a name of separators alone): one
    // of id3MissingChoices().
    QString cmbId3Missing;
};

} // namespace corvane
