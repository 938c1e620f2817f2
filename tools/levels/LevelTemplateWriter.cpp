/*
 * Replays a level source as calls on a LevelTemplateBuilder, which alone knows the document's
 * format. Cells go first, each piece followed by its lock, then boxes shifted into board space,
 * then the frame and an optional move limit. The ball's document depends on no level.
 */
#include "tools/levels/LevelTemplateWriter.h"

namespace Levels
{

LevelTemplateBuilder LevelTemplateWriter::Builder(const LevelSource& source, bool pictures)
{
    const int size = source.Size();
    LevelTemplateBuilder builder(size, pictures);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
        {
            // Absent and Empty cells need no call, because the builder starts with an empty board;
            // a lock on such a cell is skipped with it.
            const LevelCell* cell = source.Cell(column, row);
            if (!cell || cell->type == TileTypes::Empty)
                continue;
            switch (cell->type)
            {
            case TileTypes::Start:
                builder.Start(column, row, cell->degrees);
                break;
            case TileTypes::End:
                builder.Goal(column, row, cell->degrees);
                break;
            case TileTypes::Teleporter:
                // The portal is placed at 0 degrees and the cell turned afterwards, so the angle
                // belongs to the whole tile.
                builder.Portal(column, row, cell->portalIndex, 0).Turn(column, row, cell->degrees);
                break;
            case TileTypes::Magnet:
                builder.Magnet(column, row, cell->power.value_or(MAGNET_POWER), cell->degrees);
                break;
            case TileTypes::Vent:
                builder.Fan(column, row, cell->power.value_or(FAN_POWER), cell->degrees);
                break;
            case TileTypes::Bomb:
                builder.Bomb(column, row, cell->power.value_or(BOMB_FORCE));
                break;
            default:
                builder.Tile(column, row, cell->type, cell->degrees);
            }
            if (cell->locked)
                builder.Lock(column, row);
        }
    for (const LevelBox& blocker : source.blockers)
        builder.Blocker(BoardPoint(size, blocker.centre), blocker.size);
    for (const LevelBox& crate : source.crates)
        builder.Loose(BoardPoint(size, crate.centre), crate.size);
    builder.Frame();
    if (source.limit)
        builder.RequiredMoves(*source.limit);
    return builder;
}

Engine::Json LevelTemplateWriter::Template(const LevelSource& source, bool pictures)
{
    return Builder(source, pictures).Build();
}

Engine::Json LevelTemplateWriter::BallTemplate(bool pictures)
{
    return LevelTemplateBuilder::BallTemplate(BALL_RADIUS, pictures);
}

Engine::Vector2 LevelTemplateWriter::BoardPoint(int size, const Engine::Vector2& cells)
{
    // Centres the cells on the root: with size 4, half is 1.5, so cell 0 lands at -1.5 and cell 3
    // at 1.5.
    float half = static_cast<float>(size - 1) * 0.5f;
    return {cells.x - half, cells.y - half};
}

} // namespace Levels
