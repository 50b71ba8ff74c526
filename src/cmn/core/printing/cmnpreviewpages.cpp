/*
 * Arranges preview pages on a grid of cells and picks the page with the most screen area. Columns
 * fixes one or two columns for the single and facing modes. For all pages it uses about the square
 * root of the page count, rounded down in landscape and up otherwise, then raised to an even
 * number.
 */
#include "cmnpreviewpages.h"

#include <cmath>

namespace {

qint32 Columns(ECmnPreviewPageMode mode, qint32 pageCount, bool landscape)
{
    switch (mode) {
    case CmnPreviewSinglePage:
        return 1;
    case CmnPreviewFacingPages:
        return 2;
    case CmnPreviewAllPages:
        break;
    }
    // Ten pages give a root of about 3.16: portrait takes 4 columns, landscape takes 3, which is
    // then raised to 4.
    const double root = std::sqrt(double(pageCount));
    qint32 columns = qint32(landscape ? std::floor(root) : std::ceil(root));
    if (columns % 2)
        ++columns;
    return columns;
}

} // namespace

CCmnPreviewGrid CmnArrangePreviewPages(ECmnPreviewPageMode mode, qint32 pageCount, bool landscape)
{
    CCmnPreviewGrid grid;
    // With no pages, the grid is returned as default-constructed, with no cells.
    if (pageCount < 1)
        return grid;
    grid.m_Columns = Columns(mode, pageCount, landscape);
    // Facing pages leave the first place empty, so that page 1 is a right page.
    const qint32 first = mode == CmnPreviewFacingPages ? 1 : 0;
    const qint32 places = pageCount + first;
    // Ceiling division: five facing pages take 6 places, so 2 columns give 3 rows.
    grid.m_Rows = (places + grid.m_Columns - 1) / grid.m_Columns;
    grid.m_Cells.reserve(pageCount);
    for (qint32 place = first; place < places; ++place)
        grid.m_Cells.append(QPoint(place % grid.m_Columns, place / grid.m_Columns));
    return grid;
}

qint32 CmnMostVisiblePage(qint32 currentPage, const QList<QPair<qint32, qint64>> &visibleAreas)
{
    // The search starts at area 0, so a listed page with zero area counts as a tie and replaces
    // the current page when its number is lower.
    qint32 page = currentPage;
    qint64 area = 0;
    for (const auto &[candidate, shown] : visibleAreas) {
        if (shown > area) {
            page = candidate;
            area = shown;
        } else if (shown == area) {
            // Ties go to the lower page: pages 3 and 4 both showing 500 give 3.
            page = qMin(page, candidate);
        }
    }
    return page;
}
