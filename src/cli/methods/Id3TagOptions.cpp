#include "methods/Id3TagOptions.h"

#include "engine/MissingData.h"
#include "methods/SharedOptions.h"

namespace corvane::cli {

namespace {

const MethodOption mask{"mask", "TEXT",
                        "ID3 mask, such as \"<ID3V1!Artist> - <ID3V1!Title>.mp3\"; <ID3!Title> "
                        "takes the ID3V2 field, else the ID3V1 one."};

const MethodOption *const kOptions[] = {&mask, &missingOption};

Status fill(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    p.selectedTab = MethodTab::ID3Tag;
    values.take(mask, p.id3Mask.txtMaskPreview);
    return takeMissing(values, id3MissingChoices(), p.id3Mask.cmbId3Missing);
}

} // namespace

const MethodOptionBlock id3MaskOptions{"id3-mask", kOptions, fill};

} // namespace corvane::cli
