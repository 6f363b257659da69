#pragma once

#include "common/Result.h"
#include "common/Status.h"
#include "engine/MethodParameters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvane {

// A recipe: a batch of steps saved under a name and used again. The file is the program's INI
// form: "[Recipe]" with "Name", "Version=1" and the batch's own fields ("NumberRepeats"), then
// one "[Step N]" per step with "Method" (the method's key) and the method's fields, each under
// the key its description gives it. A value with outer spaces, a quote, a control character or
// a byte that is not UTF-8 is written between quotes with backslash escapes.

// The file's text for a batch (its steps, or the selected tab alone as one step).
QByteArray recipeBytes(const QString &name, const MethodParameters &batch);

// The batch a recipe file holds, its steps over the defaults of a fresh window. A file that
// cannot be read (an unknown method, an unknown key, a value its field refuses, a newer
// version) is refused with a message naming the file, the step and the key; nothing of it is
// taken.
Result<MethodParameters> parseRecipe(const QString &file, const QByteArray &bytes,
                                     const MethodParameters &defaults);
Result<MethodParameters> loadRecipe(const QString &path, const MethodParameters &defaults);
// Writes the file atomically, its folder made when missing.
Status saveRecipe(const QString &path, const QString &name, const MethodParameters &batch);

// Where saved recipes are kept: $XDG_CONFIG_HOME/corvane/recipes/ (~/.config/corvane/recipes/).
QString recipeFolder();
QString recipeSuffix(); // ".corvane-recipe"
// The open and save dialogs' filter: "Recipes (*.corvane-recipe)".
QString recipeFileFilter();
// The name a recipe saved in a file goes by: the file's name without the suffix.
QString recipeNameOfFile(const QString &path);
// The saved recipes' names, sorted.
QStringList savedRecipeNames();
// A recipe's name as the user may give it: not empty, no "/", no control character, not "."
// or "..". A failure says why not.
Status checkRecipeName(const QString &name);
// The file a NAME|FILE argument means: a path (it holds "/" or ends with the suffix) as given,
// otherwise the saved recipe of that name.
QString recipePath(const QString &nameOrFile);

} // namespace corvane
