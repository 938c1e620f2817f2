/*
 * Joins a problem's parts into one line; a line of 0 and an unset cell add nothing to it.
 */
#include "tools/levels/LevelProblem.h"

namespace Levels
{

std::string LevelProblem::ToString() const
{
    std::string text = file;
    if (line > 0)
        text += ":" + std::to_string(line);
    text += ": ";
    if (cell)
        text += "cell (" + std::to_string(cell->x) + "," + std::to_string(cell->y) + "): ";
    return text + message;
}

} // namespace Levels
