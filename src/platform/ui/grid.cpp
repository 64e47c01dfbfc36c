/*
 * Collects the active children, sorts them by name if asked to, and sets its own size and then
 * their positions from the cell size. Start runs this once; later changes to children or cell size
 * take effect at the next Reposition.
 */
#include "platform/ui/grid.h"

#include "platform/scene/register.h"

#include <algorithm>

REGISTER_ELEMENT(Grid, Grid);

namespace {

/// Takes a run of digits off the front, and answers it without its leading zeros.
std::string_view TakeNumber(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    // "007" gives "7". For "000" nothing is found, and the clamp to the length gives an empty
    // view.
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

/// Runs of digits compare as numbers, of any length.
bool ComesBefore(std::string_view a, std::string_view b) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (!a.empty() && !b.empty()) {
        if (isDigit(a.front()) && isDigit(b.front())) {
            const std::string_view first = TakeNumber(a), second = TakeNumber(b);
            // Without leading zeros the longer number is the larger, so "10" (length 2) comes
            // after "2" (length 1). Equal numbers are passed, and the comparison goes on behind
            // them.
            if (first != second)
                return std::pair(first.size(), first) < std::pair(second.size(), second);
        } else if (a.front() == b.front()) {
            a.remove_prefix(1);
            b.remove_prefix(1);
        } else {
            break;
        }
    }
    return a < b;
}

} // namespace

void Grid::Reposition() {
    std::vector<Node*> cells;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActive())
            cells.push_back(child.get());
    }
    if (m_IsSorted)
        std::ranges::stable_sort(cells, ComesBefore, &Node::Name);

    const int count = static_cast<int>(cells.size());
    // Zero or less means one line for all. The lower bound of 1 keeps the divisions below valid
    // when there are no cells.
    const int perLine = std::max(m_CellsPerLine > 0 ? std::min(m_CellsPerLine, count) : count, 1);
    const auto inCells = [this](int along, int across) {
        return m_Direction == Direction::Horizontal ? Vec2(along, across) : Vec2(across, along);
    };
    // Lines are rounded up: 7 cells at 3 per line give (7 + 2) / 3 = 3. The size is set first
    // because Bounds depends on it, and because it may move anchored children, whose positions are
    // then overwritten.
    SetSize(inCells(perLine, (count + perLine - 1) / perLine) * m_CellSize);
    for (int i = 0; i < count; ++i) {
        // The half leads to the cell's centre: index 4 at 3 per line, with cells of 100, lies at
        // (150, 150) from the top left.
        const Vec2 fromTopLeft = (inCells(i % perLine, i / perLine) + 0.5f) * m_CellSize;
        cells[i]->SetPosition(Vec2{Bounds().min.x + fromTopLeft.x, Bounds().max.y - fromTopLeft.y});
    }
}

void Grid::Configure(Attributes& attributes) {
    Area::Configure(attributes);
    attributes.Read("cell", m_CellSize);
    attributes.Read("direction", m_Direction);
    attributes.Read("perLine", m_CellsPerLine);
    attributes.Read("sorted", m_IsSorted);
}
